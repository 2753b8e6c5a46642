#include "runner/course_batch.h"

#include <cerrno>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/challenge_self_check.h"
#include "batch/course_grading.h"
#include "batch/hand_in_stream.h"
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

// Learners graded at once without a report: enough boards for every thread, and few enough
// that a class of any size is graded in the memory of one group.
constexpr std::size_t kLearnersAtOnce = 500;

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
    HandInStream handIns(*course, options.ProgramFiles);
    std::optional<CourseReportBuilder> report;
    CourseGradingHooks hooks;
    if (options.Report) {
        report.emplace(*course, Threads(options), handIns.Count());
        hooks = report->Hooks();
    }
    // A CSV table has no summary, so all of it goes to standard output.
    const std::unique_ptr<ReportWriter> writer =
        MakeReportWriter(options.Format, ReportStreams{out, err, out}, false);
    BatchStop stop(environment.Interrupt);
    // The report's page needs the whole class at once.
    const std::size_t atOnce = report ? std::numeric_limits<std::size_t>::max() : kLearnersAtOnce;
    CourseGrading grading;
    std::int64_t everyone = 0;
    std::int64_t passedAll = 0;
    bool begun = false;
    for (std::vector<HandIn> group = handIns.Next(atOnce); !group.empty() && !out.fail();
         group = handIns.Next(atOnce)) {
        TellOfHandIns(group, err);
        grading = GradeHandIns(*course, group, Threads(options), stop, hooks);
        const std::vector<CourseRow> rows = CourseRows(*course, grading);
        if (!std::exchange(begun, true))
            writer->BeginCourseTable(rows);
        writer->CourseTableRows(rows);
        everyone += static_cast<std::int64_t>(grading.Learners.size());
        passedAll += grading.PassedEveryLesson(course->Lessons.size());
        if (grading.Cancelled)
            break;
    }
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
    return passedAll == everyone ? kExitDone : kExitChallengeFailed;
}

}  // namespace robotsim
