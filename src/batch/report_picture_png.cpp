// A report's picture as a PNG image, encoded here.
#include "batch/class_report.h"
#include "view/png_writer.h"

namespace robotsim {

ReportPicture PictureOf(const Canvas& canvas) {
    if (canvas.Width() == 0)
        return {};
    return ReportPicture{canvas.Width(), canvas.Height(), EncodePng(canvas), {}};
}

}  // namespace robotsim
