#pragma once

#include <QWidget>
#include <vector>

#include "view/canvas.h"

namespace robotsim {

// Shows the board picture unscaled from its top-left corner, one picture pixel per screen
// pixel, straight from the canvas's pixels. It can lay a light hatch over some cells, painted
// on the screen only, never into the picture; and it tells where a person clicks.
class BoardView final : public QWidget {
    Q_OBJECT
  public:
    BoardView(Canvas& canvas, QWidget* parent = nullptr);

    // Sizes the view to the picture.
    void FitToPicture();
    // Schedules a repaint of what the canvas changed since the last call, and nothing more.
    void ShowChanges();
    // The areas to hatch, in picture pixels; a change repaints the view.
    void SetHatched(std::vector<QRect> areas);
    const std::vector<QRect>& Hatched() const { return hatched_; }

  signals:
    // A left click at a point of the picture.
    void Clicked(QPoint point);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    Canvas& canvas_;
    std::vector<QRect> hatched_;
};

}  // namespace robotsim
