#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "program/run_announcement.h"
#include "runtime/translation.h"
#include "ui/accessible_texts.h"
#include "ui/board_editor.h"
#include "ui/caption_width.h"
#include "ui/file_actions.h"
#include "ui/instruction_reference_window.h"
#include "ui/language_menu.h"
#include "ui/lesson_panel.h"
#include "ui/lesson_parts.h"
#include "ui/menu_items.h"
#include "ui/prediction_actions.h"
#include "ui/run_presenter.h"
#include "ui/text_check_actions.h"
#include "ui/window_controls.h"
#include "ui/window_language.h"
#include "ui/window_text.h"
#include "world/board_words.h"

namespace robotsim {

MainWindow::MainWindow(Dialogs& dialogs, TimerFactory& timers, std::function<std::uint32_t()> clock,
                       QString shippedFolder, QWidget* parent, WorkRunnerFactory work)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      clock_(std::move(clock)),
      board_(random_) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ApplicationTitleText());
    setFont(WindowFont(11));
    controls_ = CreateWindowControls(*this, board_.Picture());
    presenter_ = std::make_unique<RunPresenter>(program_, board_, timers, dialogs_, *this,
                                                *controls_.memProg, *controls_.imgMain);
    editor_ = std::make_unique<BoardEditor>(board_, *controls_.imgMain, *presenter_,
                                            *controls_.spinCols, *controls_.spinRows,
                                            *controls_.spinBorders, [this] { FitWindowToBoard(); });
    files_ = std::make_unique<FileActions>(dialogs_, *this, *controls_.memProg,
                                           std::move(shippedFolder));
    lessons_ = std::make_unique<LessonParts>(
        *this, dialogs_, timers, std::move(work), *controls_.memProg, *editor_,
        [this](const std::function<void()>& handler) { Handle(handler); });
    connect(&lessons_->Panel(), &LessonPanel::Toggled, this, [this] { FitWindowToBoard(); });
    textCheck_ = std::make_unique<TextCheckActions>(*this, *controls_.memProg, timers);
    CreateMenuItems();
    predictions_ = std::make_unique<PredictionActions>(
        *this, dialogs_, board_, *controls_.imgMain, *presenter_, *editor_, *lessons_,
        *Item("mitPredict"), [this](const std::function<void()>& handler) { Handle(handler); });
    OnLanguageChange(*this, [this] {
        setWindowTitle(ApplicationTitleText());
        TranslateWindowControls(*this, controls_);
        TranslateMenuItems(*this);
        LayOutForLanguage();
        FitWindowToBoard();
        RefreshView();
    });
    ConnectHandlers();
    LayOutForLanguage();
    // The laid-out client area, raised to the smallest outer size.
    outerSize_ = layout_.MinOuterSize();
    setFixedSize(outerSize_);
    LayOutAnchoredControls();
    Handle([this] { FormCreate(); });
    controls_.btnStart->setFocus();
    lessons_->Reopen();
}

// Defined here, where the parts are complete types: unique_ptr cannot delete a type that is only
// declared, as most of them are in the header.
MainWindow::~MainWindow() = default;

const RunControl& MainWindow::run() const {
    return presenter_->Run();
}

const Timer& MainWindow::timer() const {
    return presenter_->RunTimer();
}

void MainWindow::CreateMenuItems() {
    for (const WindowMenuEntry& entry : WindowMenuEntries()) {
        if (entry.Name)
            controls_.pumMain->addAction(
                MenuItem(this, entry.Name, Window::Tr(entry.Caption), entry.Keys));
        else
            controls_.pumMain->addSeparator();
    }
    mitPause = Item("mitPause");
    mitUndo = Item("mitUndo");
    mitRedo = Item("mitRedo");
    mitShowShutOff = Item("mitShowShutOff");
    AddLanguageMenu(*controls_.pumMain, mitShowShutOff);  // above the last item
    mitShowShutOff->setCheckable(true);
    AddMenuKeys(*this);
    controls_.memProg->SetExtraActions(controls_.pumMain->actions());
    for (SpinEdit* spin : {controls_.spinCols, controls_.spinRows, controls_.spinBorders})
        spin->SetExtraActions(controls_.pumMain->actions());
}

void MainWindow::ConnectHandlers() {
    const auto on = [this](QPushButton* b, const std::function<void()>& handler) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Handle(handler); });
    };
    const auto item = [this](const char* name, const std::function<void()>& handler) {
        connect(Item(name), &QAction::triggered, this, [this, handler] { Handle(handler); });
    };
    RunPresenter& run = *presenter_;
    BoardEditor& editor = *editor_;
    FileActions& files = *files_;
    on(controls_.btnStart, [this] { predictions_->Start(); });
    on(controls_.btnReset, [&run] { run.Reset(); });
    on(controls_.btnIncSpeed, [&run] { run.IncreaseSpeed(); });
    on(controls_.btnDecSpeed, [&run] { run.DecreaseSpeed(); });
    on(controls_.btnProg1, [&files] { files.LoadShippedProgram(1); });
    on(controls_.btnProg2, [&files] { files.LoadShippedProgram(2); });
    on(controls_.btnProg3, [&files] { files.LoadShippedProgram(3); });
    on(controls_.btnLoad, [&files] { files.LoadProgram(); });
    on(controls_.btnGenerate, [&editor] { editor.Generate(); });
    item("mitF1", [this] { ShowHelpNotice(); });
    item("mitPause", [&run] { run.TogglePause(); });
    item("mitStep", [&run] { run.Step(); });
    item("mitRunDetails", [&run] { run.ShowDetails(); });
    item("mitBreakpoint",
         [this] { controls_.memProg->ToggleBreakpoint(controls_.memProg->CursorLine()); });
    item("mitStepBack", [this, &run] {
        run.StepBack();
        FitWindowToBoard();  // stepping back over "Generate Grid" may give another size back
    });
    run.SetHandler([this](const std::function<void()>& handler) {
        Handle([this, &handler] {
            handler();
            FitWindowToBoard();
        });
    });
    item("mitReference", [this] {
        InstructionReferenceWindow::ShowAt(reference_, *this, controls_.memProg->NameAtCursor());
    });
    item("mitUndo", [&editor] { editor.Undo(); });
    item("mitRedo", [&editor] { editor.Redo(); });
    item("mitOpenBoard", [&files, &editor] {
        files.OpenBoard([&editor](const std::string& file) { editor.OpenBoard(file); });
    });
    item("mitSaveBoard", [this, &files] { files.SaveBoard(board_); });
    item("mitSaveProgram", [&files] { files.SaveProgram(); });
    item("mitSavePicture", [this, &files] { files.SavePicture(board_); });
    item("mitSaveAnimation", [&files, &run] {
        run.RequireRun();
        files.SaveAnimation([&run] { return run.Animation(); });
    });
    lessons_->ConnectItems([this](const char* name) { return Item(name); });
    item("mitCheckText", [this] { textCheck_->ShowWindow(); });
    connect(mitShowShutOff, &QAction::toggled, this, &MainWindow::RefreshView);
    connect(controls_.imgMain, &BoardView::Clicked, this,
            [this, &editor](QPoint point) { Handle([&editor, point] { editor.Click(point); }); });
    editor.ConnectKeys(*this, [this](const std::function<void()>& handler) { Handle(handler); });
    item("mitRobotState", [this] { Announce(*this, presenter_->RobotState()); });
    connect(controls_.memProg, &QPlainTextEdit::textChanged, this, [&run] { run.TextEdited(); });
    presenter_->ConnectTicks([this, &run] { Handle([&run] { run.Tick(); }, true); },
                             [this] { RefreshView(); });
}

void MainWindow::LayOutForLanguage() {
    // English keeps its design, whose buttons may hold their captions closer to the frame.
    const bool english = CurrentLanguage() == "en";
    layout_ = WindowLayout(
        [this, english](const char* name) {
            const auto* control = findChild<QWidget*>(QString::fromLatin1(name));
            if (!control)
                return 0;
            return english ? CaptionWidth(*control) : PaddedCaptionWidth(*control);
        },
        QGuiApplication::isRightToLeft());
}

QSize MainWindow::PanelSize() {
    return lessons_->Panel().IsOpen() ? lessons_->Panel().NeededSize() : QSize(0, 0);
}

void MainWindow::LayOutAnchoredControls() {
    // The lesson panel stands at the end of the window, after the text (before the board in a
    // language written right to left); the window's own controls keep their places beside it.
    const int panel = PanelSize().width();
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    const QSize area(width() - panel, height());
    const QPoint shift(rightToLeft ? panel : 0, 0);
    for (const ControlPlacement& placement : ControlPlacements()) {
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(placement.ObjectName)))
            control->setGeometry(layout_.Place(placement, area).translated(shift));
    }
    controls_.imgMain->move(layout_.PlacePicture(controls_.imgMain->size(), area).topLeft() +
                            shift);
    lessons_->Panel().setGeometry(rightToLeft ? 0 : area.width(), 0, panel, height());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutAnchoredControls();
}

QSize MainWindow::OuterSize() const {
    return frameGeometry().size();
}

// Catches what derives from std::exception; after the error box it goes on to the same refresh as
// a handler that succeeded.
void MainWindow::Handle(const std::function<void()>& handler, bool tick) {
    try {
        handler();
    } catch (const std::exception& error) {
        // Brings the picture up to date before the box opens, so that it shows what the handler
        // had done when it failed.
        controls_.imgMain->ShowChanges();
        // A run that an error did not stop waits while the box is open.
        const bool held = presenter_->HoldForBox();
        dialogs_.ShowError(this, ErrorDisplayText(QString::fromStdString(error.what())));
        // The window can be closed while the box is open, and a closed window's run must not be
        // let go again.
        if (held && !closed_)
            presenter_->ReleaseAfterBox();
        presenter_->PutCursorAfterError();
    }
    // While a run goes on, its ticks are shown at screen rate; otherwise at once.
    if (closed_)
        return;
    // A tick that leaves the run in any state but Running, by ending or pausing it, refreshes at
    // once, so its last step does not wait for the next screen update.
    if (!tick || presenter_->State() != RunState::Running)
        RefreshView();
}

void MainWindow::RefreshView() {
    if (closed_)
        return;
    controls_.imgMain->ShowChanges();
    presenter_->Refresh();
    predictions_->Refresh();
    const RunState state = presenter_->State();
    mitPause->setText(state == RunState::Paused ? Window::Tr("Resume") : Window::Tr("Pause"));
    mitPause->setEnabled(state == RunState::Running || state == RunState::Paused);
    mitUndo->setEnabled(editor_->CanUndo());
    mitRedo->setEnabled(editor_->CanRedo());
    editor_->UpdateShutOffHatch(mitShowShutOff->isChecked());
    SetDescription(*controls_.imgMain, QString::fromStdString(BoardDescriptionText(board_)));
}

// Refreshed first, so that the items' captions and enabled states are current when the menu opens.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    RefreshView();
    controls_.pumMain->exec(event->globalPos());
}

// The spin boxes start from the board's own settings. Seeding has to come before Generate, or the
// first board would not depend on the clock.
void MainWindow::FormCreate() {
    controls_.spinCols->setValue(board_.Settings().Cols);
    controls_.spinRows->setValue(board_.Settings().Rows);
    controls_.spinBorders->setValue(board_.Settings().BorderCount);
    random_.Seed(clock_());
    presenter_->SetInitialSpeed();
    editor_->Generate();
}

// The picture is sized first, because the outer size is worked out from it and from the previous
// outer size.
void MainWindow::FitWindowToBoard() {
    const BoardSettings& settings = board_.Settings();
    controls_.imgMain->FitToPicture(settings.Cols, settings.Rows, settings.CellSize);
    outerSize_ = layout_.OuterSizeForPicture(controls_.imgMain->size(), outerSize_);
    ApplyOuterSize();
    LayOutAnchoredControls();  // a picture on the right moves with its width
}

void MainWindow::ApplyOuterSize() {
    const QSize frame = frameGeometry().size() - size();
    const QSize panel = PanelSize();
    QSize client = outerSize_ - frame;
    client = QSize(client.width() + panel.width(), std::max(client.height(), panel.height()));
    if (client != size() || minimumSize() != client || maximumSize() != client) {
        setFixedSize(client);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ApplyOuterSize();
}

// Checked again on each move, since the frame may have become known or changed after the window
// was shown.
void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    ApplyOuterSize();
}

void MainWindow::ShowHelpNotice() {
    dialogs_.ShowMessage(this, HelpNoticeText());
}

// Only the window's direct children are searched, so an action owned by a menu or control is not
// found; the result is null when no name matches.
QAction* MainWindow::Item(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void MainWindow::OpenBoardFile(const QString& file) {
    Handle([this, &file] {
        // If this throws, the next line is skipped and the file is not remembered. The path is
        // remembered as absolute, so a later change of the current folder does not affect it.
        editor_->OpenBoard(file.toStdString());
        files_->RememberBoard(QFileInfo(file).absoluteFilePath());
    });
}

void MainWindow::OpenChallengeFile(const QString& file) {
    Handle([this, &file] { lessons_->Challenges().OpenChallengeFile(file.toStdString()); });
}

void MainWindow::FormClose() {
    // No step may run once the maps are gone.
    closed_ = true;
    presenter_->Close();
    lessons_->Close();
    if (reference_)
        reference_->close();
    board_.ReleaseMaps();
}

// The event is accepted even when FormClose fails with an error, so closing cannot be refused.
void MainWindow::closeEvent(QCloseEvent* event) {
    Handle([this] { FormClose(); });
    event->accept();
}

}  // namespace robotsim
