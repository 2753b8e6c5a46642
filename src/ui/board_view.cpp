#include "ui/board_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <bit>

namespace robotsim {

// Each canvas word is 0xFFBBGGRR, which in memory on a little-endian machine is the byte
// order R, G, B, X: the layout of QImage::Format_RGBX8888.
static_assert(std::endian::native == std::endian::little);

BoardView::BoardView(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::FitToPicture() {
    setFixedSize(canvas_.Width(), canvas_.Height());
}

void BoardView::ShowChanges() {
    const PixelRect dirty = canvas_.TakeDirtyRect();
    if (dirty.Empty())
        return;
    update(QRect(dirty.Left, dirty.Top, dirty.Right - dirty.Left, dirty.Bottom - dirty.Top));
}

void BoardView::SetHatched(std::vector<QRect> areas) {
    if (areas == hatched_)
        return;
    hatched_ = std::move(areas);
    update();
}

void BoardView::paintEvent(QPaintEvent* event) {
    if (canvas_.Width() == 0 || canvas_.Height() == 0)
        return;
    const QImage picture(reinterpret_cast<const uchar*>(canvas_.Bits()), canvas_.Width(),
                         canvas_.Height(), qsizetype{canvas_.Width()} * 4, QImage::Format_RGBX8888);
    QPainter painter(this);
    const QRect area = event->rect() & picture.rect();
    painter.drawImage(area.topLeft(), picture, area);
    if (hatched_.empty())
        return;
    painter.setClipRect(area);
    const QBrush hatch(QColor(90, 90, 90, 150), Qt::BDiagPattern);
    for (const QRect& cell : hatched_) {
        if (cell.intersects(area))
            painter.fillRect(cell, hatch);
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit Clicked(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

}  // namespace robotsim
