#include "ui/escape_closes.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace robotsim {

void CloseOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace robotsim
