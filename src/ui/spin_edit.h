#pragma once

#include <QSpinBox>

namespace robotsim {

// An integer box with arrows whose text may hold anything while it is edited. Reading the
// value converts the text as the program's integer conversion does; a text that is no integer
// reads as the minimum, which the box then shows. Leaving the box clamps its value to range.
class SpinEdit final : public QSpinBox {
    Q_OBJECT
  public:
    SpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

    // The value of the text, unclamped; the minimum (then also shown) when it is no integer.
    int ReadValue();
    // Actions shown after the box's own editing items in its context menu.
    void SetExtraActions(const QList<QAction*>& actions) { extraActions_ = actions; }

  protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QList<QAction*> extraActions_;
};

}  // namespace robotsim
