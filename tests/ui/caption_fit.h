#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>

namespace robotsim::testing {

// A caption as the screen shows it: without the '&' that marks its key.
inline QString ShownCaption(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// How wide a line of text is drawn: from its pen position to the right of its last ink, and
// further left where its first letter's ink reaches before the pen.
inline int InkWidth(const QFontMetrics& metrics, const QString& line) {
    const QRect ink = metrics.tightBoundingRect(line);
    return ink.right() + 1 - std::min(0, ink.left());
}

// Where a button draws its caption, as its style lays it out: the room inside its frame and
// padding (for a push button, also the padding its style sizes it with unless told otherwise),
// less its icon and the space beside it.
inline int ButtonCaptionRoom(const QAbstractButton& button, bool padded = true) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    int room = button.style()->subElementRect(contents, &option, &button).width();
    if (contents == QStyle::SE_PushButtonContents) {
        // A push button's caption also keeps the margin its style pads an empty one with.
        QStyleOptionButton empty;
        empty.initFrom(&button);
        const int padding =
            button.style()
                ->sizeFromContents(QStyle::CT_PushButton, &empty, QSize(0, 0), &button)
                .width();
        if (padded)
            room = std::min(room, button.width() - padding);
        if (!button.icon().isNull())
            room -= button.iconSize().width() + 4;
    }
    return room;
}

// Every visible caption in the window and its children that the screen cuts off at its
// control's edge, measured in the control's own font: "Label2: 'Colonnes :' needs 90 px in
// 42". A label's text starts at its edge, so what counts is its ink; a button centres its
// caption by its advance and keeps its style's padding, but those named in `unpadded` need only
// fit inside their frame. A word-wrapped text must fit in its height instead.
inline QStringList CutCaptions(const QWidget& window, const QStringList& unpadded = {}) {
    QStringList cut;
    const auto report = [&cut](const QWidget& w, const QString& text, int needed, int room) {
        if (needed > room) {
            cut << QStringLiteral("%1: '%2' needs %3 px in %4")
                       .arg(w.objectName(), text)
                       .arg(needed)
                       .arg(room);
        }
    };
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(&window) && w != &window)
            continue;
        const QFontMetrics metrics(w->font());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            const int room =
                label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            if (label->wordWrap()) {
                report(*label, label->text(), label->heightForWidth(label->width()),
                       label->height());
                continue;
            }
            int needed = 0;
            if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(label->text());
                needed = static_cast<int>(document.idealWidth() + 0.99);
            } else {
                for (const QString& line : label->text().split(QLatin1Char('\n')))
                    needed = std::max(needed, InkWidth(metrics, ShownCaption(line)));
            }
            report(*label, label->text(), needed, room);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            report(*button, button->text(), metrics.horizontalAdvance(ShownCaption(button->text())),
                   ButtonCaptionRoom(*button, !unpadded.contains(button->objectName())));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->title().isEmpty())
                continue;
            report(*group, group->title(), metrics.horizontalAdvance(ShownCaption(group->title())),
                   group->width() - 16);
        }
    }
    return cut;
}

}  // namespace robotsim::testing
