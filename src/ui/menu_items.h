#pragma once

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace robotsim {

// An item of the window's context menu, with its object name (by which the tests and the
// end-to-end script find it) and its keys, which work wherever the focus is in the window.
QAction* MenuItem(QWidget* window, const char* name, const QString& caption,
                  const QList<QKeySequence>& keys = {});

// One entry of the window's context menu, from the top; an entry without a name is a
// separator. They are made from the one table of actions, data/actions.json.
struct WindowMenuEntry {
    const char* Name;
    const char* Caption;  // in English; shown in the learner's language
    QList<QKeySequence> Keys;
};
const QList<WindowMenuEntry>& WindowMenuEntries();
// Gives the window's menu items their captions in the language in use.
void TranslateMenuItems(QWidget& window);

// The notice F1 shows.
QString HelpNoticeText();

// Opens the context menu of the window's control with the focus, as a right click on it
// would: for the keys that open a menu from the keyboard.
void OpenMenuAtFocus(QWidget& window);
// Gives the window the keys that open a context menu, for the keyboard (the Menu key and
// Shift+F10): the menu of the control that has the focus, as a right click on it would.
void AddMenuKeys(QWidget& window);

// Shows an editing box's own context menu with the window's items after its own, as the text
// box and the size boxes do.
void ShowContextMenu(std::unique_ptr<QMenu> own, const QList<QAction*>& windowItems,
                     QPoint globalPos);

}  // namespace robotsim
