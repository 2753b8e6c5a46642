#include "runner/course_batch.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "batch/challenge_self_check.h"
#include "batch/course_grading.h"
#include "report/course_report_job.h"
#include "report/report_writer.h"
#include "runner/runner_inputs.h"
#include "runner/runner_messages.h"
#include "world/course_file.h"

namespace robotsim {
namespace {

std::shared_ptr<const Course> LoadCourse(const std::string& file, std::ostream& err) {
    std::optional<Course> course = LoadInput<CourseFileError>(file, LoadCourseFile, err);
    return course ? std::make_shared<const Course>(std::move(*course)) : nullptr;
}

// Tells on standard error why a hand-in is not graded, and what the teacher should know of one
// that is.
void TellOfHandIns(const std::vector<HandIn>& handIns, std::ostream& err) {
    for (const HandIn& handIn : handIns) {
        if (handIn.Status != HandInStatus::Graded)
            err << RunnerFileMessage(handIn.File, handIn.Problem) << '\n';
        for (const std::string& note : handIn.Notes)
            err << RunnerFileMessage(handIn.File, note) << '\n';
    }
}

}  // namespace

int SelfCheckCourse(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    const std::shared_ptr<const Course> course = LoadCourse(*options.Course, err);
    if (!course)
        return kExitFailed;
    bool warned = false;
    for (const CourseLesson& lesson : course->Lessons) {
        for (const std::string& warning :
             SelfCheckChallenge(lesson.Task, GradingThreads(options))) {
            out << *options.Course << ": " << lesson.ChallengeName << ": warning: " << warning
                << '\n';
            warned = true;
        }
    }
    if (!warned)
        out << *options.Course << ": no warnings\n";
    return warned ? kExitFindings : kExitDone;
}

int GradeCourse(const RunnerOptions& options, std::ostream& out, std::ostream& err,
                const RunnerEnvironment& environment) {
    const std::shared_ptr<const Course> course = LoadCourse(*options.Course, err);
    if (!course)
        return kExitFailed;
    // A CSV table has no summary, so all of it goes to standard output.
    const std::unique_ptr<ReportWriter> writer =
        MakeReportWriter(options.Format, ReportStreams{out, err, out}, false);
    bool begun = false;
    CourseGradingSettings settings;
    settings.Report = options.Report.has_value();
    settings.LearnersAtOnce = kCourseLearnersAtOnce;
    settings.Interrupt = environment.Interrupt;
    if (options.Report)
        settings.Spools = [file = *options.Report] {
            return std::make_unique<FileReportSpools>(file);
        };
    settings.OnGroup = [&](const std::vector<HandIn>& handIns, const CourseGrading& grading) {
        TellOfHandIns(handIns, err);
        const std::vector<CourseRow> rows = CourseRows(*course, grading);
        if (!std::exchange(begun, true))
            writer->BeginCourseTable(rows);
        writer->CourseTableRows(rows);
        return !out.fail();
    };
    CourseReportJob job(course, options.ProgramFiles, GradingThreads(options), settings);
    job.Run();
    if (!begun)
        writer->BeginCourseTable({});
    writer->EndCourseTable();
    errno = 0;
    writer->Finish();
    out.flush();
    if (out.fail()) {
        err << OutputFailureMessage(WriteFailureReason()) << '\n';
        return kExitFailed;
    }
    if (job.Stop().Reason() == StopReason::Interrupted)
        return 128 + job.Stop().Signal();
    if (!job.ReportProblem().empty()) {
        err << RunnerMessage(job.ReportProblem()) << '\n';
        return kExitFailed;
    }
    if (options.Report && !job.PageWritten() &&
        !WriteReportPage(*options.Report, job.Page().value_or(""), err))
        return kExitFailed;
    return job.PassedEveryLesson() == job.Learners() ? kExitDone : kExitChallengeFailed;
}

}  // namespace robotsim
