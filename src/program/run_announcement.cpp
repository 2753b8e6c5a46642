#include "program/run_announcement.h"

#include "world/board_words.h"

namespace robotsim {
namespace {

std::string SlotText(int slot) {
    std::string text = std::to_string(slot);
    return text.size() < 2 ? "0" + text : text;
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

std::string BoardDescriptionText(const Board& board) {
    if (!board.Exists())
        return "No board";
    const BoardSettings& s = board.Settings();
    return std::to_string(s.Cols) + " by " + std::to_string(s.Rows) + " cells; " +
           RobotStateText(board);
}

}  // namespace robotsim
