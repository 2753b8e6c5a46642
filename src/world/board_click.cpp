/*
 * Turns a hand edit into one Board call, checking first that the call will change something, so a
 * returned name stands for a change made. A click is first resolved by HitTest to a wall, a cell
 * or nothing, and then takes the same path as a direct edit.
 */
#include "world/board_click.h"

#include "runtime/translation.h"
#include "view/board_hit.h"

namespace robotsim {

std::optional<std::string> EditWall(Board& board, Cell cell, Heading side) {
    if (!board.Borders().Contains(cell) || !board.Borders().Contains(cell.Neighbour(side)))
        return std::nullopt;
    board.ToggleWall(cell, side);
    return Core::Tr("Wall");
}

std::optional<std::string> EditCell(Board& board, Cell cell) {
    if (!board.Borders().Contains(cell))
        return std::nullopt;
    // After a crash RobotCell() is empty and equals no cell, so the click places the robot.
    if (board.RobotCell() == cell) {
        board.TurnRobotRight();
        return Core::Tr("Turn the robot");
    }
    board.PlaceRobotAt(cell);
    return Core::Tr("Place the robot");
}

std::optional<std::string> ClickBoard(Board& board, int x, int y, int reach) {
    const BoardSettings& s = board.Settings();
    const BoardHit hit = HitTest(board.Style(), s.Cols, s.Rows, x, y, reach);
    switch (hit.What) {
        case BoardHit::Kind::WallPlace:
            return EditWall(board, hit.Where, hit.Side);
        case BoardHit::Kind::CellInside:
            return EditCell(board, hit.Where);
        case BoardHit::Kind::Nothing:
            break;
    }
    return std::nullopt;
}

}  // namespace robotsim
