#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/hand_in_stream.h"
#include "report/report_spools.h"
#include "world/course.h"

namespace robotsim {

// A course's hand-ins graded into the teacher's page as `robotsim-run --course FILE
// --hand-ins ... --report` makes it, for the page's grading worker: the course's text with its
// challenge and board files (name, text, ...). Every picture's address is its pixels
// (kPicturePixelsScheme), for the page to encode as PNG.
struct WebGrading {
    std::string Error;  // the course's, as the error box shows it; "" when it could be read
    std::string Page;   // a small class's; "" when it went to the spools
    bool Spooled = false;
    std::int64_t Boards = 0;
};

// The hand-ins graded at once: the worker's memory holds one group's texts and grades.
constexpr std::size_t kWebHandInsAtOnce = 100;

// The grading as the runner's: the hand-ins are read once to know each learner's newest, then
// a group at a time, each group graded and let go before the next is read; a large class's
// page goes to the spools as it is made (the page's keep it out of the worker's memory).
class WebHandInGrading {
  public:
    WebHandInGrading(const std::string& file, const std::string& text,
                     const std::vector<std::string>& files);

    // The course's error, or "" when it could be read (and hand-ins can be graded).
    const std::string& Error() const { return error_; }
    // The first reading of a group of the hand-ins to grade, in their order,
    // for a worker that reads their files faster a group at a time than each when asked: the
    // grading that follows reads each only as its group comes.
    void Survey(const std::vector<HandInText>& group);
    // The hand-ins graded: those surveyed, when they are all of them.
    WebGrading Grade(HandInTexts handIns,
                     const std::function<std::unique_ptr<ReportSpools>()>& spools,
                     const std::function<void(std::int64_t done, std::int64_t boards)>& progress);

  private:
    std::shared_ptr<const Course> course_;
    std::string error_;
    std::optional<HandInSurvey> survey_;
};

// Hand-ins already read (name, text, ...) graded with the page made in memory, for tests and
// the benchmark's native side.
WebGrading GradeHandInsPage(
    const std::string& file, const std::string& text, const std::vector<std::string>& files,
    const std::vector<std::string>& handIns,
    const std::function<void(std::int64_t done, std::int64_t boards)>& progress);

}  // namespace robotsim
