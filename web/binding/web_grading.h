#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batch/course_grading.h"
#include "world/course.h"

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

// The same grading with the hand-ins given a group at a time, as the worker reads their files:
// each text is read into its hand-in as it comes, so that no more than one group's texts are
// held at once. (The report needs every learner's hand-in, as the runner's does.)
class WebHandInGrading {
  public:
    WebHandInGrading(const std::string& file, const std::string& text,
                     const std::vector<std::string>& files);

    // The course's error, or "" when it could be read (and hand-ins can be added).
    const std::string& Error() const { return error_; }
    // A group of hand-ins, name, text, ...
    void Add(const std::vector<std::string>& handIns);
    // Every hand-in added graded into the page; the hand-ins are let go.
    WebGrading Grade(const std::function<void(std::int64_t done, std::int64_t boards)>& progress);

  private:
    std::shared_ptr<const Course> course_;
    std::string error_;
    std::vector<HandIn> handIns_;
};

WebGrading GradeHandInsPage(
    const std::string& file, const std::string& text, const std::vector<std::string>& files,
    const std::vector<std::string>& handIns,
    const std::function<void(std::int64_t done, std::int64_t boards)>& progress);

}  // namespace robotsim
