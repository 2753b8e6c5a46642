#include "ui/board_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <optional>

namespace robotsim {

// Each canvas word is 0xFFBBGGRR, which in memory on a little-endian machine is the byte
// order R, G, B, X: the layout of QImage::Format_RGBX8888.
static_assert(std::endian::native == std::endian::little);

BoardView::BoardView(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void BoardView::FitToPicture(int cols, int rows, int cellSize) {
    setFixedSize(canvas_.Width(), canvas_.Height());
    cols_ = cols;
    rows_ = rows;
    cellSize_ = cellSize;
    cursor_ = Cell{std::clamp(cursor_.Col, 0, std::max(cols - 1, 0)),
                   std::clamp(cursor_.Row, 0, std::max(rows - 1, 0))};
    update();
}

QRect BoardView::CursorRect() const {
    return QRect(cursor_.Col * cellSize_ + 2, cursor_.Row * cellSize_ + 2, cellSize_ - 3,
                 cellSize_ - 3);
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
    painter.setClipRect(area);
    const QBrush hatch(QColor(90, 90, 90, 150), Qt::BDiagPattern);
    for (const QRect& cell : hatched_) {
        if (cell.intersects(area))
            painter.fillRect(cell, hatch);
    }
    if (hasFocus() && cellSize_ > 4) {
        painter.setPen(QPen(QColor(255, 140, 0), 2, Qt::DashLine));
        painter.drawRect(CursorRect());
    }
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    const auto heading = [](int key) -> std::optional<Heading> {
        switch (key) {
            case Qt::Key_Up:
                return Heading::North();
            case Qt::Key_Right:
                return Heading::East();
            case Qt::Key_Down:
                return Heading::South();
            case Qt::Key_Left:
                return Heading::West();
            default:
                return std::nullopt;
        }
    };
    const std::optional<Heading> side = heading(event->key());
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (side && modifiers == Qt::ShiftModifier) {
        emit WallKey(cursor_, *side);
    } else if (side && modifiers == Qt::NoModifier) {
        const Cell next = cursor_.Neighbour(*side);
        if (next.Col >= 0 && next.Col < cols_ && next.Row >= 0 && next.Row < rows_) {
            update(CursorRect().adjusted(-2, -2, 2, 2));
            cursor_ = next;
            update(CursorRect().adjusted(-2, -2, 2, 2));
        }
        emit CursorMoved(cursor_);
    } else if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                event->key() == Qt::Key_Enter) &&
               modifiers == Qt::NoModifier) {
        emit CellKey(cursor_);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit Clicked(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

}  // namespace robotsim
