// The run session on a fake timer: the breakpoint rule (a going run stops right before a line
// with a breakpoint, once), the loop watch and its sentence, the running and failing lines,
// and the run details, as every front end gets them.
#include "program/run_session.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "support/fakes.h"

namespace robotsim {
namespace {

using testing::FakeTimer;
using testing::ScriptedRandom;

class LineSet final : public Breakpoints {
  public:
    bool HasBreakpoint(int line) const override { return lines.count(line) != 0; }
    std::set<int> lines;
};

// A 15 x 9 board without walls, the robot at (4, 4) facing North, and a session on it.
struct Session {
    Session() {
        random.Push({4, 4, 0});
        board.GenerateBoard(15, 9, 0);
        session.SetBreakpoints(&breakpoints);
    }
    ScriptedRandom random;
    FakeTimer timer;
    Board board{random};
    ProgramState program;
    LineSet breakpoints;
    RunSession session{program, board, timer, nullptr};
};

// What a front end does, one letter an action: s Start, t a tick, p Step, b Step back,
// r Resume (Pause and Resume), x Reset.
void Act(Session& s, const LineList& lines, char action) {
    switch (action) {
        case 's':
            s.session.Start(lines);
            break;
        case 't':
            s.session.Tick();
            break;
        case 'p':
            s.session.Step(lines);
            break;
        case 'b':
            s.session.StepBack();
            break;
        case 'r':
            s.session.TogglePause();
            break;
        case 'x':
            s.session.Reset();
            break;
    }
}

struct BreakpointCase {
    const char* Name;
    const char* Program;
    std::set<int> Breakpoints;
    const char* Actions;
    RunState State;
    std::int64_t Steps;
    std::optional<int> RunningLine;
};

// Four turns and a test that jumps back to the first: lines 0 to 4, one step each.
const char* const kLoop = "00Turn\n01Turn\n02Turn\n03Turn\n04Can(00,00)\n";

const BreakpointCase kBreakpointCases[] = {
    {"the tick that would run the line pauses instead", kLoop, {2}, "sttt", RunState::Paused, 2, 2},
    {"more ticks while paused do nothing", kLoop, {2}, "stttttt", RunState::Paused, 2, 2},
    {"resuming runs the line, once", kLoop, {2}, "stttrt", RunState::Running, 3, 3},
    {"next time round it stops again", kLoop, {2}, "stttrtttttt", RunState::Paused, 7, 2},
    {"a step runs the line", kLoop, {2}, "stttp", RunState::Paused, 3, 3},
    {"a step from no run stops before a first line with one",
     kLoop,
     {0},
     "p",
     RunState::Paused,
     0,
     0},
    {"and the next step runs it", kLoop, {0}, "pp", RunState::Paused, 1, 1},
    {"a step from no run runs a first line without one", kLoop, {3}, "p", RunState::Paused, 1, 1},
    {"stepping back leaves the run before the line it undid",
     kLoop,
     {2},
     "stttrtb",
     RunState::Paused,
     2,
     2},
    {"and going on from there runs it", kLoop, {2}, "stttrtbrt", RunState::Running, 3, 3},
    {"a line without a breakpoint runs on", kLoop, {}, "stttttt", RunState::Running, 6, 1},
    {"empty slots before the line do not pass it",
     "00Turn\n05Turn\n",
     {1},
     "stt",
     RunState::Paused,
     1,
     1},
    {"a start forgets where the last run stopped", kLoop, {0}, "pst", RunState::Paused, 0, 0},
};

TEST(RunSessionTest, ABreakpointStopsAGoingRunBeforeItsLineOnce) {
    for (const BreakpointCase& c : kBreakpointCases) {
        Session s;
        s.breakpoints.lines = c.Breakpoints;
        const LineList lines = LineList::FromText(c.Program);
        for (const char* a = c.Actions; *a; ++a)
            Act(s, lines, *a);
        EXPECT_EQ(s.session.State(), c.State) << c.Name;
        EXPECT_EQ(s.session.Control().StepsRun(), c.Steps) << c.Name;
        EXPECT_EQ(s.session.RunningLine(), c.RunningLine) << c.Name;
    }
}

TEST(RunSessionTest, ARunBackAtAStateItWasInIsNamedOnceAndForgottenOnAChange) {
    Session s;
    const LineList lines = LineList::FromText(kLoop);
    s.session.Start(lines);
    for (int i = 0; i < 40 && !s.session.Loop(); ++i)
        s.session.Tick();
    ASSERT_TRUE(s.session.Loop());
    EXPECT_EQ(s.session.Loop()->Length, 5);  // four turns and the test bring it back
    EXPECT_EQ(s.session.Details().LoopNotice,
              "Since step " + std::to_string(s.session.Loop()->Start) +
                  " this run repeats itself every 5 steps: it will never finish");
    // A new start watches anew.
    s.session.Start(lines);
    s.session.Tick();
    EXPECT_FALSE(s.session.Loop());

    // A coin flip moves the random source on for good: such a run never repeats itself.
    Session coins;
    for (int i = 0; i < 200; ++i)
        coins.random.Push({i % 2});
    coins.session.Start(LineList::FromText("00Rnd(01,01)\n01Turn\n02Can(00,00)\n"));
    for (int i = 0; i < 150; ++i)
        coins.session.Tick();
    EXPECT_FALSE(coins.session.Loop());
}

TEST(RunSessionTest, LoopSentencesGroupTheirCountsAsEnglishDoes) {
    struct Case {
        FoundLoop Loop;
        const char* Notice;
        const char* Message;
    };
    const Case cases[] = {
        {{4, 1},
         "Since step 4 this run repeats itself every 1 step: it will never finish",
         "since step 4 it repeats itself every 1 step"},
        {{1204, 36},
         "Since step 1,204 this run repeats itself every 36 steps: it will never finish",
         "since step 1204 it repeats itself every 36 steps"},
        {{1234567, 1000},
         "Since step 1,234,567 this run repeats itself every 1,000 steps: it will never finish",
         "since step 1234567 it repeats itself every 1000 steps"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoopNotice(c.Loop), c.Notice);
        EXPECT_EQ(LoopMessage(c.Loop.Start, c.Loop.Length), c.Message);
    }
}

// The round's length picks the form and is written grouped like the step it starts at; Arabic
// names one and two rounds in words.
TEST(RunSessionTest, LoopSentencesTakeTheFormOfTheirLanguageForTheRoundsLength) {
    struct Case {
        const char* Code;
        FoundLoop Loop;
        const char* Notice;
    };
    const Case cases[] = {
        {"pl",
         {5, 1002},
         "Od kroku 5 ten przebieg powtarza się co 1 002 kroki: nigdy się nie skończy"},
        {"pl", {5, 12}, "Od kroku 5 ten przebieg powtarza się co 12 kroków: nigdy się nie skończy"},
        {"uk",
         {7, 21},
         "З кроку 7 цей запуск повторюється кожен 21 крок: він ніколи не закінчиться"},
        {"ar", {3, 2}, "منذ الخطوة 3 يكرر هذا التشغيل نفسه كل خطوتين: لن ينتهي أبدًا"},
        {"ar", {3, 1}, "منذ الخطوة 3 يكرر هذا التشغيل نفسه في كل خطوة: لن ينتهي أبدًا"},
        {"ar", {3, 1105}, "منذ الخطوة 3 يكرر هذا التشغيل نفسه كل 1,105 خطوات: لن ينتهي أبدًا"},
    };
    for (const Case& c : cases) {
        UseLanguage(c.Code);
        EXPECT_EQ(LoopNotice(c.Loop), c.Notice) << c.Code << " " << c.Loop.Length;
    }
    UseLanguage("ar");
    EXPECT_EQ(LoopMessage(1204, 12), "منذ الخطوة 1204 يكرر نفسه كل 12 خطوة");
    UseLanguage("en");
}

TEST(RunSessionTest, TheFailingLineIsTheLineThatCouldNotBeReadOrRunOrThatCrashed) {
    Session unreadable;
    EXPECT_THROW(unreadable.session.Start(LineList::FromText("00Turn\n1x\n")), RobotSimError);
    EXPECT_EQ(unreadable.session.FailingLine(), 1);
    EXPECT_EQ(unreadable.session.State(), RunState::Idle);

    Session failing;
    failing.session.Start(LineList::FromText("00Turn\n01Can(100,00)\n"));
    failing.session.Tick();
    const StepResult* step = failing.session.Tick();
    ASSERT_TRUE(step && step->Failed());
    EXPECT_EQ(failing.session.FailingLine(), 1);
    EXPECT_EQ(failing.session.NextSlot(), 1);  // the slot that failed, marked as failing only
    EXPECT_EQ(failing.session.RunningLine(), std::nullopt);

    // Four steps North from row 4 reach the frame; the fifth crashes.
    Session crash;
    crash.session.Start(LineList::FromText("00Clean\n01Go\n02Can(00,00)\n"));
    while (crash.session.State() == RunState::Running)
        crash.session.Tick();
    EXPECT_EQ(crash.session.State(), RunState::Crashed);
    EXPECT_EQ(crash.session.FailingLine(), 1);
    EXPECT_EQ(crash.session.RunningLine(), std::nullopt);
    // Edited text no longer matches the slots: no line is marked.
    crash.session.TextEdited();
    EXPECT_EQ(crash.session.FailingLine(), std::nullopt);
    // Stepping back goes to before the crash, which is ahead again.
    Session back;
    back.session.Start(LineList::FromText("00Clean\n01Go\n02Can(00,00)\n"));
    while (back.session.State() == RunState::Running)
        back.session.Tick();
    ASSERT_TRUE(back.session.StepBack());
    EXPECT_EQ(back.session.FailingLine(), std::nullopt);
    EXPECT_EQ(back.session.RunningLine(), 1);
}

TEST(RunSessionTest, TheDetailsAreTheRunsFiguresAndWhatItsLastTestFound) {
    Session s;
    s.session.Start(LineList::FromText("00Clean\n01Can(02,00)\n02Turn\n"));
    RunDetails details = s.session.Details();
    EXPECT_EQ(details.State, RunState::Running);
    EXPECT_EQ(details.Steps, 0);
    EXPECT_EQ(details.NextSlot, 0);
    EXPECT_EQ(details.NextInstruction, "Clean");
    EXPECT_EQ(details.StepInterval, s.program.StepInterval);
    EXPECT_EQ(details.Cells, 135);
    EXPECT_EQ(details.Reachable, 135);
    EXPECT_EQ(details.ShutOff, 0);
    EXPECT_EQ(details.LastTest, std::nullopt);
    s.session.Tick();
    s.session.Tick();
    details = s.session.Details();
    EXPECT_EQ(details.Steps, 2);
    EXPECT_EQ(details.Cleaned, 1);
    EXPECT_EQ(details.ClockMs, s.program.StepInterval + 1);  // a mark is followed after 1 ms
    EXPECT_EQ(details.LastTest, "Can: the way ahead is open, so next 02");
    EXPECT_EQ(details.Furthest, 2);
}

}  // namespace
}  // namespace robotsim
