#include "ui/menu_items.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "program/help_notice.h"
#include "ui/window_text.h"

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
    static const QList<WindowMenuEntry> entries{
        {"mitPause", QT_TRANSLATE_NOOP("Window", "Pause"), {QKeySequence(Qt::Key_F8)}},
        {"mitStep", QT_TRANSLATE_NOOP("Window", "Step"), {QKeySequence(Qt::Key_F10)}},
        {"mitStepBack",
         QT_TRANSLATE_NOOP("Window", "Step back"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F8)}},
        {"mitBreakpoint",
         QT_TRANSLATE_NOOP("Window", "Toggle breakpoint"),
         {QKeySequence(Qt::Key_F9)}},
        {"mitRobotState",
         QT_TRANSLATE_NOOP("Window", "Say the robot's state"),
         {QKeySequence(Qt::Key_F2)}},
        {nullptr, nullptr, {}},
        {"mitRunDetails", QT_TRANSLATE_NOOP("Window", "Run details"), {QKeySequence(Qt::Key_F6)}},
        {"mitReference",
         QT_TRANSLATE_NOOP("Window", "Instruction reference"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F1)}},
        {nullptr, nullptr, {}},
        {"mitUndo", QT_TRANSLATE_NOOP("Window", "Undo"), {QKeySequence::Undo}},
        {"mitRedo",
         QT_TRANSLATE_NOOP("Window", "Redo"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {nullptr, nullptr, {}},
        {"mitOpenBoard",
         QT_TRANSLATE_NOOP("Window", "Open board…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}},
        {"mitSaveBoard",
         QT_TRANSLATE_NOOP("Window", "Save board…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"mitSaveProgram",
         QT_TRANSLATE_NOOP("Window", "Save program…"),
         {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"mitSavePicture", QT_TRANSLATE_NOOP("Window", "Save picture…"), {}},
        {"mitSaveAnimation", QT_TRANSLATE_NOOP("Window", "Save animation…"), {}},
        {nullptr, nullptr, {}},
        {"mitOpenChallenge",
         QT_TRANSLATE_NOOP("Window", "Open challenge…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
        {"mitOpenCourse",
         QT_TRANSLATE_NOOP("Window", "Open course…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}},
        {"mitCheckProgram",
         QT_TRANSLATE_NOOP("Window", "Check program"),
         {QKeySequence(Qt::Key_F7)}},
        {"mitCheckText",
         QT_TRANSLATE_NOOP("Window", "Check text"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F7)}},
        {nullptr, nullptr, {}},
        {"mitShowShutOff", QT_TRANSLATE_NOOP("Window", "Show shut-off cells"), {}},
    };
    return entries;
}

void TranslateMenuItems(QWidget& window) {
    for (const WindowMenuEntry& entry : WindowMenuEntries()) {
        if (!entry.Name)
            continue;
        if (auto* action = window.findChild<QAction*>(QString::fromLatin1(entry.Name)))
            action->setText(Window::Tr(entry.Caption));
    }
}

QString HelpNoticeText() {
    return QString::fromUtf8(kHelpNotice.data(), static_cast<qsizetype>(kHelpNotice.size()));
}

void OpenMenuAtFocus(QWidget& window) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    const QPoint centre = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QCoreApplication::sendEvent(target, &event);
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
