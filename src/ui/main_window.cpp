#include "ui/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <exception>

#include "program/program_text.h"
#include "runtime/errors.h"
#include "ui/window_layout.h"
#include "world/board_limits.h"

namespace robotsim {
namespace {

const QString kHelpNotice = QStringLiteral(
    "Robot simulation\n"
    "Right-click for more: F8 pauses and resumes, F10 runs one step, F9 shows the run details, "
    "Shift+F1 the instructions.");

// A common sans-serif with the narrow metrics the layout was made for, given in pixels because
// the whole layout is laid out in pixels.
QFont WindowFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

void MainWindow::CoreMessages::Show(const std::string& text) {
    window_.imgMain->ShowChanges();
    window_.dialogs_.ShowMessage(&window_, QString::fromStdString(text));
}

MainWindow::MainWindow(Dialogs& dialogs, std::function<std::uint32_t()> clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      clock_(std::move(clock)),
      messages_(*this),
      board_(random_),
      run_(program_, board_, timer_, &messages_) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kApplicationTitle);
    setFont(WindowFont(11));
    CreateControls();
    CreateMenuItems();
    ConnectHandlers();
    // The laid-out client area, raised to the smallest outer size.
    outerSize_ = QSize(std::max(kLaidOutClientWidth, kMinOuterWidth),
                       std::max(kLaidOutClientHeight, kMinOuterHeight));
    setFixedSize(outerSize_);
    LayOutAnchoredControls();
    Handle(&MainWindow::FormCreate);
    btnStart->setFocus();
}

MainWindow::~MainWindow() {
    timer_.SetEnabled(false);
}

void MainWindow::CreateControls() {
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    const auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(WindowFont(19));
        return l;
    };
    const auto spin = [this](const char* name, int minimum, int maximum) {
        auto* s = new SpinEdit(minimum, maximum, this);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };

    imgMain = new BoardView(board_.Picture(), this);
    imgMain->setObjectName(QStringLiteral("imgMain"));
    imgMain->move(0, 0);
    btnStart = button("btnStart", QStringLiteral("Start"));
    memProg = new ProgramMemo(this);
    memProg->setObjectName(QStringLiteral("memProg"));
    memProg->setPlainText(QString::fromUtf8(kDefaultProgram.data(), kDefaultProgram.size()));
    btnReset = button("btnReset", QStringLiteral("Reset"));
    Label1 = label("Label1", QStringLiteral("Speed:"));
    btnIncSpeed = button("btnIncSpeed", QStringLiteral("++"));
    btnIncSpeed->setFont(WindowFont(16));
    btnDecSpeed = button("btnDecSpeed", QStringLiteral("- -"));
    btnDecSpeed->setFont(WindowFont(16));
    pumMain = new QMenu(this);
    pumMain->setObjectName(QStringLiteral("pumMain"));
    mitF1 = new QAction(QStringLiteral("F1"), this);
    mitF1->setObjectName(QStringLiteral("mitF1"));
    mitF1->setShortcut(QKeySequence(Qt::Key_F1));
    mitF1->setVisible(false);  // never shown in the menu
    pumMain->addAction(mitF1);
    // A hidden item's own shortcut is off, so the window's shortcut fires it, wherever the
    // focus is in the window.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, mitF1, &QAction::trigger);
    btnProg1 = button("btnProg1", QStringLiteral("Prog 1"));
    btnProg2 = button("btnProg2", QStringLiteral("Prog 2"));
    btnProg3 = button("btnProg3", QStringLiteral("Prog 3"));
    btnLoad = button("btnLoad", QStringLiteral("Load From File..."));
    Label2 = label("Label2", QStringLiteral("Cols:"));
    spinCols = spin("spinCols", kMinBoardSide, kMaxBoardSide);
    Label3 = label("Label3", QStringLiteral("Rows:"));
    spinRows = spin("spinRows", kMinBoardSide, kMaxBoardSide);
    Label4 = label("Label4", QStringLiteral("Max borders:"));
    spinBorders = spin("spinBorders", kMinBorderCount, kMaxBorderCount);
    btnGenerate = button("btnGenerate", QStringLiteral("Generate Grid"));

    const QList<QWidget*> tabOrder{btnStart, memProg,     btnReset,   btnIncSpeed, btnDecSpeed,
                                   btnProg1, btnProg2,    btnProg3,   btnLoad,     spinCols,
                                   spinRows, spinBorders, btnGenerate};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    for (QWidget* w : {static_cast<QWidget*>(imgMain), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4)}) {
        w->setFocusPolicy(Qt::NoFocus);
    }
}

void MainWindow::ConnectHandlers() {
    const auto on = [this](QPushButton* b, void (MainWindow::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Handle(handler); });
    };
    on(btnStart, &MainWindow::btnStartClick);
    on(btnReset, &MainWindow::btnResetClick);
    on(btnIncSpeed, &MainWindow::btnIncSpeedClick);
    on(btnDecSpeed, &MainWindow::btnDecSpeedClick);
    on(btnProg1, &MainWindow::btnProg1Click);
    on(btnProg2, &MainWindow::btnProg2Click);
    on(btnProg3, &MainWindow::btnProg3Click);
    on(btnLoad, &MainWindow::btnLoadClick);
    on(btnGenerate, &MainWindow::btnGenerateClick);
    connect(mitF1, &QAction::triggered, this, [this] { Handle(&MainWindow::mitF1Click); });
    connect(&timer_.Qt(), &QTimer::timeout, this, [this] { Handle(&MainWindow::tmrMainTimer); });
    const auto item = [this](QAction* action, void (MainWindow::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { Handle(handler); });
    };
    item(mitPause, &MainWindow::mitPauseClick);
    item(mitStep, &MainWindow::mitStepClick);
    item(mitRunDetails, &MainWindow::mitRunDetailsClick);
    item(mitReference, &MainWindow::mitReferenceClick);
    item(mitUndo, &MainWindow::mitUndoClick);
    item(mitRedo, &MainWindow::mitRedoClick);
    item(mitOpenBoard, &MainWindow::mitOpenBoardClick);
    item(mitSaveBoard, &MainWindow::mitSaveBoardClick);
    item(mitSaveProgram, &MainWindow::mitSaveProgramClick);
    item(mitSavePicture, &MainWindow::mitSavePictureClick);
    connect(mitShowShutOff, &QAction::toggled, this, &MainWindow::RefreshView);
    connect(imgMain, &BoardView::Clicked, this, [this](QPoint point) {
        lastClick_ = point;
        Handle(&MainWindow::imgMainClick);
    });
    connect(&frameTimer_, &QTimer::timeout, this, &MainWindow::RefreshView);
    connect(memProg, &QPlainTextEdit::textChanged, this, &MainWindow::OnTextEdited);
}

void MainWindow::LayOutAnchoredControls() {
    for (const ControlPlacement& placement : ControlPlacements()) {
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(placement.ObjectName)))
            control->setGeometry(PlaceControl(placement, size()));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutAnchoredControls();
}

QSize MainWindow::OuterSize() const {
    return frameGeometry().size();
}

void MainWindow::Handle(void (MainWindow::*handler)()) {
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        imgMain->ShowChanges();
        // A run that an error did not stop waits while the box is open.
        const bool running = timer_.Enabled();
        if (running)
            timer_.Hold();
        dialogs_.ShowError(this, ErrorDisplayText(QString::fromStdString(error.what())));
        if (running && !closed_)
            timer_.Release();
        if (cursorLineAfterError_ && !closed_)
            memProg->PutCursorAtLine(*cursorLineAfterError_);
        cursorLineAfterError_.reset();
    }
    // While a run goes on, its ticks are shown at screen rate; otherwise at once.
    if (closed_)
        return;
    if (handler != &MainWindow::tmrMainTimer || run_.State() != RunState::Running)
        RefreshView();
}

void MainWindow::FormCreate() {
    spinCols->setValue(board_.Settings().Cols);
    spinRows->setValue(board_.Settings().Rows);
    spinBorders->setValue(board_.Settings().BorderCount);
    random_.Seed(clock_());
    program_.StepInterval = kInitialStepInterval;
    btnGenerateClick();
}

void MainWindow::btnGenerateClick() {
    const int cols = spinCols->ReadValue();
    const int rows = spinRows->ReadValue();
    const int borders = spinBorders->ReadValue();
    std::optional<BoardDescription> before;
    if (board_.Exists())
        before = board_.Describe();
    board_.GenerateBoard(cols, rows, borders);
    FitWindowToBoard();
    if (before)  // a board lost by a stray click comes back with "Undo"
        PushBoardChange(QStringLiteral("Generate Grid"), std::move(*before));
}

void MainWindow::FitWindowToBoard() {
    imgMain->FitToPicture();
    outerSize_ = OuterSizeForPicture(imgMain->size(), outerSize_);
    ApplyOuterSize();
}

void MainWindow::ApplyOuterSize() {
    const QSize frame = frameGeometry().size() - size();
    const QSize client = outerSize_ - frame;
    if (client != size() || minimumSize() != client || maximumSize() != client) {
        setFixedSize(client);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ApplyOuterSize();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    ApplyOuterSize();
}

void MainWindow::btnStartClick() {
    failingLine_.reset();
    linesMatchRun_ = false;
    try {
        run_.Start(*memProg);
    } catch (const RobotSimError& error) {
        if (error.HasLine())
            failingLine_ = cursorLineAfterError_ = error.Line();
        throw;
    }
    linesMatchRun_ = true;
}

void MainWindow::tmrMainTimer() {
    if (closed_)
        return;
    const StepResult* step = run_.Tick();
    NoteStep(step);
    if (step)
        step->ThrowIfFailed();
}

void MainWindow::btnIncSpeedClick() {
    run_.IncreaseSpeed();
}

void MainWindow::btnDecSpeedClick() {
    run_.DecreaseSpeed();
}

void MainWindow::btnResetClick() {
    run_.Reset();
}

void MainWindow::mitF1Click() {
    dialogs_.ShowMessage(this, kHelpNotice);
}

void MainWindow::btnProg1Click() {
    memProg->LoadFromFile(QStringLiteral("prog1.txt"));
    lastProgramFile_ = QDir::current().absoluteFilePath(QStringLiteral("prog1.txt"));
}

void MainWindow::btnProg2Click() {
    memProg->LoadFromFile(QStringLiteral("prog2.txt"));
    lastProgramFile_ = QDir::current().absoluteFilePath(QStringLiteral("prog2.txt"));
}

void MainWindow::btnProg3Click() {
    memProg->LoadFromFile(QStringLiteral("prog3.txt"));
    lastProgramFile_ = QDir::current().absoluteFilePath(QStringLiteral("prog3.txt"));
}

void MainWindow::btnLoadClick() {
    const auto chosen = dialogs_.ChooseProgramFile(this, QDir::currentPath(), lastChosenFile_);
    if (!chosen)
        return;
    lastChosenFile_ = *chosen;
    memProg->LoadFromFile(*chosen);
    lastProgramFile_ = *chosen;
}

void MainWindow::FormClose() {
    // No step may run once the maps are gone.
    closed_ = true;
    timer_.SetEnabled(false);
    frameTimer_.stop();
    if (details_)
        details_->close();
    if (reference_)
        reference_->close();
    board_.ReleaseMaps();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Handle(&MainWindow::FormClose);
    event->accept();
}

}  // namespace robotsim
