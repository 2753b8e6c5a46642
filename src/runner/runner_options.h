#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/output_format.h"
#include "runtime/errors.h"
#include "world/board_limits.h"

namespace robotsim {

// A command line that cannot be understood; the runner exits with code 2.
class UsageError : public RobotSimError {
  public:
    using RobotSimError::RobotSimError;
};

// What robotsim-run is asked to do.
struct RunnerOptions {
    std::vector<std::string> ProgramFiles;  // two or more make a league
    std::int32_t Cols = kDefaultCols;
    std::int32_t Rows = kDefaultRows;
    std::int32_t Borders = kDefaultBorderCount;
    std::optional<std::uint32_t> Seed;  // the clock's seconds when absent
    std::int64_t MaxSteps = 100000;
    bool UntilClean = false;
    bool LoopCheck = true;  // end a board that repeats itself as an endless loop
    std::int64_t Boards = 1;
    std::optional<int> Jobs;  // the number of cores when absent
    OutputFormat Format = OutputFormat::Text;
    bool Trace = false;
    std::optional<std::string> Png;
    std::optional<std::string> Gif;
    std::int64_t GifEvery = 1;
    int GifSpeed = 1;
    std::optional<std::string> Summary;
    std::optional<std::string> Plot;
    std::optional<std::string> Board;
    std::optional<std::string> SaveBoard;
    std::optional<std::string> Challenge;  // grade the programs against it
    std::optional<std::string> Shrink;     // where the smallest failing board goes
    std::optional<std::string> Report;     // where the class's report page goes
    std::optional<std::string> Course;     // grade hand-ins of this course
    bool HandIns = false;                  // with Course: the arguments are hand-ins
    bool Check = false;                    // explain what the programs' texts do wrong, run nothing
    bool SelfCheck = false;                // with Challenge: warn of weak programs that pass it
    bool Help = false;
    bool Version = false;
    bool BoardSizeGiven = false;     // --cols, --rows or --borders
    std::vector<std::string> Given;  // every option on the command line, in its order

    bool League() const { return ProgramFiles.size() > 1 && !Challenge && !Course; }
};

// One option of robotsim-run: how it is written, what it does, and how it changes the options.
// The parser and --help are both made from the table of them, so they cannot drift apart.
struct OptionRow {
    const char* Name;   // "--cols"
    const char* Value;  // what follows it ("N", "FILE"), or nullptr for a switch
    const char* Help;   // one line or more, each ended by a line end
    void (*Apply)(RunnerOptions& options, const std::string& option, const std::string& value);
};

std::span<const OptionRow> RunnerOptionTable();

// A form of the command line, as --help's and the manual's usage lines write it: what it
// starts with, and the options it takes beside; a form whose Takes is empty takes any option
// that fits it ("[options]"). The checks of the options given take the same lists.
struct CommandForm {
    const char* Lead;                    // "--course FILE --self-check"
    std::span<const char* const> Takes;  // {"--jobs"}
};

std::span<const CommandForm> RunnerCommandForms();
// A form's usage line without the program's name: "--check PROGRAM.txt [MORE.txt ...]
// [--format F]".
std::string UsageLine(const CommandForm& form);

// Reads the arguments after the program name; throws UsageError with a message naming the
// argument at fault.
RunnerOptions ParseArguments(const std::vector<std::string>& args);

// The text of --help.
std::string UsageText();

// Parts of it that the manual page says too: what the runner does, where its outputs go, and
// its exit codes.
std::string_view UsageIntro();
std::string_view UsageOutputs();
std::string_view UsageExitCodes();

}  // namespace robotsim
