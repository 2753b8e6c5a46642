#include "ui/menu_items.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include "program/help_notice.h"
#include "ui/window_text.h"
#include "window_menu_entries.h"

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

const QList<WindowMenuEntry>& WindowMenuEntries() {
    static const QList<WindowMenuEntry> entries = MadeWindowMenuEntries();
    return entries;
}

void TranslateMenuItems(QWidget& window) {
    for (const WindowMenuEntry& entry : WindowMenuEntries()) {
        // Separators must be skipped: findChild with a null name matches an action of any name, so
        // an unrelated caption would be overwritten.
        if (!entry.Name)
            continue;
        if (auto* action = window.findChild<QAction*>(QString::fromLatin1(entry.Name)))
            action->setText(Window::Tr(entry.Caption));
    }
}

QString HelpNoticeText() {
    // The size is passed along, so the text need not end in a zero byte.
    return QString::fromUtf8(kHelpNotice.data(), static_cast<qsizetype>(kHelpNotice.size()));
}

void OpenMenuAtFocus(QWidget& window) {
    // Without a focused control the window itself gets the event.
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    const QPoint centre = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    // sendEvent delivers before it returns, so the event can live on the stack; a posted event
    // would have to be on the heap.
    QCoreApplication::sendEvent(target, &event);
}

void AddMenuKeys(QWidget& window) {
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [&window] { OpenMenuAtFocus(window); });
    }
}

void ShowContextMenu(std::unique_ptr<QMenu> own, const QList<QAction*>& windowItems,
                     QPoint globalPos) {
    // The text box is left to right in every language, and its menu would be too: the menu
    // follows the language, mirrored whole, its shortcuts on the far side.
    own->setLayoutDirection(QGuiApplication::layoutDirection());
    if (!windowItems.isEmpty()) {
        own->addSeparator();
        own->addActions(windowItems);
    }
    own->exec(globalPos);
}

}  // namespace robotsim
