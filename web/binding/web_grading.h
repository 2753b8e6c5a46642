#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace robotsim {

// A course's hand-ins graded into the teacher's page as `robotsim-run --course FILE
// --hand-ins ... --report` makes it, for the page's grading worker: the course's text with its
// challenge and board files (name, text, ...) and the hand-ins (name, text, ...). Every
// picture's address is its pixels (kPicturePixelsScheme), for the page to encode as PNG.
struct WebGrading {
    std::string Error;  // the course's, as the error box shows it; "" when it could be read
    std::string Page;
    std::int64_t Boards = 0;
};
WebGrading GradeHandInsPage(
    const std::string& file, const std::string& text, const std::vector<std::string>& files,
    const std::vector<std::string>& handIns,
    const std::function<void(std::int64_t done, std::int64_t boards)>& progress);

}  // namespace robotsim
