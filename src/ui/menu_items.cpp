#include "ui/menu_items.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "program/help_notice.h"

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
        {"mitPause", QStringLiteral("Pause"), {QKeySequence(Qt::Key_F8)}},
        {"mitStep", QStringLiteral("Step"), {QKeySequence(Qt::Key_F10)}},
        {"mitStepBack", QStringLiteral("Step back"), {QKeySequence(Qt::SHIFT | Qt::Key_F8)}},
        {"mitBreakpoint", QStringLiteral("Toggle breakpoint"), {QKeySequence(Qt::Key_F9)}},
        {"mitRobotState", QStringLiteral("Say the robot's state"), {QKeySequence(Qt::Key_F2)}},
        {nullptr, {}, {}},
        {"mitRunDetails", QStringLiteral("Run details"), {QKeySequence(Qt::Key_F6)}},
        {"mitReference",
         QStringLiteral("Instruction reference"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F1)}},
        {nullptr, {}, {}},
        {"mitUndo", QStringLiteral("Undo"), {QKeySequence::Undo}},
        {"mitRedo",
         QStringLiteral("Redo"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {nullptr, {}, {}},
        {"mitOpenBoard",
         QStringLiteral("Open board…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}},
        {"mitSaveBoard",
         QStringLiteral("Save board…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"mitSaveProgram", QStringLiteral("Save program…"), {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"mitSavePicture", QStringLiteral("Save picture…"), {}},
        {"mitSaveAnimation", QStringLiteral("Save animation…"), {}},
        {nullptr, {}, {}},
        {"mitOpenChallenge",
         QStringLiteral("Open challenge…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
        {"mitCheckProgram", QStringLiteral("Check program"), {QKeySequence(Qt::Key_F7)}},
        {"mitCheckText", QStringLiteral("Check text"), {QKeySequence(Qt::SHIFT | Qt::Key_F7)}},
        {nullptr, {}, {}},
        {"mitShowShutOff", QStringLiteral("Show shut-off cells"), {}},
    };
    return entries;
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
