#pragma once

#include <QWidget>

#include "view/canvas.h"

namespace robotsim {

// Shows the board picture unscaled from its top-left corner, one picture pixel per screen
// pixel, straight from the canvas's pixels.
class BoardView final : public QWidget {
    Q_OBJECT
  public:
    BoardView(Canvas& canvas, QWidget* parent = nullptr);

    // Sizes the view to the picture.
    void FitToPicture();
    // Schedules a repaint of what the canvas changed since the last call, and nothing more.
    void ShowChanges();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Canvas& canvas_;
};

}  // namespace robotsim
