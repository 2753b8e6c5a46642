#include "runner/runner_main.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>

#include "batch/batch_stop.h"
#include "batch/batch_summary.h"
#include "batch/board_run.h"
#include "batch/league.h"
#include "batch/ordered_pool.h"
#include "program/program_text.h"
#include "report/report_writer.h"
#include "report/svg_plot.h"
#include "robotsim_version.h"
#include "runner/challenge_batch.h"
#include "runner/check_command.h"
#include "runner/course_batch.h"
#include "runner/progress_line.h"
#include "runner/runner_messages.h"
#include "runner/runner_options.h"
#include "runtime/atomic_file.h"
#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "runtime/program_file.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "view/board_style.h"
#include "view/gif_animation.h"
#include "view/png_writer.h"
#include "world/board_file.h"
#include "world/board_settings.h"

namespace robotsim {
namespace {

// What the command line asks for, with its files read: the programs loaded, the board given.
struct RunnerInputs {
    RunnerOptions Options;
    std::vector<ProgramStore> Programs;
    std::optional<BoardDescription> GivenBoard;
    BoardRunSettings Settings;
    std::uint32_t FirstSeed = 0;
};

// What a batch leaves for the outputs after its boards: the report under way, each program's
// sums, the side outputs of a one-board run, and why it stopped early, if it did.
struct BatchOutcome {
    explicit BatchOutcome(const std::atomic<int>* interrupt) : Stop(interrupt) {}

    // Whether the main output is still written; the first failure is kept with the system's
    // reason, and stops the batch.
    bool Written(std::ostream& out) {
        if (WriteFailure.empty() && out.fail()) {
            WriteFailure = WriteFailureReason();
            Stop.Request(StopReason::OutputFailed);
        }
        return WriteFailure.empty();
    }

    BatchStop Stop;
    std::string WriteFailure;  // the system's reason for the failed write
    std::ostringstream SummaryFile;
    std::unique_ptr<ReportWriter> Writer;
    std::vector<SummaryBuilder> Summaries;
    std::optional<Canvas> Picture;
    std::optional<BoardDescription> StartBoard;
    // The animation of a one-board run, written to its file as its frames come: the last step
    // it has a frame of, where the picture changed since, and what failed, if anything did.
    std::unique_ptr<AtomicFileWriter> GifFile;
    std::unique_ptr<GifAnimation> Gif;
    std::int64_t GifStep = -1;
    PixelRect GifChanged;
    std::exception_ptr GifFailure;

    // A step of the animation. Its failure (the file full) ends only the animation, and is
    // told at the end; the run goes on.
    void Animate(const std::function<void()>& step) {
        if (GifFailure)
            return;
        try {
            step();
        } catch (...) {
            GifFailure = std::current_exception();
        }
    }

    // The animation's frames, from the run's pictures: every N-th step's picture, each shown
    // for the run's own time until the next kept.
    void AddPicture(const Canvas& picture, const PixelRect& changed, std::int64_t step,
                    std::uint32_t period, const RunnerOptions& options) {
        GifChanged.Unite(changed);
        Animate([&] {
            if (!Gif) {
                AtomicFileWriter& file = *GifFile;
                Gif = std::make_unique<GifAnimation>(
                    picture.Width(), picture.Height(), options.GifSpeed,
                    BoardColours(StyleOf(BoardSettings{})),
                    [&file](std::string_view bytes) { file.Write(bytes); });
            }
            if (step % options.GifEvery == 0) {
                Gif->AddFrame(picture, GifChanged);
                GifChanged = PixelRect{};
                GifStep = step;
            }
            Gif->AddToLastDelay(period);
        });
    }
};

int ThreadsFor(const RunnerOptions& options) {
    if (options.Trace || options.Png || options.Gif)
        return 1;  // a trace is written as it is made, in order
    return options.Jobs ? *options.Jobs : DefaultThreadCount();
}

// Reads the options and the files they name. Gives the exit code when the runner is done
// already (help shown, or an error reported).
std::optional<int> ReadInputs(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err, const RunnerEnvironment& environment,
                              RunnerInputs& inputs) {
    RunnerOptions& options = inputs.Options;
    try {
        options = ParseArguments(args);
    } catch (const UsageError& error) {
        err << RunnerMessage(error.what()) << "\nTry 'robotsim-run --help'.\n";
        return kExitUsage;
    }
    if (options.Help) {
        out << UsageText();
        return kExitDone;
    }
    if (options.Version) {
        out << "robotsim-run " << kVersion << '\n';
        return kExitDone;
    }
    if (options.Check)
        return CheckPrograms(options, out, err);
    if (options.Course && options.SelfCheck)
        return SelfCheckCourse(options, out, err);
    if (options.Course)
        return GradeCourse(options, out, err, environment);
    if (options.SelfCheck)
        return SelfCheck(options, out, err);
    if (options.Challenge)
        return GradeChallenge(options, out, err, environment);

    inputs.Programs.resize(options.ProgramFiles.size());
    for (std::size_t p = 0; p < inputs.Programs.size(); ++p) {
        const std::string& file = options.ProgramFiles[p];
        try {
            LoadProgram(inputs.Programs[p], LineList::FromText(ReadProgramText(file)));
        } catch (const RobotSimError& error) {
            err << LoadErrorText(file, error) << '\n';
            return kExitFailed;
        }
    }

    if (options.Board) {
        try {
            inputs.GivenBoard = LoadBoardFile(*options.Board);
        } catch (const BoardFileError& error) {
            err << RunnerPositionMessage(*options.Board, error.FileLine(), error.FileColumn(),
                                         error.Reason())
                << '\n';
            return kExitFailed;
        } catch (const RobotSimError& error) {
            err << RunnerFileMessage(*options.Board, error.what()) << '\n';
            return kExitFailed;
        }
    }

    BoardRunSettings& settings = inputs.Settings;
    settings.Cols = inputs.GivenBoard ? inputs.GivenBoard->Cols : options.Cols;
    settings.Rows = inputs.GivenBoard ? inputs.GivenBoard->Rows : options.Rows;
    settings.Borders = options.Borders;
    settings.MaxSteps = options.MaxSteps;
    settings.UntilClean = options.UntilClean;
    settings.LoopCheck = options.LoopCheck;
    settings.Draw = options.Png.has_value() || options.Gif.has_value();
    settings.Board = inputs.GivenBoard ? &*inputs.GivenBoard : nullptr;
    settings.KeepStartBoard = options.SaveBoard.has_value();
    inputs.FirstSeed = options.Seed ? *options.Seed : CalendarSeconds();
    return std::nullopt;
}

// Runs every program on every board on the pool, writing each board's result as it comes,
// with progress on a terminal, until the end or the batch's stop.
std::unique_ptr<BatchOutcome> RunBatch(const RunnerInputs& inputs, std::ostream& out,
                                       std::ostream& err, const RunnerEnvironment& environment,
                                       std::unique_ptr<AtomicFileWriter> gifFile) {
    const RunnerOptions& options = inputs.Options;
    auto batch = std::make_unique<BatchOutcome>(environment.Interrupt);
    batch->GifFile = std::move(gifFile);
    // The summary of a CSV run is a table of its own, so it goes to standard error unless a
    // file is named; the other formats keep it with the boards.
    std::ostream& summaryStream = options.Summary                       ? batch->SummaryFile
                                  : options.Format == OutputFormat::Csv ? err
                                                                        : out;
    batch->Writer =
        MakeReportWriter(options.Format, ReportStreams{out, err, summaryStream}, options.Trace);
    batch->Summaries.resize(inputs.Programs.size());

    std::optional<ProgressLine> progress;
    if (environment.ProgressToTerminal && !options.Trace)
        progress.emplace(err, options.Boards, options.MaxSteps, options.Boards == 1);

    const auto programCount = static_cast<std::int64_t>(inputs.Programs.size());
    // Board k of each program in turn, so that an interrupted league stays comparable.
    const auto seedOf = [&](std::int64_t task) {
        return static_cast<std::uint32_t>(inputs.FirstSeed +
                                          static_cast<std::uint64_t>(task / programCount));
    };
    std::function<void(const TraceLine&)> trace;
    if (options.Trace) {
        trace = [&](const TraceLine& line) {
            batch->Writer->Trace(line);
            batch->Written(out);
        };
    }
    auto lastFlush = std::chrono::steady_clock::now();
    OrderedPool::Callbacks callbacks;
    callbacks.Stop = &batch->Stop;
    BoardRunSettings settings = inputs.Settings;
    if (options.Gif) {
        settings.OnPicture = [&](const Canvas& picture, const PixelRect& changed, std::int64_t step,
                                 std::uint32_t period) {
            batch->AddPicture(picture, changed, step, period, options);
        };
    }
    callbacks.Run = [&](std::int64_t task) {
        const std::uint32_t seed = seedOf(task);
        if (options.Trace)
            batch->Writer->BeginBoard(seed);
        const RunWatch watch{&batch->Stop, progress ? &progress->StepsDone() : nullptr};
        BoardResult result =
            RunOnBoard(inputs.Programs[static_cast<std::size_t>(task % programCount)], settings,
                       seed, trace, watch);
        // The last picture is always a frame, kept or not by --gif-every.
        if (batch->Gif && result.Picture && batch->GifStep != result.Steps)
            batch->Animate([&] { batch->Gif->AddFrame(*result.Picture); });
        return result;
    };
    callbacks.Consume = [&](std::int64_t task, BoardResult& result) {
        batch->Summaries[static_cast<std::size_t>(task % programCount)].Add(result);
        if (!options.League())
            batch->Writer->Board(result);
        if (result.Picture)
            batch->Picture = std::move(result.Picture);
        if (result.StartBoard)
            batch->StartBoard = std::move(result.StartBoard);
        if (progress)
            progress->BoardsDone().store(task / programCount + 1, std::memory_order_relaxed);
        // Results reach a reader within a fraction of a second, yet not one write a board.
        const auto now = std::chrono::steady_clock::now();
        if (now - lastFlush > std::chrono::milliseconds(100)) {
            out.flush();
            lastFlush = now;
        }
        return batch->Written(out);
    };
    OrderedPool::Run(options.Boards * programCount, ThreadsFor(options), callbacks);
    if (progress)
        progress->Stop();
    return batch;
}

// Closes the report (the summary or the league, then the format's end) and writes the files
// asked for beside it. Gives the exit code.
int WriteOutputs(const RunnerInputs& inputs, BatchOutcome& batch, std::ostream& out,
                 std::ostream& err) {
    const RunnerOptions& options = inputs.Options;
    std::vector<LeagueRow> rows;
    for (std::size_t p = 0; p < inputs.Programs.size(); ++p) {
        rows.push_back(LeagueRow{options.ProgramFiles[p], batch.Summaries[p].Summary(),
                                 batch.Summaries[p].StepsToClean()});
    }
    if (options.League()) {
        RankLeague(rows);
        batch.Writer->League(rows);
    } else if (options.Boards > 1) {
        batch.Writer->Summary(rows.front().Summary);
    }
    batch.Writer->Finish();
    out.flush();
    if (!batch.Written(out)) {
        err << OutputFailureMessage(batch.WriteFailure) << '\n';
        return kExitFailed;
    }
    // A CSV run's summary went to standard error: where that cannot be written, nothing can
    // say so, but the exit code.
    err.flush();
    if (options.Format == OutputFormat::Csv && !options.Summary && err.fail())
        return kExitFailed;

    const bool interrupted = batch.Stop.Reason() == StopReason::Interrupted;
    try {
        if (options.Summary)
            WriteFileAtomically(*options.Summary, batch.SummaryFile.str());
        if (options.Plot)
            WriteFileAtomically(*options.Plot, StepsToCleanPlot(rows, inputs.Settings));
        // The picture, the animation and the board of a run cut short would be of the moment
        // it was stopped, not of its end: none is written, and an older file stays as it was.
        for (const std::optional<std::string>* file :
             {&options.Png, &options.Gif, &options.SaveBoard}) {
            if (interrupted && *file) {
                err << RunnerMessage(Fill(
                           Core::Tr("the run was interrupted, so %1 was not written"), {**file}))
                    << '\n';
            }
        }
        if (!interrupted && options.Png && batch.Picture)
            SavePng(*batch.Picture, *options.Png);
        if (!interrupted && batch.Gif) {
            if (batch.GifFailure)
                std::rethrow_exception(batch.GifFailure);
            batch.Gif->Finish();
            batch.GifFile->Commit();
        }
        if (!interrupted && options.SaveBoard && batch.StartBoard)
            SaveBoardFile(*options.SaveBoard, *batch.StartBoard);
    } catch (const RobotSimError& error) {
        err << RunnerMessage(error.what()) << '\n';
        return kExitFailed;
    }
    return interrupted ? 128 + batch.Stop.Signal() : kExitDone;
}

}  // namespace

int RunnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const RunnerEnvironment& environment) {
    UseLanguage(environment.Language);
    RunnerInputs inputs;
    if (const std::optional<int> done = ReadInputs(args, out, err, environment, inputs))
        return *done;
    // The animation goes to its file as it is made: a file that cannot be written is told
    // before the run.
    std::unique_ptr<AtomicFileWriter> gifFile;
    if (inputs.Options.Gif) {
        try {
            gifFile = std::make_unique<AtomicFileWriter>(*inputs.Options.Gif);
        } catch (const RobotSimError& error) {
            err << RunnerMessage(error.what()) << '\n';
            return kExitFailed;
        }
    }
    const std::unique_ptr<BatchOutcome> batch =
        RunBatch(inputs, out, err, environment, std::move(gifFile));
    return WriteOutputs(inputs, *batch, out, err);
}

}  // namespace robotsim
