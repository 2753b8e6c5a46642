#include "ui/board_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <optional>

namespace robotsim {

namespace {

constexpr int kStripRows = 8;

}  // namespace

std::optional<Heading> ArrowKeyHeading(int key) {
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
}

BoardView::BoardView(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // Qt then leaves the background unerased, so painting has to cover the widget itself. It does,
    // because FitToPicture fixes the widget to the picture's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void BoardView::FitToPicture(int cols, int rows, int cellSize) {
    setFixedSize(canvas_.Width(), canvas_.Height());
    cols_ = cols;
    rows_ = rows;
    cellSize_ = cellSize;
    // After a change from 10 columns to 5, a cursor in column 7 moves to column 4. The inner max
    // keeps the upper bound at 0 for a board without columns, as std::clamp needs bounds in order.
    cursor_ = Cell{std::clamp(cursor_.Col, 0, std::max(cols - 1, 0)),
                   std::clamp(cursor_.Row, 0, std::max(rows - 1, 0))};
    update();
}

QRect BoardView::CursorRect() const {
    // With 20-pixel cells, column 3 spans pixels 60 to 79 and its frame 62 to 78.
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

void BoardView::SetOutlines(std::vector<RobotOutline> outlines) {
    if (outlines == outlines_)
        return;
    outlines_ = std::move(outlines);
    update();
}

void BoardView::DrawOutline(QPainter& painter, const RobotOutline& outline) const {
    // A ring inside the cell, where the robot's disc would be, with its heading line; a
    // prediction's is the smaller, so that both show on the same cell.
    const int s = cellSize_;
    const int inset = outline.Dashed ? s / 4 + 1 : 3;
    const QRect ring(outline.At.Col * s + inset, outline.At.Row * s + inset, s - 2 * inset + 1,
                     s - 2 * inset + 1);
    const QPoint centre(outline.At.Col * s + s / 2, outline.At.Row * s + s / 2);
    QPen pen(outline.Dashed ? QColor(150, 30, 190) : QColor(20, 20, 20), 2,
             outline.Dashed ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    const int reach = s / 2 - inset;
    painter.drawLine(centre, centre + QPoint(outline.Facing.ColStep() * reach,
                                             outline.Facing.RowStep() * reach));
}

void BoardView::DrawPicture(QPainter& painter, const QRect& area) {
    // Each palette word is 0xFFBBGGRR; the screen's is 0xFFRRGGBB.
    std::array<QRgb, 256> colours{};
    const std::vector<std::uint32_t>& palette = canvas_.Palette();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::uint32_t word = palette[i];
        // The lowest byte is red: 0xFF3366CC becomes 0xFFCC6633.
        colours[i] = qRgb(static_cast<int>(word & 0xFFu), static_cast<int>((word >> 8) & 0xFFu),
                          static_cast<int>((word >> 16) & 0xFFu));
    }
    // A screen that scales the window by a fraction takes the area in one piece, so that no
    // seam can show where one strip's scaled rows meet the next one's.
    const int stripRows = qFuzzyCompare(devicePixelRatioF(), 1.0) ? kStripRows : area.height();
    // The strip is made as wide as the whole canvas, so later repaints of other areas can reuse
    // it.
    if (strip_.width() < area.width() || strip_.height() < stripRows)
        strip_ = QImage(canvas_.Width(), std::max(stripRows, kStripRows), QImage::Format_RGB32);
    const PixelIndex* const indices = canvas_.Indices();
    const auto width = static_cast<std::size_t>(canvas_.Width());
    // QRect's bottom is the last row inside it, hence the <= here and the + 1 below. An area of 20
    // rows is drawn in strips of 8, 8 and 4.
    for (int top = area.top(); top <= area.bottom(); top += stripRows) {
        const int rows = std::min(stripRows, area.bottom() + 1 - top);
        for (int y = 0; y < rows; ++y) {
            // Nothing here checks bounds, so the area must lie within the canvas, as paintEvent
            // makes sure.
            const PixelIndex* from = indices + static_cast<std::size_t>(top + y) * width +
                                     static_cast<std::size_t>(area.left());
            auto* to = reinterpret_cast<QRgb*>(strip_.scanLine(y));
            for (int x = 0; x < area.width(); ++x)
                to[x] = colours[from[x]];
        }
        painter.drawImage(QPoint(area.left(), top), strip_, QRect(0, 0, area.width(), rows));
    }
}

void BoardView::paintEvent(QPaintEvent* event) {
    if (canvas_.Width() == 0 || canvas_.Height() == 0)
        return;
    QPainter painter(this);
    const QRect area = event->rect() & QRect(0, 0, canvas_.Width(), canvas_.Height());
    if (area.isEmpty())
        return;
    DrawPicture(painter, area);
    painter.setClipRect(area);
    const QBrush hatch(QColor(90, 90, 90, 150), Qt::BDiagPattern);
    for (const QRect& cell : hatched_) {
        if (cell.intersects(area))
            painter.fillRect(cell, hatch);
    }
    if (cellSize_ > 6) {
        for (const RobotOutline& outline : outlines_)
            DrawOutline(painter, outline);
    }
    if (hasFocus() && cellSize_ > 4) {
        painter.setPen(QPen(QColor(255, 140, 0), 2, Qt::DashLine));
        painter.drawRect(CursorRect());
    }
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    const std::optional<Heading> side = ArrowKeyHeading(event->key());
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
    // The cursor frame is drawn only with the focus, so it has to appear now and vanish in
    // focusOutEvent.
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
