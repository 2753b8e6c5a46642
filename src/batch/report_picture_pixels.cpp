// A report's picture as its pixels, for the page, which encodes them as PNG in the browser.
#include "batch/class_report.h"

namespace robotsim {

ReportPicture PictureOf(const Canvas& canvas) {
    if (canvas.Width() == 0)
        return {};
    return ReportPicture{canvas.Width(), canvas.Height(), {}, canvas.Words()};
}

}  // namespace robotsim
