#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "raster/canvas.h"

namespace robotsim {

// Shows the board picture unscaled from its top-left corner, one picture pixel per screen
// pixel, from the canvas's pixels a few rows at a time. It can lay a light hatch over some cells
// and outlines of the robot, painted on the screen only, never into the picture; and it tells
// where a person clicks.
//
// It takes the keyboard focus by Tab (not by a click, which edits), and then shows a cell
// cursor as its focus frame, on the screen only: the arrow keys move it, Shift and an arrow
// ask for the wall on that side of the cell, Space or Enter for the robot on the cell, as a
// click inside it does.
// The way an arrow key points on the board (Qt's key code), or nothing for another key.
std::optional<Heading> ArrowKeyHeading(int key);

// An outline of the robot on a cell, facing a way: dashed for a prediction, solid for where a
// run ended.
struct RobotOutline {
    Cell At;
    Heading Facing = Heading::North();
    bool Dashed = false;
    friend bool operator==(const RobotOutline&, const RobotOutline&) = default;
};

class BoardView final : public QWidget {
    Q_OBJECT
  public:
    BoardView(Canvas& canvas, QWidget* parent = nullptr);

    // Sizes the view to the picture, of a board of cols x rows cells of cellSize pixels; the
    // cell cursor stays on the board.
    void FitToPicture(int cols, int rows, int cellSize);
    Cell CursorCell() const { return cursor_; }
    // Schedules a repaint of what the canvas changed since the last call, and nothing more.
    void ShowChanges();
    // The areas to hatch, in picture pixels; a change repaints the view.
    void SetHatched(std::vector<QRect> areas);
    const std::vector<QRect>& Hatched() const { return hatched_; }
    // The outlines to draw over the picture; a change repaints the view.
    void SetOutlines(std::vector<RobotOutline> outlines);
    const std::vector<RobotOutline>& Outlines() const { return outlines_; }

  signals:
    // A left click at a point of the picture.
    void Clicked(QPoint point);
    // Keys on the cell cursor: the wall on a side of its cell, or the robot on it.
    void WallKey(Cell cell, Heading side);
    void CellKey(Cell cell);
    // The cursor moved by an arrow key, or stayed at the board's edge: the cell it is on.
    void CursorMoved(Cell cell);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QRect CursorRect() const;
    void DrawOutline(QPainter& painter, const RobotOutline& outline) const;
    // Draws the picture's pixels within `area`, through a strip of rows in the screen's own
    // format: copying that is a plain copy of memory, where a picture of another format would
    // be converted on Qt's worker threads, each of which holds memory of its own.
    void DrawPicture(QPainter& painter, const QRect& area);

    Canvas& canvas_;
    QImage strip_;
    std::vector<QRect> hatched_;
    std::vector<RobotOutline> outlines_;
    int cols_ = 0;
    int rows_ = 0;
    int cellSize_ = 0;
    Cell cursor_;
};

}  // namespace robotsim
