#include "ui/spin_edit.h"
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>
#include <string>

#include "runtime/errors.h"
#include "runtime/int_conversion.h"
#include "ui/menu_items.h"

namespace robotsim {
namespace {

// The box shows its value in the locale's digits (Arabic-Indic in ar_EG, for one); they and
// the Eastern Arabic-Indic ones read as the ASCII digits of the same value, and the text is
// then read by the integer conversion's rules.
std::string WithAsciiDigits(const QString& text) {
    QString ascii = text;
    for (QChar& c : ascii) {
        const char16_t code = c.unicode();
        if (code >= u'\u0660' && code <= u'\u0669')
            c = QChar(static_cast<char16_t>(u'0' + (code - u'\u0660')));
        else if (code >= u'\u06F0' && code <= u'\u06F9')
            c = QChar(static_cast<char16_t>(u'0' + (code - u'\u06F0')));
    }
    return ascii.toStdString();
}

}  // namespace

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setSingleStep(1);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::ReadValue() {
    try {
        return StrToInt(WithAsciiDigits(lineEdit()->text()));
    } catch (const ConversionError&) {
        setValue(minimum());
        lineEdit()->setText(textFromValue(minimum()));
        return minimum();
    }
}

// Any text is let through; reading and leaving the box apply the rules.
QValidator::State SpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString& text) const {
    try {
        return StrToInt(WithAsciiDigits(text));
    } catch (const ConversionError&) {
        return minimum();
    }
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    const int value = std::clamp(ReadValue(), minimum(), maximum());
    setValue(value);
    lineEdit()->setText(textFromValue(value));
    QSpinBox::focusOutEvent(event);
}

void SpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(std::unique_ptr<QMenu>(lineEdit()->createStandardContextMenu()), extraActions_,
                    event->globalPos());
}

}  // namespace robotsim
