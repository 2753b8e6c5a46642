#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/challenge_actions.h"
#include "ui/dialogs.h"
#include "ui/tick_timer.h"
#include "world/course.h"

namespace robotsim {

class TeacherWindow;

// "Teacher…": the teacher's window and its gradings, none of which opens a lesson. "Grade a
// class…" and "Grade a folder…" ask for a challenge, then program files (several at once, or
// every *.txt of a folder); "Grade hand-ins…" asks for a course, then hand-in files. Where a
// challenge or a course is open in the main window, it is offered first, and another may still
// be chosen. Each then asks where the report goes and grades away from the window's thread,
// followed on a progress timer; once done, the report is written (a large class's, folded, as
// it is graded) and shown in the system's browser, and a cancelled grading writes nothing.
class TeacherActions {
  public:
    TeacherActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers, WorkRunnerFactory work,
                   std::function<void(const std::function<void()>&)> handle);
    // Cancels a grading under way and waits for its thread.
    ~TeacherActions();
    TeacherActions(const TeacherActions&) = delete;
    TeacherActions& operator=(const TeacherActions&) = delete;

    void Close();
    void ShowWindow();
    // What is open in the main window, offered before asking for a file; either gives null
    // while nothing is open.
    void OfferOpen(std::function<std::shared_ptr<const Challenge>()> challenge,
                   std::function<std::shared_ptr<const Course>()> course);
    // Each throws RobotSimError while a grading runs, FileError for a file that cannot be read,
    // and RobotSimError for a folder without program files.
    void GradeClass();
    void GradeFolder();
    void GradeHandIns();
    void CancelGrading();
    bool Grading() const;
    TeacherWindow* Window() const { return window_; }

    // A grading under way, whichever kind it is.
    struct Job;

  private:
    void RefuseWhileGrading() const;
    // Asks for the challenge a class is graded on, or the course of the hand-ins, offering the
    // one open in the main window first; null when cancelled.
    std::shared_ptr<const Challenge> AskChallenge();
    std::shared_ptr<const Course> AskCourse();
    // Whether the open one is taken (Yes), another is asked for (Another), or nothing is done.
    enum class OpenAnswer { Yes, Another, Cancel };
    OpenAnswer AskToTakeOpen(const QString& question);
    void GradeFiles(std::shared_ptr<const Challenge> challenge, const QStringList& files);
    // Asks where the report goes and starts the job made for it; nothing when cancelled.
    void Start(const QString& folder, const QString& title, const QString& name,
               const std::function<std::unique_ptr<Job>()>& make);
    void EndGrading();
    // On the progress timer: how far the grading has come, and its report once it is done.
    void FollowGrading();
    // How far the grading has come, in words.
    QString Progress() const;
    // Where the dialogs open: the folder last graded, or the current one.
    QString Folder() const;

    QWidget& mainWindow_;
    Dialogs& dialogs_;
    WorkRunnerFactory makeWork_;
    std::function<void(const std::function<void()>&)> handle_;
    std::unique_ptr<TickTimer> progressTimer_;
    TeacherWindow* window_ = nullptr;
    std::unique_ptr<Job> job_;
    std::unique_ptr<WorkRunner> work_;
    QString reportFile_;
    QString lastFolder_;
    QString lastChallengeFile_;
    QString lastCourseFile_;
    std::function<std::shared_ptr<const Challenge>()> openChallenge_;
    std::function<std::shared_ptr<const Course>()> openCourse_;
};

}  // namespace robotsim
