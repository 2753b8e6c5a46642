#include "world/board_words.h"

#include <vector>

namespace robotsim {
namespace {

std::string Place(Cell cell) {
    return "column " + std::to_string(cell.Col) + ", row " + std::to_string(cell.Row);
}

std::string Facing(Heading heading) {
    return "facing " + std::string(heading.Name());
}

// "north", "north and east", "north, east and west".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0)
            text += k + 1 == names.size() ? " and " : ", ";
        text += names[k];
    }
    return text;
}

}  // namespace

std::string RobotStateText(const Board& board) {
    std::string text;
    const std::optional<Cell> cell = board.RobotCell();
    const std::optional<Heading> heading = board.RobotHeading();
    if (cell && heading) {
        text = "the robot is in " + Place(*cell) + ", " + Facing(*heading) + "; ";
    } else if (const std::optional<CrashSite> crash = board.Crash()) {
        text = "the robot crashed in " + Place(crash->At) + ", " + Facing(crash->Facing) + "; ";
    } else {
        text = "no robot on the board; ";
    }
    const std::int32_t cleaned = board.MarkedCellCount();
    return text + (cleaned == 1 ? std::string("1 cell cleaned")
                                : std::to_string(cleaned) + " cells cleaned");
}

std::string CellText(const Board& board, Cell cell) {
    if (!board.Exists() || !board.Borders().Contains(cell))
        return {};
    std::vector<std::string> walls;
    for (const Heading side :
         {Heading::North(), Heading::East(), Heading::South(), Heading::West()}) {
        if (HasWall(board.Borders(), cell, side))
            walls.emplace_back(side.Name());
    }
    std::string text = Place(cell) + "; ";
    text += walls.empty() ? std::string("no walls")
                          : (walls.size() == 1 ? "a wall " : "walls ") + Listed(walls);
    const std::optional<CrashSite> crash = board.Crash();
    if (board.RobotCell() == cell)
        text += "; the robot, " + Facing(*board.RobotHeading());
    else if (crash && crash->At == cell)
        text += "; the robot crashed here, " + Facing(crash->Facing);
    const CellMatrix& marks = board.Robot().CleanMap;
    const bool cleaned = marks.Contains(cell) && marks.At(cell.Col, cell.Row) != 0;
    return text + (cleaned ? "; cleaned" : "; not cleaned");
}

std::string WallEditText(const Board& board, Cell cell, Heading side, bool changed) {
    const std::string where = std::string(side.Name()) + " of " + Place(cell);
    if (!changed)
        return "the frame stays " + where;
    const bool wall = board.Borders().Contains(cell) && HasWall(board.Borders(), cell, side);
    return "wall " + where + (wall ? " added" : " taken away");
}

std::string CellEditText(const Board& board, Cell cell) {
    const std::optional<Heading> heading = board.RobotHeading();
    if (board.RobotCell() != cell || !heading)
        return {};
    return "robot in " + Place(cell) + ", " + Facing(*heading);
}

}  // namespace robotsim
