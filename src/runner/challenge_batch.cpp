#include "runner/challenge_batch.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/board_shrink.h"
#include "batch/challenge_grading.h"
#include "batch/challenge_self_check.h"
#include "batch/class_grading.h"
#include "batch/class_programs.h"
#include "batch/class_report.h"
#include "batch/ordered_pool.h"
#include "report/class_report_html.h"
#include "report/report_writer.h"
#include "report/text_escape.h"
#include "runner/progress_line.h"
#include "runner/runner_messages.h"
#include "runtime/atomic_file.h"
#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "runtime/translation.h"
#include "world/board_file.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

std::optional<Challenge> LoadChallenge(const std::string& file, std::ostream& err) {
    try {
        return LoadChallengeFile(file);
    } catch (const ChallengeFileError& error) {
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

std::string SizeText(const BoardDescription& board) {
    const std::int32_t walls = InteriorWallCount(board);
    return std::to_string(board.Cols) + " x " + std::to_string(board.Rows) + " with " +
           std::to_string(walls) + (walls == 1 ? " wall" : " walls");
}

// Writes the smallest failing board found from the program's first failing one, and says
// what it found on standard error.
int ShrinkFirstFailure(const RunnerOptions& options, const Challenge& challenge,
                       const ProgramStore& program, const ChallengeRun& failing,
                       std::ostream& err) {
    const BoardDescription start = ChallengeBoardAt(failing);
    const std::optional<ShrunkBoard> shrunk =
        ShrinkFailingBoard(program, challenge, start, failing.Seed);
    if (!shrunk) {
        err << RunnerMessage(Fill(Core::Tr("cannot shrink %1: run on its own as a board file, the "
                                           "program passes it (its coin flips fall otherwise "
                                           "there)"),
                                  {failing.Label}))
            << '\n';
        return kExitFailed;
    }
    try {
        SaveBoardFile(*options.Shrink, shrunk->Board);
    } catch (const RobotSimError& error) {
        err << RunnerMessage(error.what()) << '\n';
        return kExitFailed;
    }
    err << RunnerMessage("shrunk " + failing.Label + " from " + SizeText(start) + " to " +
                         SizeText(shrunk->Board) + " in " + std::to_string(shrunk->Tries) +
                         " runs: " + *options.Shrink + " (" + shrunk->Grade.Why + ")")
        << '\n'
        << RunnerMessage("to see it fail: robotsim-run --board " + *options.Shrink + " --seed " +
                         std::to_string(failing.Seed) + " --max-steps " +
                         std::to_string(challenge.StepLimit) + ' ' + options.ProgramFiles.front())
        << '\n';
    return kExitDone;
}

}  // namespace

int SelfCheck(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    const std::optional<Challenge> challenge = LoadChallenge(*options.Challenge, err);
    if (!challenge)
        return kExitFailed;
    const std::vector<std::string> warnings = SelfCheckChallenge(*challenge, Threads(options));
    for (const std::string& warning : warnings)
        out << EscapeControls(*options.Challenge + ": warning: " + warning) << '\n';
    if (warnings.empty())
        out << EscapeControls(*options.Challenge) << ": no warnings\n";
    return warnings.empty() ? kExitDone : kExitFindings;
}

int GradeChallenge(const RunnerOptions& options, std::ostream& out, std::ostream& err,
                   const RunnerEnvironment& environment) {
    const std::optional<Challenge> challenge = LoadChallenge(*options.Challenge, err);
    if (!challenge)
        return kExitFailed;

    const bool alone = options.ProgramFiles.size() == 1;
    bool loadFailed = false;
    const ClassPrograms programs = LoadClassPrograms(
        options.ProgramFiles, [&](const std::string& file, const RobotSimError& error) {
            err << LoadErrorText(file, error) << '\n';
            loadFailed = true;
            return !alone;
        });
    if (alone && loadFailed)
        return kExitFailed;

    const std::vector<ChallengeRun> runs = ChallengeRuns(*challenge);
    const auto runCount = static_cast<std::int64_t>(runs.size());

    std::ostringstream summaryFile;
    std::ostream& summaryStream = options.Summary                       ? summaryFile
                                  : options.Format == OutputFormat::Csv ? err
                                                                        : out;
    const std::unique_ptr<ReportWriter> writer =
        MakeReportWriter(options.Format, ReportStreams{out, err, summaryStream}, false);
    BatchStop stop(environment.Interrupt);
    std::optional<ProgressLine> progress;
    const auto taskCount = runCount * static_cast<std::int64_t>(programs.Loaded.size());
    if (environment.ProgressToTerminal)
        progress.emplace(err, taskCount, challenge->StepLimit, false);

    std::optional<ClassReportBuilder> report;
    if (options.Report)
        report.emplace(*challenge, runs, programs.Loaded);
    const ClassGrading grading = GradePrograms(
        *challenge, runs, programs.Stores(), programs.Names(), Threads(options), stop,
        [&](const GradedBoard& board) {
            if (report)
                report->Add(board);
            board.Result.StartBoard.reset();
            board.Result.EndBoard.reset();
            if (alone)
                writer->Board(board.Result);
            if (progress) {
                progress->BoardsDone().store(
                    static_cast<std::int64_t>(board.Program) * runCount + board.Index + 1,
                    std::memory_order_relaxed);
            }
            return !out.fail();
        },
        options.Report.has_value());
    if (progress)
        progress->Stop();

    const bool interrupted = stop.Reason() == StopReason::Interrupted;
    const std::vector<ProgramGrade> rows = programs.Table(grading, interrupted);
    bool allPassed = true;
    for (const ProgramGrade& grade : rows)
        allPassed = allPassed && grade.Passed;
    if (alone)
        writer->Grade(rows.front());
    else
        writer->Class(rows);
    errno = 0;
    writer->Finish();
    out.flush();
    if (out.fail()) {
        err << OutputFailureMessage(WriteFailureReason()) << '\n';
        return kExitFailed;
    }
    // A CSV grade went to standard error: where that cannot be written, only the exit code
    // can say so.
    err.flush();
    if (options.Format == OutputFormat::Csv && !options.Summary && err.fail())
        return kExitFailed;
    if (options.Summary) {
        try {
            WriteFileAtomically(*options.Summary, summaryFile.str());
        } catch (const RobotSimError& error) {
            err << RunnerMessage(error.what()) << '\n';
            return kExitFailed;
        }
    }
    if (interrupted)
        return 128 + stop.Signal();
    if (report) {
        try {
            WriteFileAtomically(
                *options.Report,
                ClassReportHtml(report->Finish(rows, programs.ProgramOfRow(), Threads(options))));
        } catch (const RobotSimError& error) {
            err << RunnerMessage(error.what()) << '\n';
            return kExitFailed;
        }
    }
    if (options.Shrink) {
        const ProgramGrade& grade = rows.front();
        if (!grade.FirstFailing) {
            err << RunnerMessage(Core::Tr("nothing to shrink: the program fails on no board"))
                << '\n';
        } else if (const int code =
                       ShrinkFirstFailure(options, *challenge, programs.Loaded.front().Store,
                                          runs[static_cast<std::size_t>(*grade.FirstFailing)], err);
                   code != kExitDone) {
            return code;
        }
    }
    return allPassed ? kExitDone : kExitChallengeFailed;
}

}  // namespace robotsim
