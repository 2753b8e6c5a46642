#include "runner/runner_main.h"

#include <chrono>

#include "program/program_text.h"
#include "runner/board_run.h"
#include "runner/run_report.h"
#include "runner/runner_options.h"
#include "runtime/errors.h"
#include "runtime/program_file.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "view/png_writer.h"

namespace robotsim {

int RunnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool progressToTerminal) {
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

    ProgramStore program;
    try {
        LoadProgram(program, LineList::FromText(ReadProgramText(options.ProgramFile)));
    } catch (const RobotSimError& error) {
        err << "robotsim-run: " << options.ProgramFile << ": " << error.what() << '\n';
        return kExitFailed;
    }

    BoardRunSettings settings;
    settings.Cols = options.Cols;
    settings.Rows = options.Rows;
    settings.Borders = options.Borders;
    settings.MaxSteps = options.MaxSteps;
    settings.UntilClean = options.UntilClean;
    settings.Draw = options.Png.has_value();
    const std::uint32_t firstSeed = options.Seed ? *options.Seed : CalendarSeconds();

    RunReport report(out, options.Format, options.Trace);
    std::function<void(const TraceLine&)> trace;
    if (options.Trace)
        trace = [&report](const TraceLine& line) { report.Trace(line); };

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto lastProgress = started;
    bool progressShown = false;
    std::vector<BoardResult> results;
    results.reserve(static_cast<std::size_t>(std::min<std::int64_t>(options.Boards, 1 << 20)));
    for (std::int64_t k = 0; k < options.Boards; ++k) {
        const auto seed = static_cast<std::uint32_t>(firstSeed + static_cast<std::uint64_t>(k));
        report.BeginBoard(seed);
        results.push_back(RunOnBoard(program, settings, seed, trace));
        const auto now = Clock::now();
        if (progressToTerminal && options.Boards > 1 && now - started > std::chrono::seconds(1) &&
            now - lastProgress > std::chrono::milliseconds(200)) {
            err << "\rboard " << k + 1 << " of " << options.Boards << std::flush;
            lastProgress = now;
            progressShown = true;
        }
    }
    if (progressShown)
        err << "\r\033[K" << std::flush;
    report.Finish(results);

    if (options.Png) {
        try {
            SavePng(*results.front().Picture, *options.Png);
        } catch (const RobotSimError& error) {
            err << "robotsim-run: " << error.what() << '\n';
            return kExitFailed;
        }
    }
    return kExitDone;
}

}  // namespace robotsim
