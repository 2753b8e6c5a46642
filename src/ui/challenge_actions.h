#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "batch/challenge_check.h"
#include "report/class_report_job.h"
#include "ui/dialogs.h"
#include "ui/tick_timer.h"
#include "world/board_description.h"
#include "world/challenge.h"

namespace robotsim {

class BoardEditor;
class ChallengeWindow;
class ProgramMemo;

// Makes the work runner a check runs on: a thread of its own in the program.
using WorkRunnerFactory = std::function<std::unique_ptr<WorkRunner>()>;

// "Open challenge…" and "Check program": the open challenge and its window, and a check of the
// text box's program on every board of it, away from the window's thread, followed on a
// progress timer and cancelled on request; the grading of a class into its report likewise.
// Choosing a board of the challenge, or a failing board of the check, opens it as "Open board…"
// does; a failing board comes with the program that failed on it back in the text box.
class ChallengeActions {
  public:
    // What the part does in the main window: run a handler of its own window's controls
    // where the main window shows errors, read and set the text box's text, and open a board
    // there as "Open board…" does.
    struct WindowHooks {
        std::function<void(const std::function<void()>&)> Handle;
        std::function<QString()> ProgramText;
        std::function<void(const QString&)> SetProgramText;
        std::function<void(const BoardDescription&)> OpenBoard;
    };

    ChallengeActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers,
                     WorkRunnerFactory work, WindowHooks hooks);
    // The same for the main window's text box and board editor; work may be null for a
    // thread of its own.
    ChallengeActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers,
                     WorkRunnerFactory work, ProgramMemo& memo, BoardEditor& editor,
                     std::function<void(const std::function<void()>&)> handle);
    // Cancels a check under way and waits for its thread; the challenge's window goes too.
    ~ChallengeActions();
    ChallengeActions(const ChallengeActions&) = delete;
    ChallengeActions& operator=(const ChallengeActions&) = delete;

    // As the main window closes: a check under way is cancelled, the challenge's window closed.
    void Close();
    // Asks for a challenge file and opens it; nothing when the dialog is cancelled.
    void OpenChallenge();
    // Reads a challenge file by the one reader, shows its task and opens its first board.
    // Throws FileError naming the file, line and column, and changes nothing, when it
    // cannot be read.
    void OpenChallengeFile(const std::string& file);
    // Opens a challenge already read, as a course's lesson: its task, its first board.
    void OpenReadChallenge(std::shared_ptr<const Challenge> challenge);
    // Called once each check ends that was not cancelled: the challenge it ran on, the text it
    // checked and whether the program passed.
    using CheckEnd = std::function<void(const std::shared_ptr<const Challenge>& challenge,
                                        const QString& text, bool passed)>;
    void SetOnCheckEnd(CheckEnd onEnd) { onCheckEnd_ = std::move(onEnd); }
    // Starts checking the text box's program; throws what loading the program throws, and
    // RobotSimError when no challenge is open.
    void CheckProgram();
    void CancelCheck();
    // "Grade a class…" and "Grade a folder…": asks for program files (several at once, or
    // every *.txt of a folder) and where the report goes, then grades them on the open
    // challenge away from the window's thread. Once done, the report is written whole and
    // shown in the system's browser; a cancelled grading writes nothing. Throws
    // RobotSimError when no challenge is open, when a check or grading runs, and for a
    // folder without program files.
    void GradeClass();
    void GradeFolder();
    void OpenBoardEntry(int entry);
    void OpenFailingBoard(int failure);

    bool Checking() const { return check_ != nullptr && !check_->Finished(); }
    bool Grading() const { return grading_ != nullptr && !grading_->Finished(); }
    const ChallengeCheck* LastCheck() const { return check_.get(); }
    ChallengeWindow* Window() const { return window_; }

  private:
    void ShowWindow();
    // On the progress timer: how far the check has come, and its result once it is done.
    void FollowCheck();
    void EndCheck();
    void RefuseWhileBusy() const;
    // Throws "No challenge is open: … first, then <then>" when none is.
    void RequireChallenge(const char* then) const;
    // Runs the work on a work runner of its own, followed on the progress timer.
    void StartWork(std::function<void()> work);
    void GradeFiles(const QStringList& files);
    // Where the class's dialogs open: the folder last graded, or the current one.
    QString ClassFolder() const;
    // On the progress timer: how far the grading has come, and its report once it is done.
    void FollowGrading();

    QWidget& mainWindow_;
    Dialogs& dialogs_;
    WorkRunnerFactory makeWork_;
    WindowHooks hooks_;
    std::unique_ptr<TickTimer> progressTimer_;
    ChallengeWindow* window_ = nullptr;
    std::shared_ptr<const Challenge> challenge_;
    QString lastChallengeFile_;
    std::unique_ptr<ChallengeCheck> check_;
    std::unique_ptr<WorkRunner> work_;
    QString checkedText_;  // the program the last check ran
    std::unique_ptr<ClassReportJob> grading_;
    QString reportFile_;  // where the grading's report goes
    QString lastClassFolder_;
    CheckEnd onCheckEnd_;
};

}  // namespace robotsim
