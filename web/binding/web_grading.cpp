#include "web_grading.h"

#include <exception>
#include <utility>

#include "batch/hand_in_stream.h"
#include "report/course_report_job.h"
#include "runtime/file_position.h"
#include "web_course.h"
#include "world/course_file.h"

namespace robotsim {

WebHandInGrading::WebHandInGrading(const std::string& file, const std::string& text,
                                   const std::vector<std::string>& files) {
    try {
        course_ = std::make_shared<const Course>(ReadCourseWithFiles(text, files));
    } catch (const CourseFileError& error) {
        error_ = FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason());
    } catch (const std::exception& error) {
        error_ = file + ": " + error.what();
    }
}

void WebHandInGrading::Add(const std::vector<std::string>& handIns) {
    if (!course_)
        return;
    for (std::size_t k = 0; k + 1 < handIns.size(); k += 2)
        handIns_.push_back(HandInOfText(*course_, handIns[k], handIns[k + 1]));
}

WebGrading WebHandInGrading::Grade(
    const std::function<void(std::int64_t, std::int64_t)>& progress) {
    WebGrading grading;
    grading.Error = error_;
    if (!course_)
        return grading;
    // The worker's one thread, as the page's check has.
    CourseReportJob job(course_, OneHandInEach(std::exchange(handIns_, {})), 1);
    grading.Boards = job.Boards();
    job.Run([&](std::int64_t done) {
        if (progress)
            progress(done, grading.Boards);
    });
    grading.Page = job.Page().value_or("");
    return grading;
}

WebGrading GradeHandInsPage(const std::string& file, const std::string& text,
                            const std::vector<std::string>& files,
                            const std::vector<std::string>& handIns,
                            const std::function<void(std::int64_t, std::int64_t)>& progress) {
    WebHandInGrading grading(file, text, files);
    grading.Add(handIns);
    return grading.Grade(progress);
}

}  // namespace robotsim
