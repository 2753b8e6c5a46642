#include "runner/runner_options.h"

#include <charconv>
#include <limits>

#include "world/board_limits.h"

namespace robotsim {
namespace {

template <typename Int>
Int WholeNumber(const std::string& option, const std::string& text, Int low, Int high) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
        throw UsageError(option + " needs a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + text + "'");
    }
    return value;
}

}  // namespace

RunnerOptions ParseArguments(const std::vector<std::string>& args) {
    RunnerOptions options;
    bool haveProgram = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--cols") {
            options.Cols = WholeNumber<std::int32_t>(arg, value(), kMinBoardSide, kMaxBoardSide);
        } else if (arg == "--rows") {
            options.Rows = WholeNumber<std::int32_t>(arg, value(), kMinBoardSide, kMaxBoardSide);
        } else if (arg == "--borders") {
            options.Borders =
                WholeNumber<std::int32_t>(arg, value(), kMinBorderCount, kMaxBorderCount);
        } else if (arg == "--seed") {
            options.Seed = WholeNumber<std::uint32_t>(arg, value(), 0,
                                                      std::numeric_limits<std::uint32_t>::max());
        } else if (arg == "--max-steps") {
            options.MaxSteps = WholeNumber<std::int64_t>(arg, value(), 1, 1'000'000'000'000);
        } else if (arg == "--until-clean") {
            options.UntilClean = true;
        } else if (arg == "--boards") {
            options.Boards = WholeNumber<std::int64_t>(arg, value(), 1, 100'000'000);
        } else if (arg == "--format") {
            const std::string& format = value();
            if (format == "text") {
                options.Format = OutputFormat::Text;
            } else if (format == "csv") {
                options.Format = OutputFormat::Csv;
            } else if (format == "json") {
                options.Format = OutputFormat::Json;
            } else {
                throw UsageError("--format is text, csv or json, not '" + format + "'");
            }
        } else if (arg == "--trace") {
            options.Trace = true;
        } else if (arg == "--png") {
            options.Png = value();
            if (options.Png->empty())
                throw UsageError("--png needs a file name");
        } else if (arg.starts_with("-") && arg != "-") {
            throw UsageError("unknown option '" + arg + "'");
        } else if (haveProgram) {
            throw UsageError("one program file only, not also '" + arg + "'");
        } else {
            options.ProgramFile = arg;
            haveProgram = true;
        }
    }
    if (options.Help)
        return options;
    if (!haveProgram)
        throw UsageError("no program file given");
    if (options.Png && options.Boards > 1) {
        throw UsageError("--png draws one board; it cannot go with --boards above 1");
    }
    return options;
}

std::string UsageText() {
    return "Usage: robotsim-run PROGRAM.txt [options]\n"
           "Runs a robot program on generated boards, without a window.\n"
           "\n"
           "  --cols N         board columns, 2 to 30 (15)\n"
           "  --rows N         board rows, 2 to 30 (9)\n"
           "  --borders N      border segments drawn, 1 to 30 (24)\n"
           "  --seed S         seed of the random source; the same seed gives the same board\n"
           "                   and run (default: the clock's seconds, printed with the result)\n"
           "  --max-steps N    stop after N steps (100000)\n"
           "  --until-clean    stop once every reachable cell is marked\n"
           "  --boards K       run on K boards, seeds S, S+1, ..., and summarise\n"
           "  --format F       text, csv or json (text)\n"
           "  --trace          one line per step: step, slot, instruction, robot, next, period\n"
           "  --png FILE       write the final picture of the board as a PNG file\n"
           "\n"
           "Exit codes: 0 done, 1 the program file could not be loaded or the picture not\n"
           "written, 2 the command line was wrong.\n";
}

}  // namespace robotsim
