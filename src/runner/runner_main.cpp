#include "runner/runner_main.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <sstream>
#include <thread>

#include "program/program_text.h"
#include "runner/batch_summary.h"
#include "runner/board_run.h"
#include "runner/league.h"
#include "runner/ordered_pool.h"
#include "runner/progress_line.h"
#include "runner/report_writer.h"
#include "runner/runner_options.h"
#include "runner/svg_plot.h"
#include "runtime/atomic_file.h"
#include "runtime/errors.h"
#include "runtime/program_file.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "view/png_writer.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

// A load error names the file, and the line where there is one, as compilers do.
std::string LoadErrorText(const std::string& file, const RobotSimError& error) {
    if (error.HasLine())
        return file + ":" + std::to_string(error.Line() + 1) + ": " + error.what();
    return "robotsim-run: " + file + ": " + error.what();
}

int ThreadsFor(const RunnerOptions& options) {
    if (options.Trace || options.Png)
        return 1;  // a trace is written as it is made, in order
    if (options.Jobs)
        return *options.Jobs;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

// Notes the first failed write of the main output, with the system's reason.
struct OutputCheck {
    std::ostream& out;
    std::string failure;

    bool Ok() {
        if (failure.empty() && out.fail())
            failure = errno != 0 ? std::strerror(errno) : "write error";
        return failure.empty();
    }
};

}  // namespace

int RunnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const RunnerEnvironment& environment) {
    RunnerOptions options;
    try {
        options = ParseArguments(args);
    } catch (const UsageError& error) {
        err << "robotsim-run: " << error.what() << "\nTry 'robotsim-run --help'.\n";
        return kExitUsage;
    }
    if (options.Help) {
        out << UsageText();
        return kExitDone;
    }

    std::vector<ProgramStore> programs(options.ProgramFiles.size());
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::string& file = options.ProgramFiles[p];
        try {
            LoadProgram(programs[p], LineList::FromText(ReadProgramText(file)));
        } catch (const RobotSimError& error) {
            err << LoadErrorText(file, error) << '\n';
            return kExitFailed;
        }
    }

    std::optional<BoardDescription> givenBoard;
    if (options.Board) {
        try {
            givenBoard = LoadBoardFile(*options.Board);
        } catch (const BoardFileError& error) {
            err << *options.Board << ':' << error.FileLine() << ':';
            if (error.FileColumn() > 0)
                err << error.FileColumn() << ':';
            err << ' ' << error.Reason() << '\n';
            return kExitFailed;
        } catch (const RobotSimError& error) {
            err << "robotsim-run: " << *options.Board << ": " << error.what() << '\n';
            return kExitFailed;
        }
    }

    BoardRunSettings settings;
    settings.Cols = options.Cols;
    settings.Rows = options.Rows;
    settings.Borders = options.Borders;
    settings.MaxSteps = options.MaxSteps;
    settings.UntilClean = options.UntilClean;
    settings.Draw = options.Png.has_value();
    settings.Board = givenBoard ? &*givenBoard : nullptr;
    settings.KeepStartBoard = options.SaveBoard.has_value();
    if (givenBoard) {
        settings.Cols = givenBoard->Cols;
        settings.Rows = givenBoard->Rows;
    }
    const std::uint32_t firstSeed = options.Seed ? *options.Seed : CalendarSeconds();

    // The summary of a CSV run is a table of its own, so it goes to standard error unless a
    // file is named; the other formats keep it with the boards.
    std::ostringstream summaryFile;
    std::ostream& summaryStream = options.Summary                       ? summaryFile
                                  : options.Format == OutputFormat::Csv ? err
                                                                        : out;
    const std::unique_ptr<ReportWriter> writer =
        MakeReportWriter(options.Format, ReportStreams{out, err, summaryStream}, options.Trace);
    OutputCheck check{out, {}};
    std::atomic<int> abort{0};

    const auto programCount = static_cast<std::int64_t>(programs.size());
    const std::int64_t tasks = options.Boards * programCount;
    std::vector<SummaryBuilder> summaries(programs.size());
    std::optional<Canvas> picture;
    std::optional<BoardDescription> startBoard;
    std::optional<ProgressLine> progress;
    if (environment.ProgressToTerminal && !options.Trace)
        progress.emplace(err, options.Boards, options.MaxSteps, options.Boards == 1);

    // Board k of each program in turn, so that an interrupted league stays comparable.
    const auto seedOf = [&](std::int64_t task) {
        return static_cast<std::uint32_t>(firstSeed +
                                          static_cast<std::uint64_t>(task / programCount));
    };
    std::function<void(const TraceLine&)> trace;
    if (options.Trace) {
        trace = [&](const TraceLine& line) {
            writer->Trace(line);
            if (!check.Ok())
                abort.store(1, std::memory_order_relaxed);
        };
    }
    auto lastFlush = std::chrono::steady_clock::now();
    OrderedPool::Callbacks callbacks;
    callbacks.Stop = environment.Interrupt;
    callbacks.Run = [&](std::int64_t task) {
        const std::uint32_t seed = seedOf(task);
        if (options.Trace)
            writer->BeginBoard(seed);
        RunWatch watch{environment.Interrupt, progress ? &progress->StepsDone() : nullptr, &abort};
        return RunOnBoard(programs[static_cast<std::size_t>(task % programCount)], settings, seed,
                          trace, watch);
    };
    callbacks.Consume = [&](std::int64_t task, BoardResult& result) {
        summaries[static_cast<std::size_t>(task % programCount)].Add(result);
        if (!options.League())
            writer->Board(result);
        if (result.Picture)
            picture = std::move(result.Picture);
        if (result.StartBoard)
            startBoard = std::move(result.StartBoard);
        if (progress)
            progress->BoardsDone().store(task / programCount + 1, std::memory_order_relaxed);
        // Results reach a reader within a fraction of a second, yet not one write a board.
        const auto now = std::chrono::steady_clock::now();
        if (now - lastFlush > std::chrono::milliseconds(100)) {
            out.flush();
            lastFlush = now;
        }
        return check.Ok() && abort.load(std::memory_order_relaxed) == 0;
    };
    OrderedPool::Run(tasks, ThreadsFor(options), callbacks);
    if (progress)
        progress->Stop();

    std::vector<LeagueRow> rows;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        rows.push_back(LeagueRow{options.ProgramFiles[p], summaries[p].Summary(),
                                 summaries[p].StepsToClean()});
    }
    if (options.League()) {
        RankLeague(rows);
        writer->League(rows);
    } else if (options.Boards > 1) {
        writer->Summary(rows.front().Summary);
    }
    writer->Finish();
    out.flush();
    if (!check.Ok()) {
        err << "robotsim-run: cannot write the output: " << check.failure << '\n';
        return kExitFailed;
    }

    try {
        if (options.Summary)
            WriteFileAtomically(*options.Summary, summaryFile.str());
        if (options.Plot)
            WriteFileAtomically(*options.Plot, StepsToCleanPlot(rows, settings));
        if (options.Png && picture)
            SavePng(*picture, *options.Png);
        if (options.SaveBoard && startBoard)
            SaveBoardFile(*options.SaveBoard, *startBoard);
    } catch (const RobotSimError& error) {
        err << "robotsim-run: " << error.what() << '\n';
        return kExitFailed;
    }
    const int signal = environment.Interrupt ? environment.Interrupt->load() : 0;
    return signal != 0 ? 128 + signal : kExitDone;
}

}  // namespace robotsim
