#include "web_grading.h"

#include <exception>
#include <utility>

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

void WebHandInGrading::Survey(const std::vector<HandInText>& group) {
    if (!course_)
        return;
    if (!survey_)
        survey_.emplace(*course_);
    for (const HandInText& text : group)
        survey_->Add(HandInOfFileText(*course_, text));
}

WebGrading WebHandInGrading::Grade(
    HandInTexts handIns, const std::function<std::unique_ptr<ReportSpools>()>& spools,
    const std::function<void(std::int64_t, std::int64_t)>& progress) {
    WebGrading grading;
    grading.Error = error_;
    if (!course_)
        return grading;
    if (survey_ && !handIns.Surveyed)
        handIns.Surveyed = std::exchange(survey_, std::nullopt);
    CourseGradingSettings settings;
    settings.LearnersAtOnce = kWebHandInsAtOnce;
    settings.Spools = spools;
    // The worker's one thread, as the page's check has.
    CourseReportJob job(course_, std::move(handIns), std::move(settings));
    grading.Boards = job.Boards();
    job.Run([&](std::int64_t done) {
        if (progress)
            progress(done, grading.Boards);
    });
    grading.Page = job.Page().value_or("");
    grading.Spooled = job.PageWritten();
    if (!job.ReportProblem().empty())
        grading.Error = job.ReportProblem();
    return grading;
}

WebGrading GradeHandInsPage(const std::string& file, const std::string& text,
                            const std::vector<std::string>& files,
                            const std::vector<std::string>& handIns,
                            const std::function<void(std::int64_t, std::int64_t)>& progress) {
    const HandInTexts texts{handIns.size() / 2, [&handIns](std::size_t hand) {
                                return HandInText{handIns[2 * hand], handIns[2 * hand + 1]};
                            }};
    return WebHandInGrading(file, text, files).Grade(texts, nullptr, progress);
}

}  // namespace robotsim
