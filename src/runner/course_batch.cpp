#include "runner/course_batch.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/challenge_self_check.h"
#include "batch/course_grading.h"
#include "batch/ordered_pool.h"
#include "report/course_report_html.h"
#include "report/report_writer.h"
#include "report/text_escape.h"
#include "runner/runner_messages.h"
#include "runtime/atomic_file.h"
#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "world/course_file.h"

namespace robotsim {
namespace {

std::optional<Course> LoadCourse(const std::string& file, std::ostream& err) {
    try {
        return LoadCourseFile(file);
    } catch (const CourseFileError& error) {
        err << RunnerPositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason())
            << '\n';
    } catch (const RobotSimError& error) {
        err << RunnerFileMessage(file, error.what()) << '\n';
    }
    return std::nullopt;
}

int Threads(const RunnerOptions& options) {
    return options.Jobs ? *options.Jobs : DefaultThreadCount();
}

}  // namespace

int SelfCheckCourse(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    const std::optional<Course> course = LoadCourse(*options.Course, err);
    if (!course)
        return kExitFailed;
    bool warned = false;
    for (const CourseLesson& lesson : course->Lessons) {
        for (const std::string& warning : SelfCheckChallenge(lesson.Task, Threads(options))) {
            out << EscapeControls(*options.Course + ": " + lesson.ChallengeName +
                                  ": warning: " + warning)
                << '\n';
            warned = true;
        }
    }
    if (!warned)
        out << EscapeControls(*options.Course) << ": no warnings\n";
    return warned ? kExitFindings : kExitDone;
}

int GradeCourse(const RunnerOptions& options, std::ostream& out, std::ostream& err,
                const RunnerEnvironment& environment) {
    const std::optional<Course> course = LoadCourse(*options.Course, err);
    if (!course)
        return kExitFailed;
    const std::vector<HandIn> handIns = ReadHandIns(*course, options.ProgramFiles);
    for (const HandIn& handIn : handIns) {
        if (handIn.Status != HandInStatus::Graded)
            err << RunnerFileMessage(handIn.File, handIn.Problem) << '\n';
        for (const std::string& note : handIn.Notes)
            err << RunnerFileMessage(handIn.File, note) << '\n';
    }

    std::optional<CourseReportBuilder> report;
    CourseGradingHooks hooks;
    if (options.Report) {
        report.emplace(*course, Threads(options));
        hooks = report->Hooks();
    }
    BatchStop stop(environment.Interrupt);
    const CourseGrading grading = GradeHandIns(*course, handIns, Threads(options), stop, hooks);

    // A CSV table has no summary, so all of it goes to standard output.
    const std::unique_ptr<ReportWriter> writer =
        MakeReportWriter(options.Format, ReportStreams{out, err, out}, false);
    writer->CourseTable(CourseRows(*course, grading));
    errno = 0;
    writer->Finish();
    out.flush();
    if (out.fail()) {
        err << OutputFailureMessage(WriteFailureReason()) << '\n';
        return kExitFailed;
    }
    if (stop.Reason() == StopReason::Interrupted)
        return 128 + stop.Signal();
    if (report) {
        try {
            WriteFileAtomically(*options.Report, CourseReportHtml(report->Finish(grading)));
        } catch (const RobotSimError& error) {
            err << RunnerMessage(error.what()) << '\n';
            return kExitFailed;
        }
    }
    const auto everyone = static_cast<std::int64_t>(grading.Learners.size());
    return grading.PassedEveryLesson(course->Lessons.size()) == everyone ? kExitDone
                                                                         : kExitChallengeFailed;
}

}  // namespace robotsim
