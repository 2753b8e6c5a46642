#include "web_grading.h"

#include <exception>
#include <memory>

#include "batch/hand_in_stream.h"
#include "report/course_report_job.h"
#include "runtime/file_position.h"
#include "web_course.h"
#include "world/course_file.h"

namespace robotsim {

WebGrading GradeHandInsPage(const std::string& file, const std::string& text,
                            const std::vector<std::string>& files,
                            const std::vector<std::string>& handIns,
                            const std::function<void(std::int64_t, std::int64_t)>& progress) {
    WebGrading grading;
    std::shared_ptr<const Course> course;
    try {
        course = std::make_shared<const Course>(ReadCourseWithFiles(text, files));
    } catch (const CourseFileError& error) {
        grading.Error =
            FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason());
        return grading;
    } catch (const std::exception& error) {
        grading.Error = file + ": " + error.what();
        return grading;
    }
    std::vector<HandIn> read;
    for (std::size_t k = 0; k + 1 < handIns.size(); k += 2)
        read.push_back(HandInOfText(*course, handIns[k], handIns[k + 1]));
    // The worker's one thread, as the page's check has.
    CourseReportJob job(course, OneHandInEach(std::move(read)), 1);
    grading.Boards = job.Boards();
    job.Run([&](std::int64_t done) {
        if (progress)
            progress(done, grading.Boards);
    });
    grading.Page = job.Page().value_or("");
    return grading;
}

}  // namespace robotsim
