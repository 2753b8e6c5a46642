#include "runner/challenge_batch.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/board_shrink.h"
#include "batch/challenge_check.h"
#include "batch/challenge_grading.h"
#include "batch/challenge_self_check.h"
#include "batch/class_programs.h"
#include "report/class_report_job.h"
#include "report/report_writer.h"
#include "report/text_escape.h"
#include "runner/progress_line.h"
#include "runner/runner_inputs.h"
#include "runner/runner_messages.h"
#include "runtime/errors.h"
#include "runtime/translation.h"
#include "world/board_file.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

std::shared_ptr<const Challenge> LoadChallenge(const std::string& file, std::ostream& err) {
    std::optional<Challenge> challenge =
        LoadInput<ChallengeFileError>(file, LoadChallengeFile, err);
    return challenge ? std::make_shared<const Challenge>(std::move(*challenge)) : nullptr;
}

// "15 x 9 with 3 walls", in the reader's language.
std::string SizeText(const BoardDescription& board) {
    return Fill(Core::Tr("%1 x %2 with %n walls", "%1 x %2 with %n wall", InteriorWallCount(board)),
                {std::to_string(board.Cols), std::to_string(board.Rows)});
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
                                  {BoardLabelText(failing.Label)}))
            << '\n';
        return kExitFailed;
    }
    try {
        SaveBoardFile(*options.Shrink, shrunk->Board);
    } catch (const RobotSimError& error) {
        err << RunnerMessage(error.what()) << '\n';
        return kExitFailed;
    }
    const std::string again =
        "robotsim-run --board " + *options.Shrink + " --seed " + std::to_string(failing.Seed) +
        " --max-steps " + std::to_string(challenge.StepLimit) + ' ' + options.ProgramFiles.front();
    err << RunnerMessage(Fill(Core::Tr("shrunk %1 from %2 to %3 in %n runs: %4 (%5)",
                                       "shrunk %1 from %2 to %3 in %n run: %4 (%5)", shrunk->Tries),
                              {BoardLabelText(failing.Label), SizeText(start),
                               SizeText(shrunk->Board), *options.Shrink, shrunk->Grade.Why}))
        << '\n'
        << RunnerMessage(Fill(Core::Tr("to see it fail: %1"), {again})) << '\n';
    return kExitDone;
}

// Writes the grades, and the summary where it goes to a file: kExitDone, or kExitFailed where an
// output could not be written (said on err where it can be).
int WriteGrades(const RunnerOptions& options, ReportWriter& writer,
                const std::vector<ProgramGrade>& rows, const std::ostringstream& summaryFile,
                std::ostream& out, std::ostream& err) {
    if (options.ProgramFiles.size() == 1)
        writer.Grade(rows.front());
    else
        writer.Class(rows);
    errno = 0;
    writer.Finish();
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
    if (options.Summary && !WriteReportPage(*options.Summary, summaryFile.str(), err))
        return kExitFailed;
    return kExitDone;
}

// Shrinks the lone program's first failing board, where --shrink asks for it.
int ShrinkIfAsked(const RunnerOptions& options, const Challenge& challenge,
                  const ClassReportJob& job, std::ostream& err) {
    if (!options.Shrink)
        return kExitDone;
    const ProgramGrade& grade = job.Table().front();
    if (!grade.FirstFailing) {
        err << RunnerMessage(Core::Tr("nothing to shrink: the program fails on no board")) << '\n';
        return kExitDone;
    }
    return ShrinkFirstFailure(options, challenge, job.Programs().Loaded.front().Store,
                              job.Runs()[static_cast<std::size_t>(*grade.FirstFailing)], err);
}

}  // namespace

int SelfCheck(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    const std::shared_ptr<const Challenge> challenge = LoadChallenge(*options.Challenge, err);
    if (!challenge)
        return kExitFailed;
    const std::vector<std::string> warnings =
        SelfCheckChallenge(*challenge, GradingThreads(options));
    for (const std::string& warning : warnings)
        out << *options.Challenge << ": warning: " << warning << '\n';
    if (warnings.empty())
        out << *options.Challenge << ": no warnings\n";
    return warnings.empty() ? kExitDone : kExitFindings;
}

int GradeChallenge(const RunnerOptions& options, std::ostream& out, std::ostream& err,
                   const RunnerEnvironment& environment) {
    const std::shared_ptr<const Challenge> challenge = LoadChallenge(*options.Challenge, err);
    if (!challenge)
        return kExitFailed;
    const bool alone = options.ProgramFiles.size() == 1;
    std::ostringstream summaryFile;
    std::ostream& summaryStream = options.Summary                       ? summaryFile
                                  : options.Format == OutputFormat::Csv ? err
                                                                        : out;
    const std::unique_ptr<ReportWriter> writer =
        MakeReportWriter(options.Format, ReportStreams{out, err, summaryStream}, false);
    bool loadFailed = false;
    ClassGradingSettings settings;
    settings.Report = options.Report.has_value();
    settings.Interrupt = environment.Interrupt;
    settings.OnLoadError = [&](const std::string& file, const RobotSimError& error) {
        err << LoadErrorText(file, error) << '\n';
        loadFailed = true;
        return !alone;
    };
    settings.OnBoard = [&](const GradedBoard& board) {
        board.Result.StartBoard.reset();
        board.Result.EndBoard.reset();
        if (alone)
            writer->Board(board.Result);
        return !out.fail();
    };
    ClassReportJob job(challenge, options.ProgramFiles, GradingThreads(options), settings);
    std::optional<ProgressLine> progress;
    if (environment.ProgressToTerminal)
        progress.emplace(err, job.Boards(), challenge->StepLimit, false);
    job.Run([&](std::int64_t done) {
        if (progress)
            progress->BoardsDone().store(done, std::memory_order_relaxed);
    });
    if (progress)
        progress->Stop();
    if (alone && loadFailed)
        return kExitFailed;
    if (const int code = WriteGrades(options, *writer, job.Table(), summaryFile, out, err))
        return code;
    if (job.Stop().Reason() == StopReason::Interrupted)
        return 128 + job.Stop().Signal();
    if (options.Report && !WriteReportPage(*options.Report, job.Page().value_or(""), err))
        return kExitFailed;
    if (const int code = ShrinkIfAsked(options, *challenge, job, err))
        return code;
    const std::vector<ProgramGrade>& rows = job.Table();
    const bool allPassed = std::all_of(rows.begin(), rows.end(),
                                       [](const ProgramGrade& grade) { return grade.Passed; });
    return allPassed ? kExitDone : kExitChallengeFailed;
}

}  // namespace robotsim
