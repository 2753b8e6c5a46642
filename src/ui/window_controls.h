#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "raster/canvas.h"
#include "ui/board_view.h"
#include "ui/program_memo.h"
#include "ui/spin_edit.h"

namespace robotsim {

// The main window's controls, with the names of the window's design (btnStart, memProg,
// Label1, ...) as their object names, by which the tests, the end-to-end script and the design
// find them. The window owns them as their parent.
struct WindowControls {
    // In the order the window declares them.
    BoardView* imgMain = nullptr;
    QPushButton* btnStart = nullptr;
    ProgramMemo* memProg = nullptr;
    QPushButton* btnReset = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnIncSpeed = nullptr;
    QPushButton* btnDecSpeed = nullptr;
    QMenu* pumMain = nullptr;
    QAction* mitF1 = nullptr;
    QPushButton* btnProg1 = nullptr;
    QPushButton* btnProg2 = nullptr;
    QPushButton* btnProg3 = nullptr;
    QPushButton* btnLoad = nullptr;
    QLabel* Label2 = nullptr;
    SpinEdit* spinCols = nullptr;
    QLabel* Label3 = nullptr;
    SpinEdit* spinRows = nullptr;
    QLabel* Label4 = nullptr;
    SpinEdit* spinBorders = nullptr;
    QPushButton* btnGenerate = nullptr;
};

// Makes the controls on the window with their captions, fonts, ranges, tab order and
// accessible names, the board showing picture; the layout places them.
WindowControls CreateWindowControls(QWidget& window, Canvas& picture);
// Gives the controls their captions and their names for a screen reader in the language in
// use; called again when the learner chooses another.
void TranslateWindowControls(QWidget& window, const WindowControls& controls);

}  // namespace robotsim
