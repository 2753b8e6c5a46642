// The checker's findings, kind by kind: where each is and the sentence it says, and texts that
// are right and give nothing.
#include "program/program_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program/program_text.h"
#include "runtime/text_lines.h"

namespace robotsim {
namespace {

// Splits the text with the same LineList::FromText that feeds a run, then calls the checker alone;
// no board, timer or run control is needed.
std::vector<Finding> Check(std::string_view text) {
    return CheckProgram(LineList::FromText(text));
}

// Writes each finding on a line of its own, in the order the checker gave them, so no findings
// make an empty string and one comparison covers place, length, kind and message.
std::string Describe(const std::vector<Finding>& findings) {
    std::ostringstream out;
    for (const Finding& f : findings) {
        out << f.Line << ':' << f.Column << '+' << f.Length << ' ' << FindingKindName(f.Kind)
            << ": " << f.Message << '\n';
    }
    return out.str();
}

// One program and the whole report expected for it; an empty Findings means the checker must stay
// silent.
struct Case {
    const char* Program;
    const char* Findings;  // each as "line:column+length kind: message"
};

class ProgramCheckTest : public testing::TestWithParam<Case> {};

// Compares the complete report, so a missing, additional or reordered finding fails as well as a
// changed word. The program is added to the failure message because the number of the case alone
// does not show it.
TEST_P(ProgramCheckTest, FindsWhatTheProgramDoesWrong) {
    EXPECT_EQ(Describe(Check(GetParam().Program)), GetParam().Findings) << GetParam().Program;
}

// Lines and columns count from 1, and columns include the slot digits. In 00Can(05,-1) the name
// starts at column 3 and the targets at 7 and 10, so the jump to empty slot 05 is 1:7+2. With no
// closing parenthesis the last character is lost: 00Can(01,10 reads its second target as 1. A loop
// is reported at its first slot, so Clean in slot 00, ahead of the loop of 01 and 02, is left out.
// A refused text yields only that finding, so the empty target 05 after 0xGo goes unreported.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProgramCheckTest,
    testing::Values(
        // Names that are no instruction, with the one meant.
        Case{"00go\n",
             "1:3+2 unknown-name: 'go' is no instruction, so this line does nothing; did you "
             "mean 'Go'?\n"},
        Case{"00Go \n",
             "1:3+3 unknown-name: 'Go ' is no instruction, so this line does nothing; did you "
             "mean 'Go'?\n"},
        Case{"00Trun\n",
             "1:3+4 unknown-name: 'Trun' is no instruction, so this line does nothing; did you "
             "mean 'Turn'?\n"},
        Case{"00Jump\n",
             "1:3+4 unknown-name: 'Jump' is no instruction, so this line does nothing\n"},
        // What "Start" never loads, and a slot filled twice.
        Case{"00Go\n\n01Turn\n02Go\n",
             "3:1+6 never-loaded: \"Start\" reads no further than the empty line 2, so this "
             "line and every line after it are never loaded\n"},
        Case{"00Go\n00Turn\n",
             "2:1+2 replaced: slot 00 is filled again here, so line 1 is replaced and never "
             "runs\n"},
        // Texts that stop the run when it comes to them.
        Case{"00Can\n",
             "1:3+3 stops-the-run: when the run comes to this line it stops with the error "
             "\"Slot 00: Can needs two jump targets, written as Can(09,03)\"\n"},
        Case{"00Can(01,120)\n01Go\n",
             "1:3+3 stops-the-run: when the run comes to this line it stops with the error "
             "\"Slot 00: jump target 120 is not a slot; use 00 to 99, or -1 to halt\"\n"
             "2:1+4 unreachable: no path from slot 00 comes to slot 01, so this line never "
             "runs\n"},
        Case{"00Can(a1,01)\n01Go\n",
             "1:7+2 stops-the-run: when the run comes to this line it stops with the error "
             "\"'a1' is not a valid integer value\"\n"
             "2:1+4 unreachable: no path from slot 00 comes to slot 01, so this line never "
             "runs\n"},
        // Targets read otherwise than they look.
        Case{"00Can(01,10\n01Go\n",
             "1:10+2 misread-target: this line has no closing ')', and its last character is "
             "taken for it, so the second target '10' reads as 1; write Can(01,10)\n"},
        Case{"00Can(01,-1\n01Go\n",
             "1:10+1 stops-the-run: this line has no closing ')', and its last character is "
             "taken for it: when the run comes to this line it stops with the error \"'-' is "
             "not a valid integer value\"\n"
             "2:1+4 unreachable: no path from slot 00 comes to slot 01, so this line never "
             "runs\n"},
        Case{"00Can(01, -1)\n01Go\n",
             "1:10+3 misread-target: the target ' -1' reads as -1, but a blank after a number "
             "stops the run; write it without blanks\n"},
        Case{"00Can(x1,-1)\n01Go\n",
             "1:7+2 misread-target: the target 'x1' reads as the number 1; write it as a slot "
             "number, such as 01\n"},
        Case{"00Go(1,2)\n",
             "1:5+5 ignored-arguments: Go takes no targets, so '(1,2)' is ignored\n"},
        // Jumps to empty slots, slots never reached, loops nothing can leave.
        Case{"00Can(05,-1)\n06Go\n",
             "1:7+2 jump-to-empty: slot 05 is empty, so this jump goes on at slot 06 (line 2)\n"},
        Case{"00Can(01,50)\n01Go\n",
             "1:10+2 jump-to-empty: slot 50 is empty, so no slot after it is filled and this "
             "jump ends the run\n"},
        Case{"00Can(-1,-1)\n01Go\n02Turn\n",
             "2:1+4 unreachable: no path from slot 00 comes to slot 01, so this line never "
             "runs\n"
             "3:1+6 unreachable: no path from slot 00 comes to slot 02, so this line never "
             "runs\n"},
        Case{"00Clean\n01Left\n02Can(01,01)\n",
             "2:1+6 endless-loop: slots 01 to 02 lead only to one another, and no test there "
             "jumps out and no Go can crash: once the run comes here it goes on for ever\n"},
        Case{"00Done(00,00)\n",
             "1:1+13 endless-loop: slot 00 leads only back to itself, and no test there jumps "
             "out and no Go can crash: once the run comes here it goes on for ever\n"},
        Case{"00Turn\n02CanGo(04,00)\n04Been(00,02)\n",
             "1:1+6 endless-loop: slots 00, 02 and 04 lead only to one another, and no test "
             "there jumps out and no Go can crash: once the run comes here it goes on for "
             "ever\n"},
        // Texts that "Start" refuses, with its own message, and nothing about the run.
        Case{"0xGo\n01Can(05,-1)\n", "1:1+2 refused: '0x' is not a valid integer value\n"},
        Case{"-1Go\n", "1:1+2 refused: Slot number -1 in line '-1Go' is outside 00 to 99\n"},
        // Right programs: a loop a test can leave, a coin, a Go that can crash, gaps.
        Case{"00Can(01,02)\n01Go\n02Left\n03Can(00,-1)\n", ""}, Case{"00Rnd(00,00)\n", ""},
        Case{"00Left\n01Go\n02Can(00,00)\n", ""}, Case{"00Left\n05Right\n", ""}, Case{"", ""}));

// Opens in binary mode so that the line ends reach the checker as they are stored.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Guards against false alarms: programs meant to be right must give an empty report. The files of
// two directories are gathered first and then checked, with EXPECT so that one failing file does
// not hide the next.
TEST(ProgramCheckShippedTest, TheDefaultTheShippedProgramsAndTheSolutionsGiveNothing) {
    EXPECT_EQ(Describe(Check(kDefaultProgram)), "");
    std::vector<std::filesystem::path> files;
    // Takes every entry here, whatever its extension; the loop at the end picks out the .txt
    // files.
    for (const auto& entry : std::filesystem::directory_iterator(ROBOTSIM_PROGRAMS))
        files.push_back(entry.path());
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(ROBOTSIM_CHALLENGES) / "examples")) {
        // The examples are filtered by the full ending, so a .txt file there that is no solution
        // is left out.
        if (entry.path().string().ends_with(".solution.txt"))
            files.push_back(entry.path());
    }
    // Fails if the directories hold too little, since the loop below would pass with no files at
    // all. The count comes before the .txt filter, so other entries of the programs directory are
    // included in it.
    ASSERT_GE(files.size(), 8u);
    for (const auto& file : files) {
        if (file.extension() == ".txt") {
            // The path goes into the failure message, as the report itself names only lines and
            // columns.
            EXPECT_EQ(Describe(Check(ReadFile(file))), "") << file;
        }
    }
}

}  // namespace
}  // namespace robotsim
