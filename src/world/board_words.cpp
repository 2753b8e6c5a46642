#include "world/board_words.h"

#include <vector>
#include "runtime/translation.h"

namespace robotsim {
namespace {

// "north", "north and east", "north, east and west".
std::string Listed(const std::vector<std::string>& names) {
    // There must be at least one name, since front() is called either way; CellText comes here
    // with two or more.
    if (names.size() == 1)
        return names.front();
    std::string text = names.front();
    // Only the names between the first and the last are joined by commas: of north, east and west,
    // the loop adds east and leaves west for the "and".
    for (std::size_t k = 1; k + 1 < names.size(); ++k)
        text = Fill(Core::Tr("%1, %2"), {text, names[k]});
    return Fill(Core::Tr("%1 and %2"), {text, names.back()});
}

}  // namespace

std::string PlaceText(Cell cell) {
    return Fill(Core::Tr("column %1, row %2"),
                {std::to_string(cell.Col), std::to_string(cell.Row)});
}

std::string FacingText(Heading heading) {
    return Fill(Core::Tr("facing %1"), {HeadingWord(heading)});
}

std::string HeadingWord(Heading heading) {
    if (heading == Heading::North())
        return Core::Tr("north");
    if (heading == Heading::East())
        return Core::Tr("east");
    if (heading == Heading::South())
        return Core::Tr("south");
    return Core::Tr("west");
}

std::string RobotStateText(const Board& board) {
    std::string text;
    const std::optional<Cell> cell = board.RobotCell();
    const std::optional<Heading> heading = board.RobotHeading();
    if (cell && heading) {
        text = Fill(Core::Tr("the robot is in %1, %2"), {PlaceText(*cell), FacingText(*heading)});
    } else if (const std::optional<CrashSite> crash = board.Crash()) {
        text = Fill(Core::Tr("the robot crashed in %1, %2"),
                    {PlaceText(crash->At), FacingText(crash->Facing)});
    } else {
        text = Core::Tr("no robot on the board");
    }
    const std::int32_t cleaned = board.MarkedCellCount();
    return Fill(Core::Tr("%1; %n cells cleaned", "%1; %n cell cleaned", cleaned), {text});
}

std::string CellText(const Board& board, Cell cell) {
    if (!board.Exists() || !board.Borders().Contains(cell))
        return {};
    std::vector<std::string> walls;
    for (const Heading side :
         {Heading::North(), Heading::East(), Heading::South(), Heading::West()}) {
        if (HasWall(board.Borders(), cell, side))
            walls.push_back(HeadingWord(side));
    }
    std::string text = walls.empty() ? Fill(Core::Tr("%1; no walls"), {PlaceText(cell)})
                       : walls.size() == 1
                           ? Fill(Core::Tr("%1; a wall %2"), {PlaceText(cell), walls[0]})
                           : Fill(Core::Tr("%1; walls %2"), {PlaceText(cell), Listed(walls)});
    const std::optional<CrashSite> crash = board.Crash();
    if (board.RobotCell() == cell)
        text = Fill(Core::Tr("%1; the robot, %2"), {text, FacingText(*board.RobotHeading())});
    else if (crash && crash->At == cell)
        text = Fill(Core::Tr("%1; the robot crashed here, %2"), {text, FacingText(crash->Facing)});
    const CellMatrix& marks = board.Robot().CleanMap;
    const bool cleaned = marks.Contains(cell) && marks.At(cell.Col, cell.Row) != 0;
    return Fill(cleaned ? Core::Tr("%1; cleaned") : Core::Tr("%1; not cleaned"), {text});
}

std::string WallEditText(const Board& board, Cell cell, Heading side, bool changed) {
    const std::string sideWord = HeadingWord(side);
    const std::string place = PlaceText(cell);
    if (!changed)
        return Fill(Core::Tr("the frame stays %1 of %2"), {sideWord, place});
    const bool wall = board.Borders().Contains(cell) && HasWall(board.Borders(), cell, side);
    return Fill(wall ? Core::Tr("wall %1 of %2 added") : Core::Tr("wall %1 of %2 taken away"),
                {sideWord, place});
}

std::string CellEditText(const Board& board, Cell cell) {
    const std::optional<Heading> heading = board.RobotHeading();
    if (board.RobotCell() != cell || !heading)
        return {};
    return Fill(Core::Tr("robot in %1, %2"), {PlaceText(cell), FacingText(*heading)});
}

}  // namespace robotsim
