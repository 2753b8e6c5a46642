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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(arg + " needs a value");
            return args[++i];
        };
        const auto fileName = [&]() {
            const std::string& name = value();
            if (name.empty())
                throw UsageError(arg + " needs a file name");
            return name;
        };
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--cols") {
            options.BoardSizeGiven = true;
            options.Cols = WholeNumber<std::int32_t>(arg, value(), kMinBoardSide, kMaxBoardSide);
        } else if (arg == "--rows") {
            options.BoardSizeGiven = true;
            options.Rows = WholeNumber<std::int32_t>(arg, value(), kMinBoardSide, kMaxBoardSide);
        } else if (arg == "--borders") {
            options.BoardSizeGiven = true;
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
        } else if (arg == "--jobs") {
            options.Jobs = WholeNumber<int>(arg, value(), 1, 256);
        } else if (arg == "--format") {
            const std::string& format = value();
            if (format == "text") {
                options.Format = OutputFormat::Text;
            } else if (format == "csv") {
                options.Format = OutputFormat::Csv;
            } else if (format == "json") {
                options.Format = OutputFormat::Json;
            } else if (format == "jsonl") {
                options.Format = OutputFormat::Jsonl;
            } else {
                throw UsageError("--format is text, csv, json or jsonl, not '" + format + "'");
            }
        } else if (arg == "--trace") {
            options.Trace = true;
        } else if (arg == "--png") {
            options.Png = fileName();
        } else if (arg == "--summary") {
            options.Summary = fileName();
        } else if (arg == "--plot") {
            options.Plot = fileName();
        } else if (arg == "--board") {
            options.Board = fileName();
        } else if (arg == "--save-board") {
            options.SaveBoard = fileName();
        } else if (arg.starts_with("-") && arg != "-") {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            options.ProgramFiles.push_back(arg);
        }
    }
    if (options.Help)
        return options;
    if (options.ProgramFiles.empty())
        throw UsageError("no program file given");
    const auto oneBoard = [&](const char* option) {
        if (options.Boards > 1) {
            throw UsageError(std::string(option) +
                             " is about one board; it cannot go with --boards above 1");
        }
    };
    const auto oneProgram = [&](const char* option) {
        if (options.League())
            throw UsageError(std::string(option) + " needs a single program file");
    };
    if (options.Png) {
        oneBoard("--png");
        oneProgram("--png");
    }
    if (options.SaveBoard) {
        oneBoard("--save-board");
        oneProgram("--save-board");
    }
    if (options.Trace)
        oneProgram("--trace");
    if (options.Board && options.BoardSizeGiven) {
        throw UsageError("--board gives the board; it cannot go with --cols, --rows or --borders");
    }
    return options;
}

std::string UsageText() {
    return "Usage: robotsim-run PROGRAM.txt [MORE.txt ...] [options]\n"
           "Runs robot programs on generated boards, without a window. With two or more\n"
           "programs, runs each on the same boards and ranks them in a league.\n"
           "\n"
           "  --cols N         board columns, 2 to 30 (15)\n"
           "  --rows N         board rows, 2 to 30 (9)\n"
           "  --borders N      border segments drawn, 1 to 30 (24)\n"
           "  --board FILE     run on the board of a board file instead; the seed then\n"
           "                   drives only Rnd\n"
           "  --seed S         seed of the random source; the same seed gives the same board\n"
           "                   and run (default: the clock's seconds, printed with the result)\n"
           "  --max-steps N    stop after N steps (100000)\n"
           "  --until-clean    stop once every reachable cell is marked\n"
           "  --boards K       run on K boards, seeds S, S+1, ..., and summarise\n"
           "  --jobs N         boards run at once, on N threads (default: one per core); the\n"
           "                   output is the same for any N\n"
           "  --format F       text, csv, json or jsonl (text)\n"
           "  --summary FILE   write the summary there instead\n"
           "  --trace          one line per step: step, slot, instruction, robot, next, period\n"
           "  --png FILE       write the final picture of the board as a PNG file\n"
           "  --save-board FILE  write the board the run was made on as a board file\n"
           "  --plot FILE      draw the distribution of steps to clean as an SVG picture\n"
           "\n"
           "Standard output carries one table: the boards, or with --trace the steps, or for\n"
           "a league the ranking. The summary of a csv or jsonl run goes to standard error\n"
           "unless --summary names a file.\n"
           "\n"
           "Exit codes: 0 done, 1 a program file could not be loaded or an output not\n"
           "written, 2 the command line was wrong, 130 and 143 interrupted by SIGINT and\n"
           "SIGTERM (the boards finished so far are reported).\n";
}

}  // namespace robotsim
