/*
 * Checks how program text turns into the filled slots of a store. LineList splits the text into
 * lines, and LoadProgram reads a slot number from the first two characters of a line and stores
 * the rest in that slot. The tests load into a store and compare its non-empty slots with an
 * expected map, so stray writes show up as well as missing ones. A load clears what the store held
 * before, and one that throws keeps the lines it had already stored.
 */
#include "program/program_text.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/text_lines.h"

namespace robotsim {
namespace {

// The filled slots of a store, by number.
std::map<int, std::string> FilledSlots(const ProgramStore& store) {
    // An empty slot gets no key, so a slot that was emptied and one that was not written look the
    // same here.
    std::map<int, std::string> filled;
    for (int i = 0; i < ProgramStore::kSlotCount; ++i) {
        if (!store.Slot(i).empty())
            filled[i] = store.Slot(i);
    }
    return filled;
}

struct LoadCase {
    const char* what;
    std::vector<std::string> lines;
    std::map<int, std::string> slots;
};

// GoogleTest finds this operator through the argument's namespace and prints a failing case by its
// description.
std::ostream& operator<<(std::ostream& out, const LoadCase& c) {
    return out << c.what;
}

class LoadProgramTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadProgramTest, StoresEachLineInTheSlotItNames) {
    ProgramStore store;
    // No case expects slot 42, so each also checks that loading clears old content, even when the
    // text has no lines.
    store.SetSlot(42, "left from the last run");
    LoadProgram(store, LineList(GetParam().lines));
    EXPECT_EQ(FilledSlots(store), GetParam().slots);
}

// Exactly two characters form the number: "100Go" gives slot 10 and the text "0Go". A leading
// blank, plus sign or x is accepted, so "x8" reads as 8. A lone "7" is slot 7 with nothing after
// it, which empties the slot, while an empty line ends the load and leaves the lines behind it
// unread.
INSTANTIATE_TEST_SUITE_P(
    Rules, LoadProgramTest,
    ::testing::Values(LoadCase{"empty text", {}, {}},
                      LoadCase{"first line empty", {"", "00Go"}, {}},
                      LoadCase{"slot numbers",
                               {"05Go", " 6Go", "+7Go", "x8Go"},
                               {{5, "Go"}, {6, "Go"}, {7, "Go"}, {8, "Go"}}},
                      LoadCase{"three digits", {"100Go"}, {{10, "0Go"}}},
                      LoadCase{"blanks kept", {"12Go ", "13 Go"}, {{12, "Go "}, {13, " Go"}}},
                      LoadCase{"blank line ends", {"00Go", "", "01Turn", "02Turn"}, {{0, "Go"}}},
                      LoadCase{"later replaces", {"05Go", "05Turn"}, {{5, "Turn"}}},
                      LoadCase{"later empties", {"05Go", "05"}, {}},
                      LoadCase{"one character empties", {"07Go", "7"}, {}},
                      LoadCase{"any order", {"02Go", "00Turn"}, {{0, "Turn"}, {2, "Go"}}},
                      LoadCase{"case kept", {"03go(1,2)"}, {{3, "go(1,2)"}}}));

TEST(LoadProgramTest, StopsAtABadSlotNumberKeepingTheLinesBefore) {
    struct Bad {
        std::string line;
        std::string message;
    };
    // The message quotes just the two characters taken as the number, '5G' for "5Go". Three blanks
    // are not an empty line, so they fail as a number instead of ending the program.
    for (const Bad& bad : {Bad{"5Go", "'5G' is not a valid integer value"},
                           Bad{"   ", "'  ' is not a valid integer value"},
                           Bad{"ab", "'ab' is not a valid integer value"}}) {
        ProgramStore store;
        store.SetSlot(50, "Go");
        try {
            LoadProgram(store, LineList({"00Go", "01Turn", bad.line, "02Right"}));
            FAIL() << bad.line << " was accepted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), bad.message);
        }
        // Slot 50 is gone although the load failed, and "02Right" after the bad line was not
        // stored.
        EXPECT_EQ(FilledSlots(store), (std::map<int, std::string>{{0, "Go"}, {1, "Turn"}}));
    }
}

TEST(LoadProgramTest, RefusesNegativeSlotNumbersAndWritesNothingOutsideTheStore) {
    ProgramStore store;
    try {
        // "-1" converts to a number and fails only the range test, hence a ProgramError instead of
        // a ConversionError.
        LoadProgram(store, LineList({"00Go", "-1Go", "01Turn"}));
        FAIL() << "-1 was accepted";
    } catch (const ProgramError& e) {
        EXPECT_STREQ(e.what(), "Slot number -1 in line '-1Go' is outside 00 to 99");
    }
    EXPECT_EQ(FilledSlots(store), (std::map<int, std::string>{{0, "Go"}}));
}

TEST(LoadProgramTest, DefaultProgramFillsSlotsZeroToTen) {
    ProgramStore store;
    const LineList lines = LineList::FromText(kDefaultProgram);
    // The map below would hide a repeated slot number or a line that fills nothing; the count
    // would not.
    ASSERT_EQ(lines.Count(), 11);
    LoadProgram(store, lines);
    EXPECT_EQ(FilledSlots(store), (std::map<int, std::string>{{0, "Reset"},
                                                              {1, "Clean"},
                                                              {2, "Add"},
                                                              {3, "Rnd(06,04)"},
                                                              {4, "Turn"},
                                                              {5, "Turn"},
                                                              {6, "Rnd(08,07)"},
                                                              {7, "Turn"},
                                                              {8, "Can(09,03)"},
                                                              {9, "Go"},
                                                              {10, "Been(03,01)"}}));
}

TEST(LineListTest, SplitsAtEveryKindOfLineEnd) {
    // "\r\n" is one line end; taken as two it would put an empty line after "00Go".
    const LineList lines = LineList::FromText("00Go\r\n01Turn\n02Right\r03Clean\r\n");
    EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"00Go", "01Turn", "02Right", "03Clean"}));
    EXPECT_EQ(lines.Count(), 4);
    // An index past the last line or below zero gives an empty text, not an error.
    EXPECT_EQ(lines.Line(4), "");
    EXPECT_EQ(lines.Line(-1), "");
}

// Text after the last line end counts as a line only if it is not empty: "a\n\n" holds "a" and one
// empty line, so 2.
TEST(LineListTest, CountsEmptyLinesButNotAnEmptyLastOne) {
    EXPECT_EQ(LineList::FromText("").Count(), 0);
    EXPECT_EQ(LineList::FromText("\n").Count(), 1);
    EXPECT_EQ(LineList::FromText("a\n\n").Count(), 2);
    EXPECT_EQ(LineList::FromText("a\r\rb").Lines(), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace robotsim
