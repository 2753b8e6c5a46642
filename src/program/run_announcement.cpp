/*
 * Puts the run and the board into translated sentences for announcements. The short
 * RunAnnouncement covers the run's state alone, and its overload with a board adds the robot's
 * position after a crash. StepText describes a single step, and the stepped variants join such a
 * description to the paused announcement. Everything is built from the arguments on each call;
 * nothing is kept between calls.
 */
#include "program/run_announcement.h"

#include "program/sensed_test.h"
#include "runtime/translation.h"
#include "world/board_words.h"

namespace robotsim {
namespace {

// Pads to the two digits that program lines use: 5 gives "05", while 12 stays "12".
std::string SlotText(int slot) {
    std::string text = std::to_string(slot);
    return text.size() < 2 ? "0" + text : text;
}

// Changes only a first letter from a to z, so an empty text or one that starts with another
// character comes back as it was.
std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::optional<std::string> RunAnnouncement(RunState state, std::optional<int> nextSlot) {
    switch (state) {
        case RunState::Running:
            return Core::Tr("Running");
        case RunState::Paused:
            return nextSlot ? Fill(Core::Tr("Paused at slot %1"), {SlotText(*nextSlot)})
                            : Core::Tr("Paused");
        case RunState::Halted:
            return Core::Tr("The program halted");
        case RunState::Crashed:
            return Core::Tr("Game Over!");
        case RunState::Failed:
            return nextSlot
                       ? Fill(Core::Tr("Stopped by an error in slot %1"), {SlotText(*nextSlot)})
                       : Core::Tr("Stopped by an error");
        case RunState::Idle:
            // An idle run has nothing to announce, so the caller gets an empty optional.
            break;
    }
    return std::nullopt;
}

std::optional<std::string> RunAnnouncement(RunState state, std::optional<int> nextSlot,
                                           const Board& board) {
    std::optional<std::string> said = RunAnnouncement(state, nextSlot);
    // The dereference relies on the overload above returning a text for Crashed.
    if (state == RunState::Crashed && board.Crash())
        *said += " " + Capitalised(RobotStateText(board));
    return said;
}

std::string StepText(const StepResult& step, const ProgramStore& store, const Board& board,
                     std::int64_t steps) {
    const std::string number = std::to_string(steps);
    // A step whose slot lies outside the store has no instruction to quote, so only its number is
    // told. Past this check the slot can be used to read the store.
    if (!ProgramStore::IsSlot(step.Slot))
        return Fill(Core::Tr("Step %1"), {number});
    const std::string slot = SlotText(step.Slot);
    if (!step.Executed) {
        // Nothing was executed but the run moved to another slot: with Slot 3 and Next 6 the text
        // says there was no instruction from slot 03 and goes on to slot 06. Otherwise only step
        // and slot are named.
        if (step.End == StepEnd::WentOn && ProgramStore::IsSlot(step.Next) &&
            step.Next != step.Slot) {
            return Fill(Core::Tr("Step %1: no instruction from slot %2, on to slot %3"),
                        {number, slot, SlotText(step.Next)});
        }
        return Fill(Core::Tr("Step %1, slot %2"), {number, slot});
    }
    // A test is told by what it found; other instructions fall through to the robot's state after
    // them.
    if (const std::optional<std::string> test = SensedTestText(store, step))
        return Fill(Core::Tr("Step %1, slot %2: %3"), {number, slot, *test});
    return Fill(Core::Tr("Step %1, slot %2, %3: %4"),
                {number, slot, store.Slot(step.Slot), RobotStateText(board)});
}

std::optional<std::string> SteppedAnnouncement(const StepResult& step, const ProgramStore& store,
                                               const Board& board, std::int64_t steps,
                                               RunState state, std::optional<int> nextSlot) {
    // StepOnce leaves the run paused when the step went on, so any other state is announced
    // without the step's details.
    if (state != RunState::Paused)
        return RunAnnouncement(state, nextSlot, board);
    // Paused yields a text with or without a next slot, which is why the optional is dereferenced
    // unchecked.
    return StepText(step, store, board, steps) + ". " + *RunAnnouncement(state, nextSlot);
}

std::string SteppedBackAnnouncement(const Board& board, std::int64_t steps,
                                    std::optional<int> nextSlot) {
    return Fill(Core::Tr("Back at step %1: %2. %3"),
                {std::to_string(steps), RobotStateText(board),
                 *RunAnnouncement(RunState::Paused, nextSlot)});
}

std::string RobotReport(const Board& board, std::optional<int> nextSlot) {
    std::string text = Capitalised(RobotStateText(board));
    if (nextSlot)
        text = Fill(Core::Tr("%1; slot %2 runs next"), {text, SlotText(*nextSlot)});
    return text;
}

std::string BoardDescriptionText(const Board& board) {
    if (!board.Exists())
        return Core::Tr("No board");
    const BoardSettings& s = board.Settings();
    return Fill(Core::Tr("%1 by %2 cells; %3"),
                {std::to_string(s.Cols), std::to_string(s.Rows), RobotStateText(board)});
}

}  // namespace robotsim
