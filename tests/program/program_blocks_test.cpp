// A program's text as blocks and back gives the same bytes, whatever the text holds; and
// inserting or deleting a block renumbers the slots and every jump to them.
#include "program/program_blocks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "program/program_store.h"
#include "program/program_text.h"
#include "runtime/errors.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "support/program_texts.h"

namespace robotsim {
namespace {

std::string RoundTrip(const std::string& text) {
    return TextOfBlocks(BlocksOfText(text));
}

TEST(ProgramBlocksTest, GivesBackTheSameBytesForEveryShippedAndGeneratedText) {
    int files = 0;
    // The shipped programs, the lessons' examples and the program fuzzer's starting corpus.
    const std::filesystem::path root = std::filesystem::path(ROBOTSIM_PROGRAMS).parent_path();
    for (const std::filesystem::path& folder :
         {root / "programs", root / "challenges/examples", root / "tests/fuzz/corpus/program"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string bytes = ReadProgramFile(entry.path().string());
            EXPECT_EQ(RoundTrip(bytes), bytes) << entry.path();
            // As the loader reads it too: line ends made LF, the byte-order mark dropped.
            const std::string text = ProgramTextFromBytes(bytes);
            EXPECT_EQ(RoundTrip(text), text) << entry.path();
            ++files;
        }
    }
    EXPECT_GT(files, 30);
    std::mt19937 random(49);
    for (int i = 0; i < 10000 && !HasFailure(); ++i) {
        const std::string text = PlausibleProgram(random, true);
        EXPECT_EQ(RoundTrip(text), text) << i;
    }
}

TEST(ProgramBlocksTest, GivesBackTheSameBytesForTheLoadersOddTexts) {
    using namespace std::string_literals;
    for (const std::string& text : {""s,
                                    "\n"s,
                                    "\n\n"s,
                                    "\r"s,
                                    "\r\n"s,
                                    "00Go"s,
                                    "00Go\r\n01Turn\n02Right\r03Clean\r\n"s,
                                    "a\r\rb"s,
                                    "\xEF\xBB\xBF"s
                                    "00Go\n"s,
                                    "\xEF\xBB\xBF"s,
                                    "00Go\0\n01Go"s,
                                    "00G\xE9\xFF\n"s,
                                    "12Go \n13 Go\n"s,
                                    " 6Go\n+7Go\nx8Go\n100Go\n"s,
                                    "03go(1,2)\n03GO\n"s,
                                    "5Go\n   \nab"s,
                                    "-1Go\n"s,
                                    "00Go\n\n01Turn\n\n\n02Turn"s,
                                    "7\n05\n"s,
                                    "\r\n\r\n00Go\r"s,
                                    "00Go\r\n01Turn\r02Go\n\r\n"s,
                                    "00Go\xEF\xBB\xBF"s,
                                    "00Gr\xC3\xB6\xC3\x9F"
                                    "e"s,
                                    "00Go \xE9t\xE9"s,
                                    "\n00Go"s,
                                    "05Go\n05\n07Go\n7\n"s,
                                    "02Go\n00Turn\n"s,
                                    "5Go\n   \n"s}) {
        EXPECT_EQ(RoundTrip(text), text);
    }
}

TEST(ProgramBlocksTest, ShowsWellWrittenLinesAsInstructionsAndKeepsTheRestRaw) {
    const ProgramBlocks program = BlocksOfText(
        "00Can(01,-1)\r\n01Go\n02go\n03Can($04,05)\n01Turn\n5Go\n04Go(01,02)\n\n06Go\n07Go");
    const std::vector<ProgramBlock>& b = program.Blocks;
    ASSERT_EQ(b.size(), 10u);
    ASSERT_NE(b[0].Kind, nullptr);
    EXPECT_EQ(b[0].Kind->Name, "Can");
    EXPECT_EQ(b[0].Slot, 0);
    EXPECT_EQ(b[0].First, 1);
    EXPECT_EQ(b[0].Second, -1);
    EXPECT_EQ(b[0].LineEnd, "\r\n");
    ASSERT_NE(b[1].Kind, nullptr);
    EXPECT_EQ(b[1].Kind->Name, "Go");
    struct Raw {
        std::size_t Block;
        std::string Reason;
    };
    for (const Raw& raw : {
             Raw{2, "'go' is no instruction, so this line does nothing; did you mean 'Go'?"},
             Raw{3,
                 "the target '$04' reads as the number 4; write it as a slot number, such as 04"},
             Raw{4, "slot 01 is filled again here, so line 2 is replaced and never runs"},
             Raw{5, "'5G' is not a valid integer value"},
             Raw{6, "Go takes no targets, so '(01,02)' is ignored"},
             Raw{7, "an empty line: \"Start\" reads no further than here"},
             Raw{8,
                 "\"Start\" reads no further than the empty line 8, so this line and every "
                 "line after it are never loaded"},
             Raw{9,
                 "\"Start\" reads no further than the empty line 8, so this line and every "
                 "line after it are never loaded"},
         }) {
        EXPECT_EQ(b[raw.Block].Kind, nullptr) << raw.Block;
        EXPECT_EQ(b[raw.Block].Reason, raw.Reason) << raw.Block;
    }
    EXPECT_EQ(b[9].LineEnd, "");
    // A line that the loader reads as written but blocks would write otherwise.
    EXPECT_EQ(BlocksOfText(" 8Go").Blocks[0].Kind, nullptr);
    EXPECT_EQ(BlocksOfText(" 8Go").Blocks[0].Slot, 8);
    EXPECT_EQ(BlocksOfText(" 8Go").Blocks[0].Reason,
              "this line is not written the way a block writes its instruction, so it stays as "
              "written");
}

const InstructionKind& Kind(std::string_view name) {
    return *FindInstruction(name);
}

TEST(ProgramBlocksTest, InsertingMovesTheLaterSlotsAndEveryJumpToThem) {
    struct Case {
        std::string Text;
        std::size_t At;
        std::string Expected;
    };
    for (const Case& c : {
             // Later slots and jumps to them move up; earlier ones and -1 stay.
             Case{"00Can(01,02)\n01Can(00,-1)\n02Go\n", 1,
                  "00Can(02,03)\n01Go\n02Can(00,-1)\n03Go\n"},
             Case{"00Go\n01Go\n", 0, "00Go\n01Go\n02Go\n"},
             // A target that is no slot stays no slot.
             Case{"00Can(100,-1)\n01Go\n", 1, "00Can(100,-1)\n01Go\n02Go\n"},
             Case{"", 0, "00Go"},
             // A text without a last line end keeps it so; CR LF lines stay CR LF.
             Case{"00Go\r\n01Been(00,01)", 2, "00Go\r\n01Been(00,01)\r\n02Go"},
             Case{"00Go\r\n01Been(00,01)", 1, "00Go\r\n01Go\r\n02Been(00,02)"},
             // Raw lines the loader reads follow too, with every other character as written.
             // A target that is no integer stops the run and stays as written.
             Case{"00Go\n 1Can( 1,$01)\n02go(01,01)\n03Can(01,00\n04Can(1 ,01)\n", 1,
                  "00Go\n01Go\n02Can(02,02)\n03go(01,01)\n04Can(02,00\n05Can(1 ,01)\n"},
             // Lines after the first empty line are never loaded, and stay as written.
             Case{"00Can(00,01)\n01Go\n\n01Can(01,01)\n", 1,
                  "00Can(00,02)\n01Go\n02Go\n\n01Can(01,01)\n"},
         }) {
        const BlockEdit edit = InsertBlock(c.Text, c.At, Kind("Go"));
        EXPECT_EQ(edit.Refusal, std::nullopt) << c.Text;
        EXPECT_EQ(edit.Text, c.Expected) << c.Text;
    }
    EXPECT_EQ(InsertBlock("00Go\n", 1, Kind("Rnd"), 0, -1).Text, "00Go\n01Rnd(00,-1)\n");
}

TEST(ProgramBlocksTest, RefusesAnInsertThatLeavesNoSlotOrIsNeverLoaded) {
    struct Case {
        std::string Text;
        std::size_t At;
        std::string Refusal;
    };
    const std::string full = "00Go\n99Go\n";
    for (const Case& c : {
             Case{full, 1,
                  "slot 99 would have to move past the last slot, so no line can be "
                  "inserted here"},
             Case{full, 2,
                  "slot 99 would have to move past the last slot, so no line can be "
                  "inserted here"},
             // A jump to slot 99, empty, would become a jump to no slot.
             Case{"00Can(99,00)\n", 1,
                  "slot 99 would have to move past the last slot, so no line can be "
                  "inserted here"},
             Case{"00Go\n\n01Go\n", 2,
                  "\"Start\" reads no further than the empty line 2, so "
                  "a line inserted after it would never be loaded"},
             Case{"00Go\n", 2, "there is no line 3"},
         }) {
        const BlockEdit edit = InsertBlock(c.Text, c.At, Kind("Go"));
        EXPECT_EQ(edit.Refusal, c.Refusal) << c.Text;
        EXPECT_EQ(edit.Text, c.Text);
    }
    // Slot 99 taken but below the place: nothing moves past it.
    EXPECT_EQ(InsertBlock("00Go\n98Go\n", 2, Kind("Go")).Text, "00Go\n98Go\n99Go\n");
}

TEST(ProgramBlocksTest, DeletingMovesTheLaterSlotsDownAndLeavesJumpsToTheDeletedSlot) {
    struct Case {
        std::string Text;
        std::size_t At;
        std::string Expected;
    };
    for (const Case& c : {
             Case{"00Can(01,02)\n01Go\n02Can(02,-1)\n", 1, "00Can(01,01)\n01Can(01,-1)\n"},
             Case{"00Go\n01Go", 1, "00Go"},
             Case{"00Go\n01Go\n02Can(100,-1)\n", 1, "00Go\n01Can(100,-1)\n"},
             Case{"00Go\r\n01Go\r\n", 1, "00Go\r\n"},
             // Another line still fills the slot: nothing moves.
             Case{"00Go\n01Go\n01Turn\n02Been(01,02)\n", 1, "00Go\n01Turn\n02Been(01,02)\n"},
             // Raw lines and lines past the empty one go without renumbering anything.
             Case{"00Go\nab\n01Can(01,00)\n", 1, "00Go\n01Can(01,00)\n"},
             Case{"00Go\n\n05Go\n", 2, "00Go\n\n"},
         }) {
        const BlockEdit edit = DeleteBlock(c.Text, c.At);
        EXPECT_EQ(edit.Refusal, std::nullopt) << c.Text;
        EXPECT_EQ(edit.Text, c.Expected) << c.Text;
    }
    EXPECT_EQ(DeleteBlock("00Go\n", 1).Refusal, "there is no line 2");
}

TEST(ProgramBlocksTest, DeletingNamesTheJumpsThatLedToTheDeletedSlot) {
    struct Case {
        std::string Text;
        std::size_t At;
        std::vector<std::size_t> Named;  // blocks of the new text
    };
    for (const Case& c : {
             Case{"00Can(02,00)\n01Go\n02Go\n03Go\n", 2, {0}},
             Case{"00Go\n01Go\n02Go\n03Been(00,01)\n", 1, {2}},
             // A jump either way (both targets the same), and one to the slot that was last.
             Case{"00Rnd(01,01)\n01Go\n02Go\n", 1, {0}},
             Case{"00Done(-1,01)\n01Go\n", 1, {0}},
             // A raw line that still loads and jumps; one past the empty line never loads.
             Case{"00Go\n01Go\n02Can(1,0)\n\n03Can(01,01)\n", 1, {1}},
             // No jump to it; another line still fills the slot; a line without a slot.
             Case{"00Can(00,02)\n01Go\n02Go\n", 1, {}},
             Case{"00Can(01,01)\n01Go\n01Turn\n", 1, {}},
             Case{"00Can(01,01)\nab\n01Go\n", 1, {}},
         }) {
        const BlockEdit edit = DeleteBlock(c.Text, c.At);
        EXPECT_EQ(edit.JumpsToDeleted, c.Named) << c.Text;
    }
    // The named jump stays as written: "Can(02,00)" still says 02.
    EXPECT_EQ(DeleteBlock("00Can(02,00)\n01Go\n02Go\n03Go\n", 2).Text,
              "00Can(02,00)\n01Go\n02Go\n");
}

TEST(ProgramBlocksTest, ReplacingRewritesOneLineAndMovesNothing) {
    // A block's new instruction keeps its slot, its line end and every other byte.
    EXPECT_EQ(ReplaceBlock("\xEF\xBB\xBF"
                           "00Go\r\n01Go\r\n02Go",
                           1, Kind("CanGo"), 2, -1)
                  .Text,
              "\xEF\xBB\xBF"
              "00Go\r\n01CanGo(02,-1)\r\n02Go");
    EXPECT_EQ(ReplaceBlock("00Can(01,02)\n01Go\n", 0, Kind("Left")).Text, "00Left\n01Go\n");
    // A second line for slot 01 keeps its slot too, and stays raw for blocks.
    EXPECT_EQ(ReplaceBlock("00Go\n01Go\n01Turn", 2, Kind("Right")).Text, "00Go\n01Go\n01Right");
    // A raw line edited as text: exactly what was typed, even a line break, nothing renumbered.
    EXPECT_EQ(ReplaceBlockLine("00Go\nab\r\n01Go\n", 1, "0 1 Go").Text, "00Go\n0 1 Go\r\n01Go\n");
    EXPECT_EQ(ReplaceBlockLine("00Go\n01Go", 1, "01Go\n02Go").Text, "00Go\n01Go\n02Go");
    EXPECT_EQ(ReplaceBlockLine("00Go\n", 0, "").Text, "\n");
    // What cannot be replaced is refused, and the text stays.
    for (const BlockEdit& refused :
         {ReplaceBlock("00Go\n", 1, Kind("Go")), ReplaceBlock("00Go\nab\n", 1, Kind("Go")),
          ReplaceBlock("00Go\n\n01Go\n", 2, Kind("Go")), ReplaceBlockLine("00Go\n", 1, "01Go")}) {
        EXPECT_NE(refused.Refusal, std::nullopt);
        EXPECT_TRUE(refused.Text.starts_with("00Go\n")) << refused.Text;
    }
    EXPECT_EQ(ReplaceBlockLine("00Go\n", 1, "01Go").Refusal, "there is no line 2");
}

// What the loader makes of a text: each slot's instruction and targets.
std::vector<std::string> Loaded(const std::string& text) {
    ProgramStore store;
    try {
        LoadProgram(store, LineList::FromText(text));
    } catch (const RobotSimError& error) {
        return {error.what()};
    }
    std::vector<std::string> slots;
    for (std::int32_t s = 0; s < ProgramStore::kSlotCount; ++s) {
        const DecodedInstruction& d = store.Decoded(s);
        slots.push_back(d.Empty ? ""
                                : (d.Kind ? std::string(d.Kind->Name) : "?") + " " +
                                      std::to_string(d.First) + " " + std::to_string(d.Second));
    }
    return slots;
}

TEST(ProgramBlocksTest, InsertingThenDeletingGivesBackTheProgram) {
    std::mt19937 random(4949);
    int edits = 0;
    for (int i = 0; i < 2000 && !HasFailure(); ++i) {
        const std::string text = PlausibleProgram(random, false);
        const ProgramBlocks before = BlocksOfText(text);
        const std::size_t at = random() % (before.Blocks.size() + 1);
        const BlockEdit inserted = InsertBlock(text, at, Kind("CanGo"), 3, 7);
        if (inserted.Refusal)
            continue;
        ++edits;
        SCOPED_TRACE(text);
        SCOPED_TRACE(at);
        const std::string back = DeleteBlock(inserted.Text, at).Text;
        // A raw target such as $0A comes back as 10; every instruction block, byte for byte.
        EXPECT_EQ(Loaded(back), Loaded(text));
        const ProgramBlocks after = BlocksOfText(back);
        ASSERT_EQ(after.Blocks.size(), before.Blocks.size());
        for (std::size_t b = 0; b < before.Blocks.size(); ++b) {
            if (before.Blocks[b].Kind) {
                EXPECT_EQ(after.Blocks[b].Line, before.Blocks[b].Line);
            }
        }
    }
    EXPECT_GT(edits, 1500);
}

}  // namespace
}  // namespace robotsim
