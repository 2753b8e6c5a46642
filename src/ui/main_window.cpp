#include "ui/main_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <exception>

#include "program/program_text.h"
#include "ui/accessible_texts.h"
#include "ui/board_editor.h"
#include "ui/file_actions.h"
#include "ui/instruction_reference_window.h"
#include "ui/menu_items.h"
#include "ui/run_presenter.h"
#include "ui/window_layout.h"
#include "world/board_limits.h"

namespace robotsim {
namespace {

const QString kHelpNotice = QStringLiteral(
    "Robot simulation\n"
    "Right-click for more: F8 pauses and resumes, F10 runs one step, F9 sets a breakpoint on the "
    "line of the cursor, F6 shows the run details, Shift+F1 the instructions.");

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

MainWindow::MainWindow(Dialogs& dialogs, TimerFactory& timers, std::function<std::uint32_t()> clock,
                       QString shippedFolder, QWidget* parent, WorkRunnerFactory work)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      clock_(std::move(clock)),
      board_(random_) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kApplicationTitle);
    setFont(WindowFont(11));
    CreateControls();
    presenter_ = std::make_unique<RunPresenter>(program_, board_, timers, dialogs_, *this, *memProg,
                                                *imgMain);
    editor_ = std::make_unique<BoardEditor>(board_, *imgMain, *presenter_, *spinCols, *spinRows,
                                            *spinBorders, [this] { FitWindowToBoard(); });
    files_ = std::make_unique<FileActions>(dialogs_, *this, *memProg, std::move(shippedFolder));
    if (!work)
        work = [] { return std::make_unique<ThreadWorkRunner>(); };
    challenges_ = std::make_unique<ChallengeActions>(
        *this, dialogs_, timers, std::move(work),
        ChallengeActions::WindowHooks{
            [this](const std::function<void()>& handler) { Handle(handler); },
            [this] { return memProg->toPlainText(); },
            [this](const QString& text) { memProg->setPlainText(text); },
            [this](const BoardDescription& board) { editor_->OpenDescribedBoard(board); }});
    CreateMenuItems();
    ConnectHandlers();
    // The laid-out client area, raised to the smallest outer size.
    outerSize_ = QSize(std::max(kLaidOutClientWidth, kMinOuterWidth),
                       std::max(kLaidOutClientHeight, kMinOuterHeight));
    setFixedSize(outerSize_);
    LayOutAnchoredControls();
    Handle([this] { FormCreate(); });
    btnStart->setFocus();
}

MainWindow::~MainWindow() = default;

const RunControl& MainWindow::run() const {
    return presenter_->Run();
}

const Timer& MainWindow::timer() const {
    return presenter_->RunTimer();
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

    // The board comes last: it takes the focus by Tab only, never by a click, which edits it.
    const QList<QWidget*> tabOrder{btnStart, memProg,     btnReset,    btnIncSpeed, btnDecSpeed,
                                   btnProg1, btnProg2,    btnProg3,    btnLoad,     spinCols,
                                   spinRows, spinBorders, btnGenerate, imgMain};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    for (QLabel* label : {Label1, Label2, Label3, Label4})
        label->setFocusPolicy(Qt::NoFocus);
    DescribeWindowControls(*this);
}

void MainWindow::CreateMenuItems() {
    // The menu from the top; a null name is a separator.
    const struct {
        QAction* MainWindow::*Item;
        const char* Name;
        QString Caption;
        QList<QKeySequence> Keys;
    } items[] = {
        {&MainWindow::mitPause, "mitPause", QStringLiteral("Pause"), {QKeySequence(Qt::Key_F8)}},
        {&MainWindow::mitStep, "mitStep", QStringLiteral("Step"), {QKeySequence(Qt::Key_F10)}},
        {&MainWindow::mitStepBack,
         "mitStepBack",
         QStringLiteral("Step back"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F8)}},
        {&MainWindow::mitBreakpoint,
         "mitBreakpoint",
         QStringLiteral("Toggle breakpoint"),
         {QKeySequence(Qt::Key_F9)}},
        {nullptr, nullptr, {}, {}},
        {&MainWindow::mitRunDetails,
         "mitRunDetails",
         QStringLiteral("Run details"),
         {QKeySequence(Qt::Key_F6)}},
        {&MainWindow::mitReference,
         "mitReference",
         QStringLiteral("Instruction reference"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F1)}},
        {nullptr, nullptr, {}, {}},
        {&MainWindow::mitUndo, "mitUndo", QStringLiteral("Undo"), {QKeySequence::Undo}},
        {&MainWindow::mitRedo,
         "mitRedo",
         QStringLiteral("Redo"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {nullptr, nullptr, {}, {}},
        {&MainWindow::mitOpenBoard,
         "mitOpenBoard",
         QStringLiteral("Open board…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}},
        {&MainWindow::mitSaveBoard,
         "mitSaveBoard",
         QStringLiteral("Save board…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {&MainWindow::mitSaveProgram,
         "mitSaveProgram",
         QStringLiteral("Save program…"),
         {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {&MainWindow::mitSavePicture, "mitSavePicture", QStringLiteral("Save picture…"), {}},
        {&MainWindow::mitSaveAnimation, "mitSaveAnimation", QStringLiteral("Save animation…"), {}},
        {nullptr, nullptr, {}, {}},
        {&MainWindow::mitOpenChallenge,
         "mitOpenChallenge",
         QStringLiteral("Open challenge…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
        {&MainWindow::mitCheckProgram,
         "mitCheckProgram",
         QStringLiteral("Check program"),
         {QKeySequence(Qt::Key_F7)}},
        {nullptr, nullptr, {}, {}},
        {&MainWindow::mitShowShutOff, "mitShowShutOff", QStringLiteral("Show shut-off cells"), {}},
    };
    for (const auto& item : items) {
        if (!item.Name) {
            pumMain->addSeparator();
            continue;
        }
        this->*item.Item = MenuItem(this, item.Name, item.Caption, item.Keys);
        pumMain->addAction(this->*item.Item);
    }
    mitShowShutOff->setCheckable(true);
    // The keys that open a context menu, for the keyboard: the menu of the control that has
    // the focus, as a right click on it would.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::OpenMenuAtFocus);
    }
    memProg->SetExtraActions(pumMain->actions());
    for (SpinEdit* spin : {spinCols, spinRows, spinBorders})
        spin->SetExtraActions(pumMain->actions());
}

void MainWindow::ConnectHandlers() {
    const auto on = [this](QPushButton* b, const std::function<void()>& handler) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Handle(handler); });
    };
    const auto item = [this](QAction* action, const std::function<void()>& handler) {
        connect(action, &QAction::triggered, this, [this, handler] { Handle(handler); });
    };
    RunPresenter& run = *presenter_;
    BoardEditor& editor = *editor_;
    FileActions& files = *files_;
    on(btnStart, [&run] { run.Start(); });
    on(btnReset, [&run] { run.Reset(); });
    on(btnIncSpeed, [&run] { run.IncreaseSpeed(); });
    on(btnDecSpeed, [&run] { run.DecreaseSpeed(); });
    on(btnProg1, [&files] { files.LoadShippedProgram(1); });
    on(btnProg2, [&files] { files.LoadShippedProgram(2); });
    on(btnProg3, [&files] { files.LoadShippedProgram(3); });
    on(btnLoad, [&files] { files.LoadProgram(); });
    on(btnGenerate, [&editor] { editor.Generate(); });
    item(mitF1, [this] { ShowHelpNotice(); });
    item(mitPause, [&run] { run.TogglePause(); });
    item(mitStep, [&run] { run.Step(); });
    item(mitRunDetails, [&run] { run.ShowDetails(); });
    item(mitBreakpoint, [this] { memProg->ToggleBreakpoint(memProg->CursorLine()); });
    item(mitStepBack, [this, &run] {
        run.StepBack();
        FitWindowToBoard();  // stepping back over "Generate Grid" may give another size back
    });
    run.SetHandler([this](const std::function<void()>& handler) {
        Handle([this, &handler] {
            handler();
            FitWindowToBoard();
        });
    });
    item(mitReference, [this] { ShowReference(); });
    item(mitUndo, [&editor] { editor.Undo(); });
    item(mitRedo, [&editor] { editor.Redo(); });
    item(mitOpenBoard, [&files, &editor] {
        files.OpenBoard([&editor](const std::string& file) { editor.OpenBoard(file); });
    });
    item(mitSaveBoard, [this, &files] { files.SaveBoard(board_); });
    item(mitSaveProgram, [&files] { files.SaveProgram(); });
    item(mitSavePicture, [this, &files] { files.SavePicture(board_); });
    item(mitSaveAnimation, [&files, &run] {
        run.RequireRun();
        files.SaveAnimation([&run] { return run.Animation(); });
    });
    ChallengeActions& challenges = *challenges_;
    item(mitOpenChallenge, [&challenges] { challenges.OpenChallenge(); });
    item(mitCheckProgram, [&challenges] { challenges.CheckProgram(); });
    connect(mitShowShutOff, &QAction::toggled, this, &MainWindow::RefreshView);
    connect(imgMain, &BoardView::Clicked, this,
            [this, &editor](QPoint point) { Handle([&editor, point] { editor.Click(point); }); });
    connect(imgMain, &BoardView::WallKey, this, [this, &editor](Cell cell, Heading side) {
        Handle([&editor, cell, side] { editor.ToggleWallAt(cell, side); });
    });
    connect(imgMain, &BoardView::CellKey, this,
            [this, &editor](Cell cell) { Handle([&editor, cell] { editor.ActOnCell(cell); }); });
    connect(memProg, &QPlainTextEdit::textChanged, this, [&run] { run.TextEdited(); });
    presenter_->ConnectTicks([this, &run] { Handle([&run] { run.Tick(); }, true); },
                             [this] { RefreshView(); });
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

void MainWindow::Handle(const std::function<void()>& handler, bool tick) {
    try {
        handler();
    } catch (const std::exception& error) {
        imgMain->ShowChanges();
        // A run that an error did not stop waits while the box is open.
        const bool held = presenter_->HoldForBox();
        dialogs_.ShowError(this, ErrorDisplayText(QString::fromStdString(error.what())));
        if (held && !closed_)
            presenter_->ReleaseAfterBox();
        presenter_->PutCursorAfterError();
    }
    // While a run goes on, its ticks are shown at screen rate; otherwise at once.
    if (closed_)
        return;
    if (!tick || presenter_->State() != RunState::Running)
        RefreshView();
}

void MainWindow::RefreshView() {
    if (closed_)
        return;
    imgMain->ShowChanges();
    presenter_->Refresh();
    const RunState state = presenter_->State();
    mitPause->setText(state == RunState::Paused ? QStringLiteral("Resume")
                                                : QStringLiteral("Pause"));
    mitPause->setEnabled(state == RunState::Running || state == RunState::Paused);
    mitUndo->setEnabled(editor_->CanUndo());
    mitRedo->setEnabled(editor_->CanRedo());
    editor_->UpdateShutOffHatch(mitShowShutOff->isChecked());
    SetDescription(*imgMain, BoardDescriptionText(board_));
}

void MainWindow::OpenMenuAtFocus() {
    QWidget* target = focusWidget() ? focusWidget() : this;
    const QPoint centre = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QCoreApplication::sendEvent(target, &event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    RefreshView();
    pumMain->exec(event->globalPos());
}

void MainWindow::FormCreate() {
    spinCols->setValue(board_.Settings().Cols);
    spinRows->setValue(board_.Settings().Rows);
    spinBorders->setValue(board_.Settings().BorderCount);
    random_.Seed(clock_());
    presenter_->SetInitialSpeed();
    editor_->Generate();
}

void MainWindow::FitWindowToBoard() {
    const BoardSettings& settings = board_.Settings();
    imgMain->FitToPicture(settings.Cols, settings.Rows, settings.CellSize);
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

void MainWindow::ShowHelpNotice() {
    dialogs_.ShowMessage(this, kHelpNotice);
}

void MainWindow::ShowReference() {
    if (!reference_)
        reference_ = new InstructionReferenceWindow(this);
    reference_->show();
    reference_->raise();
    reference_->activateWindow();
}

void MainWindow::OpenBoardFile(const QString& file) {
    Handle([this, &file] {
        editor_->OpenBoard(file.toStdString());
        files_->RememberBoard(QFileInfo(file).absoluteFilePath());
    });
}

void MainWindow::OpenChallengeFile(const QString& file) {
    Handle([this, &file] { challenges_->OpenChallengeFile(file.toStdString()); });
}

void MainWindow::FormClose() {
    // No step may run once the maps are gone.
    closed_ = true;
    presenter_->Close();
    challenges_->Close();
    if (reference_)
        reference_->close();
    board_.ReleaseMaps();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Handle([this] { FormClose(); });
    event->accept();
}

}  // namespace robotsim
