#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "batch/challenge_check.h"
#include "ui/dialogs.h"
#include "ui/tick_timer.h"
#include "world/board_description.h"
#include "world/challenge.h"

namespace robotsim {

class LessonPanel;

// Makes the work runner a check runs on: a thread of its own in the program.
using WorkRunnerFactory = std::function<std::unique_ptr<WorkRunner>()>;

// Reads a challenge file by the one reader; throws FileError naming the file, line and column.
std::shared_ptr<const Challenge> ReadChallengeFile(const std::string& file);
// The open dialog's kinds of file for a challenge.
QStringList ChallengeFilters();

// What a part of the lesson does in the main window: run a handler where the main window shows
// errors, read the text box's text and replace it by an edit that Undo takes back, and open a
// board there as "Open board…" does.
struct LessonHooks {
    std::function<void(const std::function<void()>&)> Handle;
    std::function<QString()> ProgramText;
    std::function<void(const QString&)> ReplaceProgramText;
    std::function<void(const BoardDescription&)> OpenBoard;
    // How many times the board was changed from outside the program.
    std::function<std::uint64_t()> BoardChanges;
};

// "Open challenge…" and "Check program": the open challenge in the lesson panel, and a check of
// the text box's program on every board of it, away from the window's thread, followed on a
// progress timer and cancelled on request. Choosing a board of the challenge, or a failing
// board of the check, opens it as "Open board…" does; a failing board comes with the program
// that failed on it back in the text box.
class ChallengeActions {
  public:
    ChallengeActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers,
                     WorkRunnerFactory work, LessonPanel& panel, LessonHooks hooks);
    // Cancels a check under way and waits for its thread.
    ~ChallengeActions();
    ChallengeActions(const ChallengeActions&) = delete;
    ChallengeActions& operator=(const ChallengeActions&) = delete;

    // As the main window closes, or the lesson is left: a check under way is cancelled.
    void Close();
    // Asks for a challenge file and opens it; nothing when the dialog is cancelled.
    void OpenChallenge();
    // Reads a challenge file by the one reader, shows its task and opens its first board.
    // Throws FileError naming the file, line and column, and changes nothing, when it
    // cannot be read.
    void OpenChallengeFile(const std::string& file);
    // Opens a challenge already read, as a course's lesson: its task, its first board.
    void OpenReadChallenge(std::shared_ptr<const Challenge> challenge);
    // Leaves the challenge: its check cancelled, the panel closed.
    void Leave();
    // Called once each check ends that was not cancelled: the challenge it ran on, the text it
    // checked, whether the program passed and the code of the likely mistake it named ("" for
    // none). What it returns is said after the result.
    using CheckEnd =
        std::function<QString(const std::shared_ptr<const Challenge>& challenge,
                              const QString& text, bool passed, const std::string& mistake)>;
    void SetOnCheckEnd(CheckEnd onEnd) { onCheckEnd_ = std::move(onEnd); }
    // Called before a challenge file of its own opens, outside any course.
    void SetOnOwnChallenge(std::function<void()> onOwn) { onOwnChallenge_ = std::move(onOwn); }
    // Starts checking the text box's program; throws what loading the program throws, and
    // RobotSimError when no challenge is open.
    void CheckProgram();
    void CancelCheck();
    void OpenBoardEntry(int entry);
    void OpenFailingBoard(int failure);
    // The board changed from outside the program: one the learner edited or generated is
    // marked as their own.
    void BoardChanged();

    bool Checking() const { return check_ != nullptr && !check_->Finished(); }
    const ChallengeCheck* LastCheck() const { return check_.get(); }
    const Challenge* Open() const { return challenge_.get(); }
    const std::shared_ptr<const Challenge>& OpenShared() const { return challenge_; }

  private:
    // On the progress timer: how far the check has come, and its result once it is done.
    void FollowCheck();
    void EndCheck();
    // The challenge's board shown (an entry, or -1 for a failing board), as opened now.
    void Shown(int entry);

    QWidget& mainWindow_;
    Dialogs& dialogs_;
    WorkRunnerFactory makeWork_;
    LessonPanel& panel_;
    LessonHooks hooks_;
    std::unique_ptr<TickTimer> progressTimer_;
    std::shared_ptr<const Challenge> challenge_;
    QString lastChallengeFile_;
    std::unique_ptr<ChallengeCheck> check_;
    std::unique_ptr<WorkRunner> work_;
    QString checkedText_;  // the program the last check ran
    CheckEnd onCheckEnd_;
    std::function<void()> onOwnChallenge_;
    int shownEntry_ = -1;
    std::uint64_t changesAtShown_ = 0;
};

}  // namespace robotsim
