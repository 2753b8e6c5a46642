#include "program/run_announcement.h"

#include "program/sensed_test.h"
#include "world/board_words.h"

namespace robotsim {
namespace {

std::string SlotText(int slot) {
    std::string text = std::to_string(slot);
    return text.size() < 2 ? "0" + text : text;
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::optional<std::string> RunAnnouncement(RunState state, std::optional<int> nextSlot) {
    switch (state) {
        case RunState::Running:
            return "Running";
        case RunState::Paused:
            return nextSlot ? "Paused at slot " + SlotText(*nextSlot) : "Paused";
        case RunState::Halted:
            return "The program halted";
        case RunState::Crashed:
            return "Game Over!";
        case RunState::Failed:
            return nextSlot ? "Stopped by an error in slot " + SlotText(*nextSlot)
                            : "Stopped by an error";
        case RunState::Idle:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> RunAnnouncement(RunState state, std::optional<int> nextSlot,
                                           const Board& board) {
    std::optional<std::string> said = RunAnnouncement(state, nextSlot);
    if (state == RunState::Crashed && board.Crash())
        *said += " " + Capitalised(RobotStateText(board));
    return said;
}

std::string StepText(const StepResult& step, const ProgramStore& store, const Board& board,
                     std::int64_t steps) {
    const std::string number = "Step " + std::to_string(steps);
    if (!ProgramStore::IsSlot(step.Slot))
        return number;
    const std::string slot = "slot " + SlotText(step.Slot);
    if (!step.Executed) {
        if (step.End == StepEnd::WentOn && ProgramStore::IsSlot(step.Next) &&
            step.Next != step.Slot)
            return number + ": no instruction from " + slot + ", on to slot " + SlotText(step.Next);
        return number + ", " + slot;
    }
    if (const std::optional<std::string> test = SensedTestText(store, step))
        return number + ", " + slot + ": " + *test;
    return number + ", " + slot + ", " + store.Slot(step.Slot) + ": " + RobotStateText(board);
}

std::optional<std::string> SteppedAnnouncement(const StepResult& step, const ProgramStore& store,
                                               const Board& board, std::int64_t steps,
                                               RunState state, std::optional<int> nextSlot) {
    if (state != RunState::Paused)
        return RunAnnouncement(state, nextSlot, board);
    return StepText(step, store, board, steps) + ". " + *RunAnnouncement(state, nextSlot);
}

std::string SteppedBackAnnouncement(const Board& board, std::int64_t steps,
                                    std::optional<int> nextSlot) {
    return "Back at step " + std::to_string(steps) + ": " + RobotStateText(board) + ". " +
           *RunAnnouncement(RunState::Paused, nextSlot);
}

std::string RobotReport(const Board& board, std::optional<int> nextSlot) {
    std::string text = Capitalised(RobotStateText(board));
    if (nextSlot)
        text += "; slot " + SlotText(*nextSlot) + " runs next";
    return text;
}

std::string BoardDescriptionText(const Board& board) {
    if (!board.Exists())
        return "No board";
    const BoardSettings& s = board.Settings();
    return std::to_string(s.Cols) + " by " + std::to_string(s.Rows) + " cells; " +
           RobotStateText(board);
}

}  // namespace robotsim
