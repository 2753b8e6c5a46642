#include "program/run_announcement.h"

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
    std::string text = std::to_string(s.Cols) + " by " + std::to_string(s.Rows) + " cells; ";
    const std::optional<Cell> cell = board.RobotCell();
    const std::optional<Heading> heading = board.RobotHeading();
    if (cell && heading) {
        text += "the robot is in column " + std::to_string(cell->Col) + ", row " +
                std::to_string(cell->Row) + ", facing " + std::string(heading->Name()) + "; ";
    } else {
        text += "no robot on the board; ";
    }
    const std::int32_t cleaned = board.MarkedCellCount();
    text +=
        cleaned == 1 ? std::string("1 cell cleaned") : std::to_string(cleaned) + " cells cleaned";
    return text;
}

}  // namespace robotsim
