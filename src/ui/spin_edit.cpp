/*
 * Lets the text hold anything during editing and turns it into an integer only when it is read or
 * the focus leaves. Both conversions fall back to the minimum.
 */
#include "ui/spin_edit.h"
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "runtime/errors.h"
#include "runtime/int_conversion.h"
#include "ui/menu_items.h"

namespace robotsim {

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setSingleStep(1);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::ReadValue() {
    try {
        return StrToInt(lineEdit()->text().toStdString());
    } catch (const ConversionError&) {
        // Value and text are both reset, so the box shows the number returned.
        setValue(minimum());
        lineEdit()->setText(QString::number(minimum()));
        return minimum();
    }
}

// Any text is let through; reading and leaving the box apply the rules.
QValidator::State SpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

// Being const, this cannot correct the shown text as ReadValue does.
int SpinEdit::valueFromText(const QString& text) const {
    try {
        return StrToInt(text.toStdString());
    } catch (const ConversionError&) {
        return minimum();
    }
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // With a range of 1 to 20, "99" becomes 20 and "abc" becomes 1. The base class runs last and
    // so finds a number in range.
    const int value = std::clamp(ReadValue(), minimum(), maximum());
    setValue(value);
    lineEdit()->setText(QString::number(value));
    QSpinBox::focusOutEvent(event);
}

void SpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(std::unique_ptr<QMenu>(lineEdit()->createStandardContextMenu()), extraActions_,
                    event->globalPos());
}

}  // namespace robotsim
