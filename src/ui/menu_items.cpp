#include "ui/menu_items.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace robotsim {

QAction* MenuItem(QWidget* window, const char* name, const QString& caption,
                  const QList<QKeySequence>& keys) {
    auto* action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

void ShowContextMenu(std::unique_ptr<QMenu> own, const QList<QAction*>& windowItems,
                     QPoint globalPos) {
    if (!windowItems.isEmpty()) {
        own->addSeparator();
        own->addActions(windowItems);
    }
    own->exec(globalPos);
}

}  // namespace robotsim
