#include "ui/challenge_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <algorithm>
#include "batch/ordered_pool.h"

#include "program/program_text.h"
#include "runtime/atomic_file.h"
#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "runtime/text_lines.h"
#include "ui/board_editor.h"
#include "ui/challenge_window.h"
#include "ui/program_memo.h"
#include "ui/report_saving.h"
#include "ui/window_text.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

QStringList ProgramFilters() {
    return {Window::Tr("Program files (*.txt)"), Window::Tr("All files (*)")};
}
QStringList ChallengeFilters() {
    return {Window::Tr("Challenge files (*.challenge)"), Window::Tr("All files (*)")};
}
constexpr std::uint32_t kProgressInterval = 50;

// The index of the first run of each entry of a challenge's boards.
std::int64_t FirstRunOf(const Challenge& challenge, int entry) {
    std::int64_t run = 0;
    for (int i = 0; i < entry; ++i) {
        const ChallengeBoards& boards = challenge.Boards[static_cast<std::size_t>(i)];
        run += std::holds_alternative<GeneratedBoards>(boards)
                   ? std::get<GeneratedBoards>(boards).Count()
                   : 1;
    }
    return run;
}

}  // namespace

ChallengeActions::ChallengeActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers,
                                   WorkRunnerFactory work, WindowHooks hooks)
    : mainWindow_(window),
      dialogs_(dialogs),
      makeWork_(std::move(work)),
      hooks_(std::move(hooks)),
      progressTimer_(timers.MakeTimer(TimerFactory::Purpose::Progress)) {
    progressTimer_->SetInterval(kProgressInterval);
    progressTimer_->SetOnTick([this] {
        FollowCheck();
        FollowGrading();
    });
}

ChallengeActions::ChallengeActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers,
                                   WorkRunnerFactory work, ProgramMemo& memo, BoardEditor& editor,
                                   std::function<void(const std::function<void()>&)> handle)
    : ChallengeActions(
          window, dialogs, timers,
          work ? std::move(work) : [] { return std::make_unique<ThreadWorkRunner>(); },
          WindowHooks{
              std::move(handle), [&memo] { return memo.toPlainText(); },
              [&memo](const QString& text) { memo.setPlainText(text); },
              [&editor](const BoardDescription& board) { editor.OpenDescribedBoard(board); }}) {}

ChallengeActions::~ChallengeActions() {
    EndCheck();
    delete window_;
}

void ChallengeActions::Close() {
    EndCheck();
    if (window_)
        window_->close();
}

void ChallengeActions::EndCheck() {
    if (check_)
        check_->Cancel();
    if (grading_)
        grading_->Cancel();
    if (work_)
        work_->Wait();
    progressTimer_->SetEnabled(false);
}

void ChallengeActions::OpenChallenge() {
    const auto file =
        dialogs_.ChooseFileToOpen(&mainWindow_, Window::Tr("Open challenge"), QDir::currentPath(),
                                  lastChallengeFile_, ChallengeFilters());
    if (!file)
        return;
    OpenChallengeFile(file->toStdString());
    lastChallengeFile_ = *file;
}

void ChallengeActions::OpenChallengeFile(const std::string& file) {
    std::shared_ptr<const Challenge> challenge;
    try {
        challenge = std::make_shared<const Challenge>(LoadChallengeFile(file));
    } catch (const ChallengeFileError& error) {
        throw FileError(
            FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason()));
    }
    OpenReadChallenge(std::move(challenge));
}

void ChallengeActions::OpenReadChallenge(std::shared_ptr<const Challenge> challenge) {
    EndCheck();
    check_.reset();
    grading_.reset();
    work_.reset();
    challenge_ = std::move(challenge);
    ShowWindow();
    window_->ShowChallenge(*challenge_);
    OpenBoardEntry(0);
}

void ChallengeActions::ShowWindow() {
    if (!window_) {
        window_ = new ChallengeWindow(&mainWindow_);
        const auto& handle = hooks_.Handle;
        QObject::connect(window_, &ChallengeWindow::CheckRequested, window_,
                         [this, handle] { handle([this] { CheckProgram(); }); });
        QObject::connect(window_, &ChallengeWindow::CancelRequested, window_,
                         [this, handle] { handle([this] { CancelCheck(); }); });
        QObject::connect(window_, &ChallengeWindow::GradeClassRequested, window_,
                         [this, handle] { handle([this] { GradeClass(); }); });
        QObject::connect(window_, &ChallengeWindow::GradeFolderRequested, window_,
                         [this, handle] { handle([this] { GradeFolder(); }); });
        QObject::connect(
            window_, &ChallengeWindow::BoardEntryChosen, window_,
            [this, handle](int entry) { handle([this, entry] { OpenBoardEntry(entry); }); });
        QObject::connect(window_, &ChallengeWindow::FailingBoardChosen, window_,
                         [this, handle](int failure) {
                             handle([this, failure] { OpenFailingBoard(failure); });
                         });
    }
    if (!window_->isVisible()) {
        // Beside the main window, never over its board: on its left where there is room (the
        // run details take its right), else on its right.
        const QRect main = mainWindow_.frameGeometry();
        const QRect screen =
            mainWindow_.screen() ? mainWindow_.screen()->availableGeometry() : QRect();
        int x = main.left() - window_->width() - 8;
        if (x < screen.left())
            x = main.right() + 8;
        window_->move(x, main.top());
    }
    window_->show();
    window_->raise();
}

void ChallengeActions::CheckProgram() {
    RequireChallenge(QT_TRANSLATE_NOOP("Window", "check the program against it"));
    RefuseWhileBusy();
    const QString text = hooks_.ProgramText();
    ProgramStore program;
    LoadProgram(program, LineList::FromText(text.toStdString()));
    EndCheck();
    work_.reset();
    grading_.reset();
    checkedText_ = text;
    check_ = std::make_unique<ChallengeCheck>(challenge_, std::move(program), GradingThreads());
    ShowWindow();
    window_->ShowProgress(0, check_->Boards());
    StartWork([check = check_.get()] { check->Run(); });
}

void ChallengeActions::CancelCheck() {
    if (check_)
        check_->Cancel();
    if (grading_)
        grading_->Cancel();
}

void ChallengeActions::RequireChallenge(const char* then) const {
    if (!challenge_) {
        throw RobotSimError(
            Window::Tr("No challenge is open: open one with \"Open challenge…\" first, then %1")
                .arg(Window::Tr(then))
                .toStdString());
    }
}

void ChallengeActions::StartWork(std::function<void()> work) {
    work_ = makeWork_();
    work_->Start(std::move(work));
    progressTimer_->SetEnabled(true);
}

void ChallengeActions::RefuseWhileBusy() const {
    if (Checking())
        throw RobotSimError(
            Window::Tr("A check is under way: wait for its result, or cancel it").toStdString());
    if (Grading())
        throw RobotSimError(
            Window::Tr("A class is being graded: wait for its report, or cancel it").toStdString());
}

QString ChallengeActions::ClassFolder() const {
    return lastClassFolder_.isEmpty() ? QDir::currentPath() : lastClassFolder_;
}

void ChallengeActions::GradeClass() {
    RequireChallenge(QT_TRANSLATE_NOOP("Window", "grade the class against it"));
    RefuseWhileBusy();
    const auto files =
        dialogs_.ChooseFiles(window_, Window::Tr("Grade a class"), ClassFolder(), ProgramFilters());
    if (!files || files->isEmpty())
        return;
    lastClassFolder_ = QFileInfo(files->front()).absolutePath();
    GradeFiles(*files);
}

void ChallengeActions::GradeFolder() {
    RequireChallenge(QT_TRANSLATE_NOOP("Window", "grade the class against it"));
    RefuseWhileBusy();
    const auto folder = dialogs_.ChooseFolder(window_, Window::Tr("Grade a folder"), ClassFolder());
    if (!folder)
        return;
    const QDir dir(*folder);
    QStringList files;
    for (const QString& name :
         dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name))
        files << dir.filePath(name);
    if (files.isEmpty()) {
        throw RobotSimError(Window::Tr("The folder %1 holds no program files (*.txt) to grade")
                                .arg(QDir::toNativeSeparators(*folder))
                                .toStdString());
    }
    lastClassFolder_ = *folder;
    GradeFiles(files);
}

void ChallengeActions::GradeFiles(const QStringList& files) {
    const auto report = dialogs_.ChooseFileToSave(
        window_, Window::Tr("Save the class report"), lastClassFolder_,
        QStringLiteral("class-report.html"), ReportFilters(), QStringLiteral("html"));
    if (!report)
        return;
    std::vector<std::string> names;
    for (const QString& file : files)
        names.push_back(file.toStdString());
    EndCheck();
    work_.reset();
    check_.reset();
    reportFile_ = *report;
    grading_ = std::make_unique<ClassReportJob>(challenge_, std::move(names), GradingThreads());
    ShowWindow();
    window_->ShowGradingProgress(0, grading_->Boards());
    StartWork([job = grading_.get()] { job->Run(); });
}

void ChallengeActions::FollowGrading() {
    if (!grading_ || !window_ || !work_)
        return;
    if (!grading_->Finished()) {
        window_->ShowGradingProgress(grading_->BoardsDone(), grading_->Boards());
        return;
    }
    progressTimer_->SetEnabled(false);
    work_->Wait();
    work_.reset();
    const std::unique_ptr<ClassReportJob> job = std::move(grading_);
    if (const auto unsaved = SaveReportPage(hooks_.Handle, job->Page(), reportFile_)) {
        window_->ShowGradingResult(*unsaved);
        return;
    }
    std::int64_t passed = 0;
    for (const ProgramGrade& row : job->Table())
        passed += row.Passed ? 1 : 0;
    window_->ShowGradingResult(Window::Tr("Graded %1 programs, %2 passed: the report is %3.")
                                   .arg(job->Table().size())
                                   .arg(passed)
                                   .arg(QDir::toNativeSeparators(reportFile_)));
    dialogs_.OpenInBrowser(reportFile_);
}

void ChallengeActions::FollowCheck() {
    if (!check_ || !window_ || !work_)
        return;
    if (!check_->Finished()) {
        window_->ShowProgress(check_->BoardsDone(), check_->Boards());
        return;
    }
    progressTimer_->SetEnabled(false);
    work_->Wait();
    window_->ShowResult(*check_);
    if (onCheckEnd_ && !check_->Cancelled())
        onCheckEnd_(challenge_, checkedText_, check_->Grade().Passed);
}

void ChallengeActions::OpenBoardEntry(int entry) {
    if (!challenge_ || entry < 0 || static_cast<std::size_t>(entry) >= challenge_->Boards.size())
        return;
    const std::vector<ChallengeRun> runs = ChallengeRuns(*challenge_);
    hooks_.OpenBoard(
        ChallengeBoardAt(runs[static_cast<std::size_t>(FirstRunOf(*challenge_, entry))]));
}

void ChallengeActions::OpenFailingBoard(int failure) {
    if (!check_ || !check_->Finished() || failure < 0 ||
        static_cast<std::size_t>(failure) >= check_->Failures().size()) {
        return;
    }
    const FailedBoard& failed = check_->Failures()[static_cast<std::size_t>(failure)];
    const BoardDescription board =
        ChallengeBoardAt(check_->Runs()[static_cast<std::size_t>(failed.Index)]);
    if (hooks_.ProgramText() != checkedText_)
        hooks_.SetProgramText(checkedText_);
    hooks_.OpenBoard(board);
}

}  // namespace robotsim
