/*
 * Checks how instruction text is cut into a name and targets, how the next filled slot is found,
 * and what a step does to the robot, the counter and the timer period. The cutting and slot tests
 * call their functions directly, while the others use the ProgramTest fixture: they place the
 * robot, fill a slot and call Step with a counter, or load a program and let run tick through it.
 * Robot, board and store keep their state between steps of one test, so the order of steps inside
 * a test matters.
 */
#include "program/stepper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "program/program_fixture.h"
#include "runtime/errors.h"

namespace robotsim {
namespace {

using testing::ProgramTest;

// An empty optional means the text carries no target, which is not the same as a target of 0.
struct CutCase {
    std::string text;
    std::string name;
    std::optional<int> first;
    std::optional<int> second;
};

// gtest prints a parameter through this operator, so a failing case is reported by its instruction
// text.
std::ostream& operator<<(std::ostream& out, const CutCase& c) {
    return out << "'" << c.text << "'";
}

class CutInstructionTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutInstructionTest, SplitsNameAndTargets) {
    const Instruction i = CutInstruction(GetParam().text);
    EXPECT_EQ(i.Name, GetParam().name);
    EXPECT_EQ(i.First, GetParam().first);
    EXPECT_EQ(i.Second, GetParam().second);
}

// Without its closing parenthesis, "Can(09,03" loses the 3 instead, and the remaining "0" becomes
// the second target. Numbers may have leading zeros, a leading blank, a minus sign or a $ for
// hexadecimal, so $A is 10. Cutting does not ask whether the name takes targets or is there at
// all.
INSTANTIATE_TEST_SUITE_P(
    Rules, CutInstructionTest,
    ::testing::Values(CutCase{"Go", "Go", {}, {}}, CutCase{"Can(09,03)", "Can", 9, 3},
                      CutCase{"Can(9,3)", "Can", 9, 3},
                      CutCase{"Can(09,03", "Can", 9, 0},  // the last character goes, whatever
                      CutCase{"Go(1,2)", "Go", 1, 2}, CutCase{"Can(-1,-1)", "Can", -1, -1},
                      CutCase{"Rnd( 5,$A)", "Rnd", 5, 10}, CutCase{"(1,2)", "", 1, 2}));

// The first target is converted before the second, so "Can(x,y)" reports x. The cut is at the
// first comma, which leaves "2,3" as the second target of "Can(1,2,3)". In "Can(09,03) " the
// dropped last character is the blank, so the parenthesis stays and spoils the number.
TEST(CutInstructionFailureTest, NamesTheFirstArgumentThatIsNoInteger) {
    struct Bad {
        std::string text;
        std::string failing;
    };
    for (const Bad& bad :
         {Bad{"Can(09)", ""}, Bad{"Go()", ""}, Bad{"Can(09,03) ", "03)"}, Bad{"Can(x,3)", "x"},
          Bad{"Can(x,y)", "x"}, Bad{"Can(1,y)", "y"}, Bad{"Can(1,2,3)", "2,3"}}) {
        // The message is compared as well as the type, hence the catch. FAIL returns from the
        // test, so the cases after an accepted text are not tried.
        try {
            CutInstruction(bad.text);
            FAIL() << bad.text << " was accepted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + bad.failing + "' is not a valid integer value") << bad.text;
        }
    }
}

TEST(NextFilledSlotTest, FindsTheNextInstructionOrHalts) {
    ProgramStore store;
    EXPECT_EQ(NextFilledSlot(store, 0), kHalted);
    store.SetSlot(5, "Go");
    store.SetSlot(99, "Go");
    EXPECT_EQ(NextFilledSlot(store, 0), 5);
    // The search includes the slot it starts from.
    EXPECT_EQ(NextFilledSlot(store, 5), 5);
    EXPECT_EQ(NextFilledSlot(store, 6), 99);
    store.SetSlot(99, "");
    // Slot 5 is still filled but lies behind the start: the search does not wrap round.
    EXPECT_EQ(NextFilledSlot(store, 6), kHalted);
}

// Each instruction in slot 5, with a step interval of 70 to tell it from 1 ms.
struct InstructionCase {
    std::string text;
    int heading;   // the robot stands at (4, 4) on an open board, or at (4, 0) when blocked
    bool blocked;  // facing the frame
    bool cleaned;  // its cell marked before the step
    int coin;      // the next draw
    // The counter after the step, which is 6 for an instruction in slot 5 that does not jump.
    int next;
    // 70 where the step waits for the interval, 1 where the instruction only marks a cell or
    // chooses a target.
    unsigned period;
};

std::ostream& operator<<(std::ostream& out, const InstructionCase& c) {
    return out << "'" << c.text << "'" << (c.blocked ? " blocked" : "")
               << (c.cleaned ? " on a marked cell" : "");
}

// ProgramTest already brings the gtest test base, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class InstructionTest : public ProgramTest,
                        public ::testing::WithParamInterface<InstructionCase> {};

TEST_P(InstructionTest, GivesTheNextCounterAndPeriod) {
    const InstructionCase c = GetParam();
    // Heading 0 leads towards lower rows, so in row 0 the frame is directly ahead.
    PlaceAt(4, c.blocked ? 0 : 4, c.heading);
    if (c.cleaned)
        board.CleanCell();
    program.StepInterval = 70;
    program.Store.SetSlot(5, c.text);
    random.Push({c.coin});
    EXPECT_EQ(Step(5), c.next);
    EXPECT_EQ(lastStep.Period, c.period);
    EXPECT_FALSE(board.GameOver());
}

// Conditionals take the first target when their condition holds: Can(09,03) gives 9 on a free way
// and 3 when blocked. For Rnd a draw of 0 gives the first target and 32767 the second. Names are
// case sensitive, and an unknown one such as Jump goes on to slot 6 after a full interval. A
// target of -1 is valid and halts.
INSTANTIATE_TEST_SUITE_P(
    Table, InstructionTest,
    ::testing::Values(InstructionCase{"Go", 0, false, false, 0, 6, 70},
                      InstructionCase{"Turn", 0, false, false, 0, 6, 70},
                      InstructionCase{"Left", 0, false, false, 0, 6, 70},
                      InstructionCase{"Right", 0, false, false, 0, 6, 70},
                      InstructionCase{"Clean", 0, false, false, 0, 6, 1},
                      InstructionCase{"Reset", 0, false, true, 0, 6, 1},
                      InstructionCase{"Add", 0, false, false, 0, 6, 1},
                      InstructionCase{"Can(09,03)", 0, false, false, 0, 9, 1},
                      InstructionCase{"Can(09,03)", 0, true, false, 0, 3, 1},
                      InstructionCase{"CanGo(4,7)", 0, false, false, 0, 4, 70},
                      InstructionCase{"CanGo(4,7)", 0, true, false, 0, 7, 70},
                      InstructionCase{"Been(03,01)", 0, false, true, 0, 3, 1},
                      InstructionCase{"Been(03,01)", 0, false, false, 0, 1, 1},
                      InstructionCase{"Rnd(06,04)", 0, false, false, 0, 6, 1},
                      InstructionCase{"Rnd(06,04)", 0, false, false, 32767, 4, 1},
                      InstructionCase{"Done(-1,02)", 0, false, false, 0, 2, 1},
                      InstructionCase{"Go(1,2)", 0, false, false, 0, 6, 70},
                      InstructionCase{"Go ", 0, false, false, 0, 6, 70},
                      InstructionCase{"go", 0, false, false, 0, 6, 70},
                      InstructionCase{"Jump", 0, false, false, 0, 6, 70},
                      InstructionCase{"Can(-1,-1)", 0, false, false, 0, -1, 1}));

TEST_F(ProgramTest, InstructionsReachTheirRobotOperations) {
    PlaceAt(4, 4, 0);
    // Every call overwrites slot 0 and steps from there, so the counter that Step returns plays no
    // part. The name hides the fixture's run within this test.
    const auto run = [&](const std::string& text) {
        program.Store.SetSlot(0, text);
        Step(0);
    };
    run("Go");
    EXPECT_EQ(robot().Row, 3);
    run("Turn");
    EXPECT_EQ(robot().Heading, 3);
    run("Left");
    EXPECT_EQ(robot().Heading, 2);
    run("Right");
    EXPECT_EQ(robot().Heading, 3);
    // Targets on an instruction that takes none are ignored. Heading 3 leads towards lower
    // columns, so the robot goes from column 4 to 3.
    run("Go(1,2)");
    EXPECT_EQ(robot().Col, 3);
    run("Clean");
    EXPECT_TRUE(board.IsCellClean());
    run("Reset");
    EXPECT_FALSE(board.IsCellClean());
    // Reset has just unmarked the cell, so the mark seen next comes from Add.
    run("Add");
    EXPECT_TRUE(board.IsCellClean());
    // CanGo moves the robot as well as choosing a target, unlike Can.
    run("CanGo(1,2)");
    EXPECT_EQ(robot().Col, 2);
    run("Jump");
    EXPECT_EQ(robot().Col, 2);
    EXPECT_EQ(robot().Heading, 3);
}

// Done stays in slot 0 and each move goes through slot 1, so the question can be put after every
// move. The eight moves of the loop mark three of the four cells and end on the fourth, which only
// the last Clean marks.
TEST_F(ProgramTest, AllCellsCleanMakesDoneJumpToItsFirstTarget) {
    PlaceAt(0, 0, 1, 2, 2);
    program.Store.SetSlot(0, "Done(-1,02)");
    for (const auto& move : {"Clean", "Go", "Right", "Clean", "Go", "Right", "Clean", "Go"}) {
        program.Store.SetSlot(1, move);
        Step(1);
        EXPECT_EQ(Step(0), 2);
    }
    program.Store.SetSlot(1, "Clean");
    Step(1);
    EXPECT_EQ(Step(0), -1);
}

// A tick either runs a filled slot or moves the counter over empty ones, never both. The second
// tick therefore goes from 1 to 5 without moving the robot, and the fourth finds nothing from 6 on
// and halts.
TEST_F(ProgramTest, GoInSlotsZeroAndFiveRunsInFourTicks) {
    Load({"00Go", "05Go"});
    run.Tick();
    EXPECT_EQ(program.ProgramCounter, 1);
    EXPECT_EQ(robot().Row, 3);
    run.Tick();
    EXPECT_EQ(program.ProgramCounter, 5);
    EXPECT_EQ(robot().Row, 3);
    run.Tick();
    EXPECT_EQ(program.ProgramCounter, 6);
    EXPECT_EQ(robot().Row, 2);
    run.Tick();
    EXPECT_EQ(program.ProgramCounter, -1);
    EXPECT_EQ(robot().Row, 2);
}

TEST_F(ProgramTest, SkippingEmptySlotsKeepsThePeriodOfTheStepBefore) {
    Load({"00Clean", "03Clean", "04Go", "06Go"});
    run.Tick();
    EXPECT_EQ(timer.Interval(), 1u);
    run.Tick();  // slots 1 and 2 skipped in one tick
    EXPECT_EQ(program.ProgramCounter, 3);
    EXPECT_EQ(timer.Interval(), 1u);
    // Runs the Clean in slot 3, which leaves the counter at 4.
    run.Tick();
    run.Tick();  // the Go in slot 4
    EXPECT_EQ(timer.Interval(), 50u);
    run.Tick();  // slot 5 skipped
    EXPECT_EQ(program.ProgramCounter, 6);
    EXPECT_EQ(timer.Interval(), 50u);
}

TEST_F(ProgramTest, EndOfTheStoreHalts) {
    PlaceAt(4, 4, 0);
    program.Store.SetSlot(98, "Go");
    // The step gives 99 although that slot is empty; the halt comes with the next step.
    EXPECT_EQ(Step(98), 99);
    EXPECT_EQ(Step(99), -1);
    program.Store.SetSlot(99, "Turn");  // an instruction in the last slot that does not jump
    EXPECT_EQ(Step(99), -1);
    program.Store.SetSlot(99, "Rnd(99,99)");
    // Only going on past slot 99 halts. A jump back to 99 is valid, and with two equal targets the
    // draw does not matter.
    EXPECT_EQ(Step(99), 99);
}

// A bare name is cut without an error and has no targets, so it is the step that must refuse it,
// before it draws, moves or sets a period.
TEST_F(ProgramTest, ConditionalWithoutTargetsFailsWithItsForm) {
    PlaceAt(4, 4, 0);
    program.StepInterval = 70;
    for (const std::string name : {"Can", "CanGo", "Been", "Rnd", "Done"}) {
        program.Store.SetSlot(8, name);
        const int draws = random.DrawCount();
        try {
            Step(8);
            FAIL() << name << " was accepted";
        } catch (const ProgramError& e) {
            // The slot number is padded to two digits, so slot 8 reads "Slot 08".
            EXPECT_EQ(e.what(), "Slot 08: " + name + " needs two jump targets, written as " + name +
                                    "(09,03)");
        }
        EXPECT_FALSE(lastStep.Period) << name;  // the period stays as it was
        EXPECT_EQ(random.DrawCount(), draws) << name;
        EXPECT_EQ(robot().Row, 4) << name;
    }
}

// Both targets are checked before the instruction acts, not just the one it would take: the way is
// free for CanGo(3,-2), which would choose 3, yet -2 fails it. $FFFF is read as 65535 and does not
// turn into the halting -1.
TEST_F(ProgramTest, JumpTargetsOutsideTheStoreFail) {
    PlaceAt(4, 4, 0);
    struct Bad {
        std::string text;
        std::string message;
    };
    for (const Bad& bad :
         {Bad{"Can(100,3)", "Slot 12: jump target 100 is not a slot; use 00 to 99, or -1 to halt"},
          Bad{"CanGo(3,-2)", "Slot 12: jump target -2 is not a slot; use 00 to 99, or -1 to halt"},
          Bad{"Rnd(5,$FFFF)",
              "Slot 12: jump target 65535 is not a slot; use 00 to 99, or -1 to halt"}}) {
        program.Store.SetSlot(12, bad.text);
        try {
            Step(12);
            FAIL() << bad.text << " was accepted";
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.what(), bad.message);
        }
        EXPECT_EQ(robot().Row, 4) << "CanGo must not move before failing";
    }
    EXPECT_EQ(random.DrawCount(), 3);  // no coin was flipped
}

// The counter passed in is checked too: 100 is one past the last slot.
TEST_F(ProgramTest, CounterOutsideTheStoreIsRefused) {
    PlaceAt(4, 4, 0);
    EXPECT_THROW(Step(100), ProgramError);
    EXPECT_THROW(Step(-5), ProgramError);
}

}  // namespace
}  // namespace robotsim
