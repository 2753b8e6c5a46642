// What the checker says holds when the programs run: on random programs and boards, a line it
// says does nothing never moves, turns or jumps; a slot it says no path comes to never runs;
// and a loop it says nothing can leave is ended as an endless loop wherever it is reached.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/board_run.h"
#include "program/program_check.h"
#include "program/program_text.h"
#include "runtime/text_lines.h"

namespace robotsim {
namespace {

// Draws 1 to 10 lines over 12 slots, so slots are left empty, named twice or jumped to without an
// instruction. Misspelt names such as Trun and Clena give the checker unknown names to find.
std::string RandomProgram(std::mt19937& random) {
    static const std::vector<std::string> kPlain{"Go",    "Turn", "Left", "Right", "Clean",
                                                 "Reset", "Trun", "go",   "Clena"};
    static const std::vector<std::string> kTests{"Can", "CanGo", "Been", "Done", "Rnd"};
    std::ostringstream text;
    const int lines = 1 + static_cast<int>(random() % 10);
    const auto slot = [&] { return static_cast<int>(random() % 12); };
    for (int i = 0; i < lines; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", slot());
        text << number;
        if (random() % 2 == 0) {
            text << kPlain[random() % kPlain.size()];
        } else {
            std::string name = kTests[random() % kTests.size()];
            // Keeps one Rnd in four, since a coin flip moves the random source on and a run that
            // keeps flipping never comes back to an earlier state.
            if (name == "Rnd" && random() % 4 != 0)
                name = "Can";
            // One target in eight is -1, the end of the run.
            const int first = random() % 8 == 0 ? -1 : slot();
            const int second = random() % 8 == 0 ? -1 : slot();
            text << name << '(' << first << ',' << second << ')';
        }
        text << '\n';
    }
    return text.str();
}

// The slot whose instruction the line (from 1) holds once loaded.
std::int32_t SlotOfLine(const ProgramStore& store, int line) {
    for (std::int32_t s = 0; s < ProgramStore::kSlotCount; ++s) {
        if (!store.Decoded(s).Empty && store.SourceLine(s) == line - 1)
            return s;
    }
    return -1;
}

TEST(ProgramCheckPropertyTest, WhatTheCheckerSaysHoldsWhenTheProgramsRun) {
    std::mt19937 random(24);
    int idle = 0;
    int unreached = 0;
    int loops = 0;
    for (int p = 0; p < 400 && !HasFailure(); ++p) {
        const std::string text = RandomProgram(random);
        SCOPED_TRACE(text);
        const LineList lines = LineList::FromText(text);
        ProgramStore store;
        LoadProgram(store, lines);
        std::set<std::int32_t> doesNothing;
        std::set<std::int32_t> neverRuns;
        std::set<std::int32_t> trapped;
        for (const Finding& finding : CheckProgram(lines)) {
            const std::int32_t slot = SlotOfLine(store, finding.Line);
            if (finding.Kind == FindingKind::UnknownName && slot >= 0)
                doesNothing.insert(slot);
            if (finding.Kind == FindingKind::Unreachable)
                neverRuns.insert(slot);
            if (finding.Kind == FindingKind::EndlessLoop)
                trapped.insert(slot);
        }
        // Counts programs with at least one such finding, not the findings.
        idle += !doesNothing.empty();
        unreached += !neverRuns.empty();
        loops += !trapped.empty();
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            BoardRunSettings settings;
            // Seeds 1 to 5 give 4, 5, 3, 4 and 5 columns.
            settings.Cols = 3 + static_cast<int>(seed % 3);
            settings.Rows = 3;
            settings.Borders = static_cast<int>(seed);
            // Leaves the loop finder room: a run cut off sooner would end at its step limit and
            // not as an endless loop.
            settings.MaxSteps = 20000;
            std::vector<TraceLine> trace;
            const BoardResult result = RunOnBoard(
                store, settings, seed, [&](const TraceLine& line) { trace.push_back(line); });
            bool reachedLoop = false;
            for (std::size_t i = 0; i < trace.size(); ++i) {
                const TraceLine& step = trace[i];
                EXPECT_FALSE(neverRuns.contains(step.Slot)) << "slot " << step.Slot;
                reachedLoop = reachedLoop || trapped.contains(step.Slot);
                // A trace line holds the robot as the step left it, so doing nothing shows as no
                // change from the line before, which the first step lacks.
                if (doesNothing.contains(step.Slot) && i > 0) {
                    const TraceLine& before = trace[i - 1];
                    EXPECT_EQ(step.Col, before.Col);
                    EXPECT_EQ(step.Row, before.Row);
                    EXPECT_EQ(step.Heading, before.Heading);
                    // An idle slot goes on to the next one, 4 to 5 for example, and the last slot
                    // runs off the end, which is -1.
                    EXPECT_EQ(step.Next,
                              step.Slot + 1 < ProgramStore::kSlotCount ? step.Slot + 1 : -1);
                }
            }
            // Entering a trapped slot once is enough: the run may then neither halt, crash nor
            // reach its limit.
            if (reachedLoop) {
                EXPECT_EQ(RunEndName(result.Outcome), RunEndName(RunEnd::EndlessLoop)) << seed;
            }
        }
    }
    // Without these the test could pass on programs that gave the checker nothing to say.
    EXPECT_GT(idle, 50);
    EXPECT_GT(unreached, 50);
    EXPECT_GT(loops, 20);
}

}  // namespace
}  // namespace robotsim
