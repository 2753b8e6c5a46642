#include "ui/challenge_actions.h"

#include <QDir>
#include <variant>

#include "program/program_text.h"
#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "runtime/text_lines.h"
#include "ui/challenge_panel.h"
#include "ui/lesson_panel.h"
#include "ui/report_saving.h"
#include "ui/window_text.h"
#include "world/challenge_file.h"

namespace robotsim {

QStringList ChallengeFilters() {
    return {Window::Tr("Challenge files (*.challenge)"), Window::Tr("All files (*)")};
}

std::shared_ptr<const Challenge> ReadChallengeFile(const std::string& file) {
    try {
        return std::make_shared<const Challenge>(LoadChallengeFile(file));
    } catch (const ChallengeFileError& error) {
        throw FileError(
            FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason()));
    }
}

namespace {

// The index of the first run of each entry of a challenge's boards.
std::int64_t FirstRunOf(const Challenge& challenge, int entry) {
    // Generated boards take Count() runs and any other entry takes one. With a single board, 10
    // generated ones and another single board, entry 2 starts at run 11.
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
                                   WorkRunnerFactory work, LessonPanel& panel, LessonHooks hooks)
    : mainWindow_(window),
      dialogs_(dialogs),
      makeWork_(std::move(work)),
      panel_(panel),
      hooks_(std::move(hooks)),
      progressTimer_(timers.MakeTimer(TimerFactory::Purpose::Progress)) {
    progressTimer_->SetInterval(50);
    progressTimer_->SetOnTick([this] { FollowCheck(); });
    ChallengePanel& shown = panel_.Challenge();
    const auto& handle = hooks_.Handle;
    QObject::connect(&shown, &ChallengePanel::CheckRequested, &shown,
                     [this, handle] { handle([this] { CheckProgram(); }); });
    QObject::connect(&shown, &ChallengePanel::CancelRequested, &shown,
                     [this, handle] { handle([this] { CancelCheck(); }); });
    QObject::connect(&shown, &ChallengePanel::BoardEntryChosen, &shown, [this, handle](int entry) {
        handle([this, entry] { OpenBoardEntry(entry); });
    });
    QObject::connect(
        &shown, &ChallengePanel::FailingBoardChosen, &shown,
        [this, handle](int failure) { handle([this, failure] { OpenFailingBoard(failure); }); });
}

ChallengeActions::~ChallengeActions() {
    EndCheck();
}

void ChallengeActions::Close() {
    EndCheck();
}

void ChallengeActions::EndCheck() {
    if (check_)
        check_->Cancel();
    if (work_)
        work_->Wait();
    progressTimer_->SetEnabled(false);
}

void ChallengeActions::OpenChallenge() {
    ChooseAndOpen(dialogs_, &mainWindow_, Window::Tr("Open challenge"), lastChallengeFile_,
                  ChallengeFilters(), [this](const std::string& file) { OpenChallengeFile(file); });
}

void ChallengeActions::OpenChallengeFile(const std::string& file) {
    std::shared_ptr<const Challenge> challenge = ReadChallengeFile(file);
    if (onOwnChallenge_)
        onOwnChallenge_();
    OpenReadChallenge(std::move(challenge));
    panel_.Open(false);
}

void ChallengeActions::OpenReadChallenge(std::shared_ptr<const Challenge> challenge) {
    EndCheck();
    check_.reset();
    work_.reset();
    challenge_ = std::move(challenge);
    panel_.Challenge().ShowChallenge(*challenge_);
    OpenBoardEntry(0);
}

void ChallengeActions::Leave() {
    EndCheck();
    check_.reset();
    work_.reset();
    challenge_.reset();
    panel_.Close();
}

void ChallengeActions::CheckProgram() {
    if (!challenge_) {
        throw RobotSimError(
            Window::Tr("No challenge is open: open one with \"Open challenge…\" first, then %1")
                .arg(Window::Tr("check the program against it"))
                .toStdString());
    }
    if (Checking())
        throw RobotSimError(
            Window::Tr("A check is under way: wait for its result, or cancel it").toStdString());
    const QString text = hooks_.ProgramText();
    ProgramStore program;
    LoadProgram(program, LineList::FromText(text.toStdString()));
    EndCheck();
    work_.reset();
    checkedText_ = text;
    check_ = std::make_unique<ChallengeCheck>(challenge_, std::move(program), GradingThreads(),
                                              LineList::FromText(text.toStdString()).Lines());
    panel_.Challenge().ShowProgress(0, check_->Boards());
    work_ = makeWork_();
    work_->Start([check = check_.get()] { check->Run(); });
    progressTimer_->SetEnabled(true);
}

void ChallengeActions::CancelCheck() {
    if (check_)
        check_->Cancel();
}

void ChallengeActions::FollowCheck() {
    if (!check_ || !work_)
        return;
    if (!check_->Finished()) {
        panel_.Challenge().ShowProgress(check_->BoardsDone(), check_->Boards());
        return;
    }
    progressTimer_->SetEnabled(false);
    work_->Wait();
    QString added;
    if (onCheckEnd_ && !check_->Cancelled())
        added = onCheckEnd_(
            challenge_, checkedText_, check_->Grade().Passed,
            check_->Grade().LikelyMistake ? check_->Grade().LikelyMistake->Code : std::string());
    panel_.Challenge().ShowResult(*check_, added);
}

void ChallengeActions::OpenBoardEntry(int entry) {
    if (!challenge_ || entry < 0 || static_cast<std::size_t>(entry) >= challenge_->Boards.size())
        return;
    const std::vector<ChallengeRun> runs = ChallengeRuns(*challenge_);
    hooks_.OpenBoard(
        ChallengeBoardAt(runs[static_cast<std::size_t>(FirstRunOf(*challenge_, entry))]));
    Shown(entry);
}

void ChallengeActions::Shown(int entry) {
    shownEntry_ = entry;
    changesAtShown_ = hooks_.BoardChanges ? hooks_.BoardChanges() : 0;
    panel_.Challenge().MarkBoard(entry, false);
}

void ChallengeActions::BoardChanged() {
    if (!challenge_ || !hooks_.BoardChanges)
        return;
    const bool own = hooks_.BoardChanges() != changesAtShown_;
    panel_.Challenge().MarkBoard(own ? -1 : shownEntry_, own);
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
        hooks_.ReplaceProgramText(checkedText_);
    hooks_.OpenBoard(board);
    Shown(-1);
}

}  // namespace robotsim
