#include "runner/runner_options.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "world/board_limits.h"

namespace robotsim {
namespace {

// Accepts the text only if all of it is one number from low to high, both included. from_chars
// takes no leading space or plus sign and does not depend on the locale. For "12x" it stops at the
// x, short of the end, and a number too large for Int comes back as an error; both are refused
// with the same message as a value out of range.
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

// An empty name can arrive from a quoted empty argument, as in --png "", and is refused here
// rather than when the file is opened.
std::string FileName(const std::string& option, const std::string& name) {
    if (name.empty())
        throw UsageError(option + " needs a file name");
    return name;
}

OutputFormat FormatNamed(const std::string& format) {
    if (format == "text")
        return OutputFormat::Text;
    if (format == "csv")
        return OutputFormat::Csv;
    if (format == "json")
        return OutputFormat::Json;
    if (format == "jsonl")
        return OutputFormat::Jsonl;
    throw UsageError("--format is text, csv, json or jsonl, not '" + format + "'");
}

using Options = RunnerOptions;
using Text = const std::string&;

// In the order --help lists them.
const OptionRow kOptions[] = {
    {"--cols", "N", "board columns, 2 to 30 (15)\n",
     [](Options& o, Text option, Text value) {
         o.BoardSizeGiven = true;
         o.Cols = WholeNumber<std::int32_t>(option, value, kMinBoardSide, kMaxBoardSide);
     }},
    {"--rows", "N", "board rows, 2 to 30 (9)\n",
     [](Options& o, Text option, Text value) {
         o.BoardSizeGiven = true;
         o.Rows = WholeNumber<std::int32_t>(option, value, kMinBoardSide, kMaxBoardSide);
     }},
    {"--borders", "N", "border segments drawn, 1 to 30 (24)\n",
     [](Options& o, Text option, Text value) {
         o.BoardSizeGiven = true;
         o.Borders = WholeNumber<std::int32_t>(option, value, kMinBorderCount, kMaxBorderCount);
     }},
    {"--board", "FILE",
     "run on the board of a board file instead; the seed then\n"
     "drives only Rnd\n",
     [](Options& o, Text option, Text value) { o.Board = FileName(option, value); }},
    {"--seed", "S",
     "seed of the random source; the same seed gives the same board\n"
     "and run (default: the clock's seconds, printed with the result)\n",
     [](Options& o, Text option, Text value) {
         o.Seed = WholeNumber<std::uint32_t>(option, value, 0,
                                             std::numeric_limits<std::uint32_t>::max());
     }},
    {"--max-steps", "N",
     "stop after N steps (100000); 0 keeps the board as it was\n"
     "before any step, for --png and --save-board\n",
     [](Options& o, Text option, Text value) {
         o.MaxSteps = WholeNumber<std::int64_t>(option, value, 0, 1'000'000'000'000);
     }},
    {"--until-clean", nullptr, "stop once every reachable cell is marked\n",
     [](Options& o, Text, Text) { o.UntilClean = true; }},
    {"--no-loop-check", nullptr,
     "run a board that repeats itself on to --max-steps, instead of\n"
     "ending it as an endless loop\n",
     [](Options& o, Text, Text) { o.LoopCheck = false; }},
    {"--boards", "K", "run on K boards, seeds S, S+1, ..., and summarise\n",
     [](Options& o, Text option, Text value) {
         o.Boards = WholeNumber<std::int64_t>(option, value, 1, 100'000'000);
     }},
    {"--jobs", "N",
     "boards run at once, on N threads (default: one per core); the\n"
     "output is the same for any N\n",
     [](Options& o, Text option, Text value) { o.Jobs = WholeNumber<int>(option, value, 1, 256); }},
    {"--format", "F", "text, csv, json or jsonl (text)\n",
     [](Options& o, Text, Text value) { o.Format = FormatNamed(value); }},
    {"--summary", "FILE", "write the summary there instead\n",
     [](Options& o, Text option, Text value) { o.Summary = FileName(option, value); }},
    {"--trace", nullptr, "one line per step: step, slot, instruction, robot, next, period\n",
     [](Options& o, Text, Text) { o.Trace = true; }},
    {"--png", "FILE", "write the final picture of the board as a PNG file\n",
     [](Options& o, Text option, Text value) { o.Png = FileName(option, value); }},
    {"--gif", "FILE",
     "write the run as an animated GIF, a frame for each step, each\n"
     "the picture --png would write after it\n",
     [](Options& o, Text option, Text value) { o.Gif = FileName(option, value); }},
    {"--gif-every", "N", "keep every N-th step's frame only (1)\n",
     [](Options& o, Text option, Text value) {
         o.GifEvery = WholeNumber<std::int64_t>(option, value, 1, 1'000'000'000);
     }},
    {"--gif-speed", "X", "play the animation X times as fast as the run's own time (1)\n",
     [](Options& o, Text option, Text value) {
         o.GifSpeed = WholeNumber<int>(option, value, 1, 1000);
     }},
    {"--save-board", "FILE", "write the board the run was made on as a board file\n",
     [](Options& o, Text option, Text value) { o.SaveBoard = FileName(option, value); }},
    {"--plot", "FILE", "draw the distribution of steps to clean as an SVG picture\n",
     [](Options& o, Text option, Text value) { o.Plot = FileName(option, value); }},
    {"--challenge", "FILE",
     "grade the programs against a challenge: its boards, goal and\n"
     "step limit; one program's boards and grade, or with several\n"
     "(a class) one row a program\n",
     [](Options& o, Text option, Text value) { o.Challenge = FileName(option, value); }},
    {"--shrink", "FILE",
     "with --challenge: write the smallest board found on which the\n"
     "program still fails as on its first failing board\n",
     [](Options& o, Text option, Text value) { o.Shrink = FileName(option, value); }},
    {"--report", "FILE",
     "with --challenge or --course: write a report for a teacher as\n"
     "one HTML page: the class table, the boards most programs fail,\n"
     "and for each program its failing boards as pictures, its\n"
     "smallest failing board, its coverage by line and where its\n"
     "robot stood\n",
     [](Options& o, Text option, Text value) { o.Report = FileName(option, value); }},
    {"--course", "FILE",
     "grade a course's hand-ins (with --hand-ins), or check its\n"
     "lessons (with --self-check)\n",
     [](Options& o, Text option, Text value) { o.Course = FileName(option, value); }},
    {"--hand-ins", nullptr,
     "with --course: the arguments are hand-ins, files or folders of\n"
     ".hand-in files; each learner's program of each lesson is graded\n"
     "again on the lesson's boards, one row a learner's lesson:\n"
     "passed or not, the tries, hints and predictions the hand-in\n"
     "gives, the median steps, and a failing program's likely mistake\n",
     [](Options& o, Text, Text) { o.HandIns = true; }},
    {"--self-check", nullptr,
     "with --challenge and no program: warn of the weak programs that\n"
     "pass the challenge (the empty one, one that only turns, one that\n"
     "steps while the way is open, a random walk, the first board's way\n"
     "by heart), of a median-steps bar a random walk meets, and of end\n"
     "cells that cannot be reached; with --course, for each lesson\n",
     [](Options& o, Text, Text) { o.SelfCheck = true; }},
    {"--check", nullptr,
     "run nothing: say what the checker finds in each program's text,\n"
     "as compilers do (prog.txt:3:3: warning: ...)\n",
     [](Options& o, Text, Text) { o.Check = true; }},
    {"--help", nullptr, "show this text and exit\n", [](Options& o, Text, Text) { o.Help = true; }},
    {"--version", nullptr, "show the version and exit\n",
     [](Options& o, Text, Text) { o.Version = true; }},
};

constexpr const char* kTakesJobs[] = {"--jobs"};
constexpr const char* kTakesGrading[] = {"--format", "--jobs", "--report"};
constexpr const char* kTakesFormat[] = {"--format"};

// In the order --help lists them.
const CommandForm kForms[] = {
    {"PROGRAM.txt [MORE.txt ...]", {}},
    {"--challenge FILE PROGRAM.txt [MORE.txt ...]", {}},
    {"--challenge FILE --self-check", kTakesJobs},
    {"--course FILE --hand-ins HAND-IN [MORE ...]", kTakesGrading},
    {"--course FILE --self-check", kTakesJobs},
    {"--check PROGRAM.txt [MORE.txt ...]", kTakesFormat},
};
const CommandForm& kChallengeSelfCheck = kForms[2];
const CommandForm& kCourseGrading = kForms[3];
const CommandForm& kCourseSelfCheck = kForms[4];
const CommandForm& kCheck = kForms[5];

// Whether the form takes the option: one of its own, or one it starts with.
bool Takes(const CommandForm& form, std::string_view option) {
    if (std::find(form.Takes.begin(), form.Takes.end(), option) != form.Takes.end())
        return true;
    const std::string_view lead = form.Lead;
    for (std::size_t at = lead.find(option); at != std::string_view::npos;
         at = lead.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if ((at == 0 || lead[at - 1] == ' ') && (end == lead.size() || lead[end] == ' '))
            return true;
    }
    return false;
}

// Names must match in full: neither a shortened name nor --cols=5 is found. The short form -h has
// no row and is looked up again as --help, so it shares that row but is not listed in the help.
// The pointer leads into the static table and stays valid; null means that the argument is no
// option.
const OptionRow* Find(const std::string& arg) {
    for (const OptionRow& row : kOptions) {
        if (arg == row.Name)
            return &row;
    }
    return arg == "-h" ? Find("--help") : nullptr;
}

// The rules of --course: it gives the boards of every lesson, and reads hand-ins alone.
void CheckCourse(const RunnerOptions& options) {
    if (options.Challenge)
        throw UsageError("--course grades its own lessons; it cannot go with --challenge");
    for (const std::string& option : options.Given) {
        if (!Takes(kCourseGrading, option) && !Takes(kCourseSelfCheck, option)) {
            throw UsageError("--course gives the boards and the step limits; it cannot go with " +
                             option);
        }
    }
    if (options.SelfCheck) {
        if (!options.ProgramFiles.empty())
            throw UsageError("--self-check checks the course's lessons; it cannot go with '" +
                             options.ProgramFiles.front() + "'");
        for (const std::string& option : options.Given) {
            if (!Takes(kCourseSelfCheck, option)) {
                throw UsageError(
                    "--self-check goes with --course and --jobs alone; it cannot go with " +
                    option);
            }
        }
        return;
    }
    if (!options.HandIns)
        throw UsageError("--course needs --hand-ins and the hand-ins, or --self-check");
    if (options.ProgramFiles.empty())
        throw UsageError("no hand-in given");
}

// The rules of --self-check, which grades a challenge's own programs.
void CheckSelfCheck(const RunnerOptions& options) {
    if (!options.Challenge)
        throw UsageError("--self-check needs --challenge or --course");
    if (!options.ProgramFiles.empty()) {
        throw UsageError("--self-check grades programs of its own; it cannot go with '" +
                         options.ProgramFiles.front() + "'");
    }
    for (const std::string& option : options.Given) {
        if (!Takes(kChallengeSelfCheck, option)) {
            throw UsageError(
                "--self-check goes with --challenge and --jobs alone; it "
                "cannot go with " +
                option);
        }
    }
}

// The outputs of one run: a picture, an animation or a board are of one board and one
// program, a trace of one program.
void CheckOneRunOutputs(const RunnerOptions& options) {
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
    if (options.Gif) {
        oneBoard("--gif");
        oneProgram("--gif");
    }
    if (options.SaveBoard) {
        oneBoard("--save-board");
        oneProgram("--save-board");
    }
    if (options.Trace)
        oneProgram("--trace");
}

// The rules between options, checked once all are read.
void CheckCombinations(const RunnerOptions& options) {
    if (options.HandIns && !options.Course)
        throw UsageError("--hand-ins needs --course");
    if (options.Course) {
        CheckCourse(options);
        return;
    }
    if (options.SelfCheck) {
        CheckSelfCheck(options);
        return;
    }
    if (options.ProgramFiles.empty())
        throw UsageError("no program file given");
    CheckOneRunOutputs(options);
    if (options.Check) {
        for (const std::string& option : options.Given) {
            if (!Takes(kCheck, option)) {
                throw UsageError("--check reads the program texts only; it cannot go with " +
                                 option);
            }
        }
    }
    if (options.Challenge) {
        for (const std::string& option : options.Given) {
            for (const char* board :
                 {"--cols", "--rows", "--borders", "--board", "--seed", "--max-steps",
                  "--until-clean", "--boards", "--trace", "--png", "--save-board", "--plot"}) {
                if (option == board) {
                    throw UsageError(
                        "--challenge gives the boards and the step limit; it "
                        "cannot go with " +
                        option);
                }
            }
        }
    }
    if (options.Shrink) {
        if (!options.Challenge)
            throw UsageError("--shrink needs --challenge");
        if (options.ProgramFiles.size() > 1)
            throw UsageError("--shrink needs a single program file");
    }
    if (options.Report && !options.Challenge)
        throw UsageError("--report needs --challenge or --course");
    if (options.Board && options.BoardSizeGiven) {
        throw UsageError("--board gives the board; it cannot go with --cols, --rows or --borders");
    }
}

}  // namespace

// The span refers to the static table itself, so callers may keep it and the row pointers for as
// long as the program runs.
std::span<const OptionRow> RunnerOptionTable() {
    return kOptions;
}

// Reads the arguments from left to right and throws a UsageError at the first one it cannot
// accept. A repeated option is applied again, so for --cols 5 --cols 8 the later value, 8, stands.
RunnerOptions ParseArguments(const std::vector<std::string>& args) {
    RunnerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const OptionRow* row = Find(arg)) {
            std::string value;
            if (row->Value) {
                if (i + 1 >= args.size())
                    throw UsageError(arg + " needs a value");
                // Moves past the value so that the loop does not read it as an argument of its
                // own. It is taken whatever it looks like: in --cols -5 the "-5" goes to
                // WholeNumber(), which refuses it with the permitted range.
                value = args[++i];
            }
            row->Apply(options, arg, value);
            // Stores the table's spelling rather than the typed one, so -h is recorded as --help
            // and the rules can compare against full names. This comes after Apply, so only
            // options with an accepted value are listed.
            options.Given.emplace_back(row->Name);
        } else if (arg.starts_with("-") && arg != "-") {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            options.ProgramFiles.push_back(arg);
        }
    }
    // Lets --help and --version work without a program file. Errors found while reading still
    // count: --help --cols 99 throws.
    if (!options.Help && !options.Version)
        CheckCombinations(options);
    return options;
}

std::span<const CommandForm> RunnerCommandForms() {
    return kForms;
}

std::string UsageLine(const CommandForm& form) {
    std::string line = form.Lead;
    if (form.Takes.empty())
        line += " [options]";
    for (const char* option : form.Takes) {
        line += std::string(" [") + option;
        if (const OptionRow* row = Find(option); row && row->Value)
            line += std::string(" ") + row->Value;
        line += ']';
    }
    return line;
}

std::string_view UsageIntro() {
    return "Runs robot programs on generated boards, without a window. With two or more\n"
           "programs, runs each on the same boards and ranks them in a league. With a\n"
           "challenge, grades each program on the challenge's boards. With a course, grades\n"
           "the learners' hand-ins lesson by lesson.\n";
}

std::string_view UsageOutputs() {
    return "Standard output carries one table: the boards, or with --trace the steps, or for\n"
           "a league the ranking. The summary of a csv run goes to standard error, that of a\n"
           "jsonl run to standard output as an object of type \"summary\", unless --summary\n"
           "names a file.\n";
}

std::string_view UsageExitCodes() {
    return "Exit codes: 0 done (with --challenge: every program passed; with --course:\n"
           "every hand-in passed every lesson; with --check: nothing found), 1 a file could\n"
           "not be loaded or an output not written, 2 the command line was wrong, 3 a\n"
           "program failed the challenge (or, in a class, could not be loaded; with\n"
           "--course, a lesson was not passed or a hand-in not graded), 4 with --check or\n"
           "--self-check: something was found, 130 and 143 interrupted by SIGINT and SIGTERM\n"
           "(the boards finished so far are reported).\n";
}

std::string UsageText() {
    // Each option's help starts in this column, its further lines below it; a usage line goes
    // on in the other.
    constexpr std::size_t kUsageIndent = 20;
    constexpr std::size_t kHelpColumn = 19;
    // Each usage line within 80 columns, a long one going on below its options.
    std::string text;
    for (const CommandForm& form : kForms) {
        std::string line =
            (text.empty() ? "Usage: robotsim-run " : "       robotsim-run ") + UsageLine(form);
        while (line.size() > 80) {
            const std::size_t cut = line.rfind(" [", 80);
            text += line.substr(0, cut) + '\n';
            line = std::string(kUsageIndent, ' ') + line.substr(cut + 1);
        }
        text += line + '\n';
    }
    text += UsageIntro();
    text += '\n';
    for (const OptionRow& row : kOptions) {
        std::string line = std::string("  ") + row.Name;
        if (row.Value)
            line += std::string(" ") + row.Value;
        line.append(line.size() + 2 <= kHelpColumn ? kHelpColumn - line.size() : 2, ' ');
        const std::string_view help = row.Help;
        std::size_t start = 0;
        while (start < help.size()) {
            const std::size_t end = help.find('\n', start);
            if (start > 0)
                line.append(kHelpColumn, ' ');
            line += help.substr(start, end - start);
            line += '\n';
            start = end + 1;
        }
        text += line;
    }
    text += '\n';
    text += UsageOutputs();
    text += '\n';
    text += UsageExitCodes();
    return text;
}

}  // namespace robotsim
