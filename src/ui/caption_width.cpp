#include "ui/caption_width.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace robotsim {

int CaptionWidth(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return 0;
        // A label's text starts at its edge, so its last letter's ink is what must fit.
        const QRect ink = metrics.tightBoundingRect(label->text());
        return ink.right() + 1 - std::min(0, ink.left()) + 2 * label->margin() +
               std::max(0, label->indent()) + (label->width() - label->contentsRect().width());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->text().isEmpty())
            return 0;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int padding =
            button->width() -
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        return metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) +
               padding;
    }
    return 0;
}

int PaddedCaptionWidth(const QWidget& control) {
    const auto* button = qobject_cast<const QPushButton*>(&control);
    if (!button || button->text().isEmpty())
        return CaptionWidth(control);
    // The style's margin and frame around an empty push button, without the least width some
    // styles give a button with a caption.
    QStyleOptionButton option;
    option.initFrom(button);
    const int padding = button->style()
                            ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button)
                            .width();
    const QFontMetrics metrics(button->font());
    return std::max(
        CaptionWidth(control),
        metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + padding);
}

}  // namespace robotsim
