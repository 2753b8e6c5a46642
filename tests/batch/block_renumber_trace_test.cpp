// Inserting or deleting a block keeps the run: on every board, the renumbered program runs the
// same steps as the original, slot for renamed slot, and leaves the same board. The edits
// are ones the run cannot see: a line inserted after a test (which never goes on to the next
// slot by itself), and a line deleted that the run never came to on that board. Any jump
// that does not follow its slot leads the run elsewhere, and the runs part.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "batch/board_run.h"
#include "program/program_blocks.h"
#include "program/program_flow.h"
#include "program/program_text.h"
#include "runtime/text_lines.h"
#include "support/program_texts.h"

namespace robotsim {
namespace {

constexpr std::uint32_t kBoards = 20;

using SlotMap = std::function<std::int32_t(std::int32_t)>;

ProgramStore Loaded(const std::string& text) {
    ProgramStore store;
    LoadProgram(store, LineList::FromText(text));
    return store;
}

BoardRunSettings BoardSettings(std::uint32_t board) {
    BoardRunSettings settings;
    settings.Cols = 2 + static_cast<std::int32_t>(board % 6);
    settings.Rows = 2 + static_cast<std::int32_t>(board % 5);
    settings.Borders = static_cast<std::int32_t>(board % 8);
    settings.MaxSteps = 400;
    settings.KeepEndBoard = true;
    settings.KeepTally = true;
    return settings;
}

// An error names the slot that failed ("Slot 05: ..."), by its new number after the edit.
std::string Renamed(std::string message, const SlotMap& map) {
    const std::size_t at = message.find("Slot ");
    if (at != std::string::npos && at + 7 <= message.size()) {
        const std::int32_t slot = std::stoi(message.substr(at + 5, 2));
        message.replace(at + 5, 2, SlotNumber(map(slot)));
    }
    return message;
}

void ExpectSameRun(const BoardResult& before, const BoardResult& after, const SlotMap& map) {
    EXPECT_EQ(RunEndName(after.Outcome), RunEndName(before.Outcome));
    EXPECT_EQ(after.Message, Renamed(before.Message, map));
    EXPECT_EQ(after.Steps, before.Steps);
    EXPECT_EQ(after.SimulatedMs, before.SimulatedMs);
    EXPECT_EQ(after.Marked, before.Marked);
    EXPECT_EQ(after.StepsToClean, before.StepsToClean);
    EXPECT_EQ(after.LoopStart, before.LoopStart);
    EXPECT_EQ(after.LoopLength, before.LoopLength);
    EXPECT_EQ(after.EndBoard, before.EndBoard);
    EXPECT_EQ(after.Tally->Visits, before.Tally->Visits);
    for (std::int32_t s = 0; s < ProgramStore::kSlotCount; ++s) {
        if (before.Tally->SlotRuns[static_cast<std::size_t>(s)] > 0) {
            EXPECT_EQ(after.Tally->SlotRuns[static_cast<std::size_t>(map(s))],
                      before.Tally->SlotRuns[static_cast<std::size_t>(s)])
                << s;
        }
    }
}

std::vector<TraceLine> TraceOf(const ProgramStore& program, std::uint32_t board) {
    std::vector<TraceLine> lines;
    RunOnBoard(program, BoardSettings(board), board,
               [&lines](const TraceLine& line) { lines.push_back(line); });
    return lines;
}

void ExpectSameTrace(const ProgramStore& before, const ProgramStore& after, std::uint32_t board,
                     const SlotMap& map) {
    const std::vector<TraceLine> a = TraceOf(before, board);
    const std::vector<TraceLine> b = TraceOf(after, board);
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i].Slot, map(a[i].Slot)) << i;
        EXPECT_EQ(b[i].Next, ProgramStore::IsSlot(a[i].Next) ? map(a[i].Next) : a[i].Next) << i;
        EXPECT_EQ(b[i].Instruction.substr(0, b[i].Instruction.find('(')),
                  a[i].Instruction.substr(0, a[i].Instruction.find('(')))
            << i;
        EXPECT_EQ(std::tie(b[i].Step, b[i].Col, b[i].Row, b[i].Heading, b[i].Period),
                  std::tie(a[i].Step, a[i].Col, a[i].Row, a[i].Heading, a[i].Period))
            << i;
    }
}

// Whether a line in slot `slot` can never run: the filled slot before it is a test, which
// always jumps, and no jump leads into the empty slots between, from which the run would go
// on down to it. (No jump can name the new slot itself: every target at or past it moved.)
bool NeverReached(const ProgramStore& store, std::int32_t slot) {
    std::int32_t before = slot - 1;
    while (before >= 0 && store.Decoded(before).Empty)
        --before;
    if (before < 0)
        return false;
    const DecodedInstruction& test = store.Decoded(before);
    if (!test.Kind || !test.Kind->Conditional || test.Error)
        return false;
    for (std::int32_t s = 0; s < ProgramStore::kSlotCount; ++s) {
        const DecodedInstruction& d = store.Decoded(s);
        if (!d.Kind || !d.Kind->Conditional || d.Error)
            continue;
        for (const std::int32_t target : {d.First, d.Second}) {
            if (target > before && target < slot)
                return false;
        }
    }
    return true;
}

// Inserts a random instruction at a random place; counts it when the run cannot reach it.
bool CheckInsert(std::mt19937& random, const std::string& text, const ProgramStore& before,
                 bool traces) {
    const auto set = InstructionSet();
    const InstructionKind& kind = set[random() % set.size()];
    const std::size_t at = random() % (BlocksOfText(text).Blocks.size() + 1);
    const BlockEdit edit = InsertBlock(text, at, kind, static_cast<std::int32_t>(random() % 18) - 1,
                                       static_cast<std::int32_t>(random() % 18) - 1);
    if (edit.Refusal)
        return false;
    const std::int32_t slot = *BlocksOfText(edit.Text).Blocks[at].Slot;
    if (!NeverReached(before, slot))
        return false;
    SCOPED_TRACE("insert: " + edit.Text);
    const ProgramStore after = Loaded(edit.Text);
    const SlotMap map = [slot](std::int32_t s) { return s >= slot ? s + 1 : s; };
    for (std::uint32_t board = 1; board <= kBoards; ++board) {
        ExpectSameRun(RunOnBoard(before, BoardSettings(board), board),
                      RunOnBoard(after, BoardSettings(board), board), map);
        if (traces)
            ExpectSameTrace(before, after, board, map);
    }
    return true;
}

// Deletes a random line that alone fills its slot; compares the runs on the boards where the
// original never ran that slot. Gives the number of boards compared.
int CheckDelete(std::mt19937& random, const std::string& text, const ProgramStore& before) {
    const ProgramBlocks blocks = BlocksOfText(text);
    const std::size_t at = random() % blocks.Blocks.size();
    const std::optional<std::int32_t> slot = blocks.Blocks[at].Slot;
    if (!slot || std::count_if(blocks.Blocks.begin(), blocks.Blocks.end(),
                               [&](const auto& b) { return b.Slot == slot; }) != 1) {
        return 0;
    }
    const BlockEdit edit = DeleteBlock(text, at);
    SCOPED_TRACE("delete: " + edit.Text);
    const ProgramStore after = Loaded(edit.Text);
    const SlotMap map = [d = *slot](std::int32_t s) { return s > d ? s - 1 : s; };
    int compared = 0;
    for (std::uint32_t board = 1; board <= kBoards; ++board) {
        const BoardResult run = RunOnBoard(before, BoardSettings(board), board);
        if (run.Tally->SlotRuns[static_cast<std::size_t>(*slot)] > 0)
            continue;
        ExpectSameRun(run, RunOnBoard(after, BoardSettings(board), board), map);
        ++compared;
    }
    return compared;
}

TEST(BlockRenumberTraceTest, InsertingAndDeletingKeepTheRunOnEveryBoard) {
    constexpr int kPrograms = 10000;
    std::mt19937 random(1949);
    int inserted = 0;
    int deletedBoards = 0;
    for (int tries = 0; inserted < kPrograms && tries < 20 * kPrograms && !HasFailure(); ++tries) {
        const std::string text = PlausibleProgram(random, false);
        SCOPED_TRACE(text);
        const ProgramStore before = Loaded(text);
        inserted += CheckInsert(random, text, before, inserted < 200) ? 1 : 0;
        deletedBoards += CheckDelete(random, text, before);
    }
    EXPECT_EQ(inserted, kPrograms);
    EXPECT_GT(deletedBoards, kPrograms * 5);
}

}  // namespace
}  // namespace robotsim
