// The board as a value, made again from one, and edited: each draws the whole picture anew by
// the same operations as generation, so the picture is the one a file of the board gives.
#include <algorithm>

#include "runtime/errors.h"
#include "runtime/translation.h"
#include "view/board_drawing.h"
#include "world/board.h"

namespace robotsim {
namespace {

// Whether a description's maps are those of a board: the right size, the frame whole, and
// every wall recorded on both cells it separates.
bool IsConsistent(const BoardDescription& d) {
    // The sizes are compared first because the loops below index both maps by Cols and Rows.
    if (d.Cols < kMinBoardSide || d.Rows < kMinBoardSide || d.Borders.Cols() != d.Cols ||
        d.Borders.Rows() != d.Rows || d.Marks.Cols() != d.Cols || d.Marks.Rows() != d.Rows) {
        return false;
    }
    if (d.Robot && !d.Borders.Contains(*d.Robot))
        return false;
    for (std::int32_t c = 0; c < d.Cols; ++c) {
        for (std::int32_t r = 0; r < d.Rows; ++r) {
            const std::int32_t sides = d.Borders.At(c, r);
            if (sides < 0 || sides > 15 || d.Marks.At(c, r) < 0 || d.Marks.At(c, r) > 1)
                return false;
            // Each side is compared with the neighbour's opposite side: a wall east of (0, 0)
            // needs one west of (1, 0). Where there is no neighbour, the side belongs to the frame
            // and must be set.
            for (const Heading h : Heading::All()) {
                const Cell next = Cell{c, r}.Neighbour(h);
                const bool wall = (sides & h.Side()) != 0;
                if (!d.Borders.Contains(next)) {
                    if (!wall)
                        return false;  // a gap in the frame
                } else if (wall != ((d.Borders.At(next) & h.Reversed().Side()) != 0)) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

BoardDescription Board::Describe() const {
    BoardDescription d;
    d.Cols = settings_.Cols;
    d.Rows = settings_.Rows;
    d.Borders = borderMap_;
    d.Marks = robot_.CleanMap;
    // Without a robot the heading keeps its default, North.
    d.Robot = RobotCell();
    if (const auto heading = RobotHeading())
        d.RobotHeading = *heading;
    return d;
}

void Board::SetBoard(const BoardDescription& board) {
    // Checked before anything is touched, so a refused description leaves the current board as it
    // was.
    if (!IsConsistent(board))
        throw BoardError(
            Core::Tr("The board is not one that can stand: its walls or size do not fit"));
    if (exists_)
        ReleaseMaps();
    settings_.Cols = board.Cols;
    settings_.Rows = board.Rows;
    borderMap_ = board.Borders;
    robot_.CleanMap = board.Marks;
    // A column of -1 is what GameOver() tests, so a description without a robot opens in the
    // game-over state. Clearing crash_ below then makes Crash() answer nothing instead of telling
    // of a crash on the previous board.
    robot_.Col = board.Robot ? board.Robot->Col : -1;
    robot_.Row = board.Robot ? board.Robot->Row : -1;
    robot_.Heading = board.Robot ? board.RobotHeading.Value() : -1;
    crash_.reset();
    markedCells_ = static_cast<std::int32_t>(std::count_if(board.Marks.begin(), board.Marks.end(),
                                                           [](std::int32_t m) { return m != 0; }));
    // The hash is the XOR of the marked cells' keys, which does not depend on the order of the
    // cells; a board without marks has hash 0.
    marksHash_ = 0;
    for (std::int32_t c = 0; c < board.Cols; ++c) {
        for (std::int32_t r = 0; r < board.Rows; ++r) {
            if (board.Marks.At(c, r) != 0)
                marksHash_ ^= MarkKey(c, r);
        }
    }
    ++revision_;
    // Must come before the redraw: RobotOnBoard() is false while exists_ is false, and the robot
    // would be left out of the picture.
    exists_ = true;
    RedrawPicture();
}

void Board::RedrawPicture() {
    if (!drawing_) {
        picture_.Reset(0, 0);
        return;
    }
    DrawPictureOn(picture_);
}

// Draws on the canvas it is given, not on picture_, so that PictureTraces can make a fresh picture
// for comparison without disturbing the retained one.
void Board::DrawPictureOn(Canvas& canvas) const {
    PrepareBoardPicture(canvas, style_, settings_.Cols, settings_.Rows);
    // One segment for each interior wall, from its upper or left corner.
    for (std::int32_t c = 0; c < settings_.Cols; ++c) {
        for (std::int32_t r = 0; r < settings_.Rows; ++r) {
            // An interior wall is recorded on two cells, so looking just east and south draws it
            // once. A wall between (0, 0) and (1, 0) runs from corner (1, 0) to corner (1, 1). The
            // last column and row are left out because their outer sides are the frame.
            const std::int32_t sides = borderMap_.At(c, r);
            if (c + 1 < settings_.Cols && (sides & SideEast) != 0)
                DrawBorderSegment(canvas, style_, {c + 1, r}, {c + 1, r + 1});
            if (r + 1 < settings_.Rows && (sides & SideSouth) != 0)
                DrawBorderSegment(canvas, style_, {c, r + 1}, {c + 1, r + 1});
        }
    }
    for (std::int32_t c = 0; c < settings_.Cols; ++c) {
        for (std::int32_t r = 0; r < settings_.Rows; ++r)
            PaintCell(canvas, style_, Cell{c, r}, robot_.CleanMap.At(c, r) != 0);
    }
    if (RobotOnBoard())
        DrawRobot(canvas, style_, Here(), Facing(), CleanHere());
}

PictureDifference Board::PictureTraces() const {
    if (!drawing_ || !exists_)
        return {};
    Canvas fresh;
    // The fresh drawing is the base of the difference, and SetBoard applies the traces to just
    // such a drawing.
    DrawPictureOn(fresh);
    return DifferenceOf(fresh, picture_);
}

void Board::SetBoard(const BoardDescription& board, const PictureDifference& traces) {
    // The redraw has to come first: the traces are relative to a newly drawn picture.
    SetBoard(board);
    if (drawing_)
        ApplyDifference(picture_, traces);
}

void Board::ToggleWall(Cell cell, Heading side) {
    const Cell other = cell.Neighbour(side);
    // A side on the frame has no neighbour on the map, so it is refused here.
    if (!exists_ || !borderMap_.Contains(cell) || !borderMap_.Contains(other))
        return;
    // Both records flip together; since they agreed before, they still agree afterwards, as
    // IsConsistent demands.
    borderMap_.At(cell) ^= side.Side();
    borderMap_.At(other) ^= side.Reversed().Side();
    ++revision_;
    RedrawPicture();
}

void Board::PlaceRobotAt(Cell cell) {
    if (!exists_ || !borderMap_.Contains(cell))
        return;
    // Taken before the robot's fields are overwritten.
    const Heading heading = RobotHeading().value_or(Heading::North());
    robot_.Col = cell.Col;
    robot_.Row = cell.Row;
    robot_.Heading = heading.Value();
    crash_.reset();
    ++revision_;
    RedrawPicture();
}

void Board::TurnRobotRight() {
    if (!RobotOnBoard())
        return;
    robot_.Heading = Facing().TurnedRight().Value();
    ++revision_;
    RedrawPicture();
}

}  // namespace robotsim
