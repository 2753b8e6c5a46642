#include "ui/window_controls.h"

#include <QKeySequence>
#include <QList>
#include <QShortcut>

#include "program/program_text.h"
#include "runtime/translation.h"
#include "ui/accessible_texts.h"
#include "ui/window_layout.h"
#include "ui/window_text.h"
#include "world/board_limits.h"

namespace robotsim {

WindowControls CreateWindowControls(QWidget& window, Canvas& picture) {
    WindowControls c;
    const auto button = [&window](const char* name, const QString& caption = {}) {
        auto* b = new QPushButton(caption, &window);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps a button from becoming a dialog's automatic default, which Enter would press.
        b->setAutoDefault(false);
        return b;
    };
    const auto label = [&window](const char* name) {
        auto* l = new QLabel(&window);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(WindowFont(19));
        return l;
    };
    const auto spin = [&window](const char* name, int minimum, int maximum) {
        auto* s = new SpinEdit(minimum, maximum, &window);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };

    c.imgMain = new BoardView(picture, &window);
    c.imgMain->setObjectName(QStringLiteral("imgMain"));
    c.imgMain->move(0, 0);
    c.btnStart = button("btnStart");
    c.memProg = new ProgramMemo(&window);
    c.memProg->setObjectName(QStringLiteral("memProg"));
    // A program is written left to right in every language, its slot numbers first.
    c.memProg->setLayoutDirection(Qt::LeftToRight);
    // The length is passed explicitly, so the text need not end in a null character.
    c.memProg->setPlainText(QString::fromUtf8(kDefaultProgram.data(), kDefaultProgram.size()));
    c.btnReset = button("btnReset");
    c.Label1 = label("Label1");
    // The two speed buttons get their signs here and are left out of TranslateWindowControls, as
    // the signs are the same in every language.
    c.btnIncSpeed = button("btnIncSpeed", QStringLiteral("++"));
    c.btnIncSpeed->setFont(WindowFont(16));
    c.btnDecSpeed = button("btnDecSpeed", QStringLiteral("- -"));
    c.btnDecSpeed->setFont(WindowFont(16));
    c.pumMain = new QMenu(&window);
    c.pumMain->setObjectName(QStringLiteral("pumMain"));
    c.mitF1 = new QAction(QStringLiteral("F1"), &window);
    c.mitF1->setObjectName(QStringLiteral("mitF1"));
    c.mitF1->setShortcut(QKeySequence(Qt::Key_F1));
    c.mitF1->setVisible(false);  // never shown in the menu
    c.pumMain->addAction(c.mitF1);
    // A hidden item's own shortcut is off, so the window's shortcut fires it, wherever the
    // focus is in the window.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    f1->setContext(Qt::WindowShortcut);
    // The shortcut triggers the action instead of doing the work itself, so handlers belong on
    // mitF1 and run for the key as for the action.
    QObject::connect(f1, &QShortcut::activated, c.mitF1, &QAction::trigger);
    c.btnProg1 = button("btnProg1");
    c.btnProg2 = button("btnProg2");
    c.btnProg3 = button("btnProg3");
    c.btnLoad = button("btnLoad");
    c.Label2 = label("Label2");
    // Columns and rows share the same side limits. SpinEdit applies them when the box is left, so
    // text still being edited may lie outside them.
    c.spinCols = spin("spinCols", kMinBoardSide, kMaxBoardSide);
    c.Label3 = label("Label3");
    c.spinRows = spin("spinRows", kMinBoardSide, kMaxBoardSide);
    c.Label4 = label("Label4");
    c.spinBorders = spin("spinBorders", kMinBorderCount, kMaxBorderCount);
    c.btnGenerate = button("btnGenerate");

    // The board comes last: it takes the focus by Tab only, never by a click, which edits it.
    const QList<QWidget*> tabOrder{
        c.btnStart, c.memProg, c.btnReset, c.btnIncSpeed, c.btnDecSpeed, c.btnProg1,    c.btnProg2,
        c.btnProg3, c.btnLoad, c.spinCols, c.spinRows,    c.spinBorders, c.btnGenerate, c.imgMain};
    // Qt takes the order as pairs, each widget followed by the next: the 14 entries make 13 calls.
    // A new control that should be reached in sequence needs its place in the list.
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
    for (QLabel* label : {c.Label1, c.Label2, c.Label3, c.Label4})
        label->setFocusPolicy(Qt::NoFocus);
    // Must come after all the controls exist, since it goes through their pointers without
    // checking them.
    TranslateWindowControls(window, c);
    return c;
}

void TranslateWindowControls(QWidget& window, const WindowControls& c) {
    c.btnStart->setText(Window::Tr("Start"));
    c.btnReset->setText(Window::Tr("Reset"));
    c.Label1->setText(Window::Tr("Speed:"));
    c.btnProg1->setText(Window::Tr("Prog 1"));
    c.btnProg2->setText(Window::Tr("Prog 2"));
    c.btnProg3->setText(Window::Tr("Prog 3"));
    c.btnLoad->setText(Window::Tr("Load From File..."));
    c.Label2->setText(Window::Tr("Cols:"));
    c.Label3->setText(Window::Tr("Rows:"));
    c.Label4->setText(Window::Tr("Max borders:"));
    c.btnGenerate->setText(Window::Tr("Generate Grid"));
    // The labels at the window's edge keep 4 px from it in the other languages (mirrored in
    // Arabic); English keeps its design, whose labels start at the edge.
    for (QLabel* edge : {c.Label1, c.Label2})
        edge->setIndent(CurrentLanguage() == "en" ? -1 : 4);
    DescribeWindowControls(window);
}

}  // namespace robotsim
