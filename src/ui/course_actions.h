#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "report/course_report_job.h"
#include "ui/challenge_actions.h"
#include "ui/dialogs.h"
#include "ui/progress_store.h"
#include "ui/tick_timer.h"
#include "world/course_progress.h"

namespace robotsim {

class CourseWindow;

// "Open course…" and following it: the course's window with its lessons, each lesson opened
// as its challenge (task, boards and "Check program" in the challenge's window), every check
// of the lesson's program counted, hints opened, and the learner's progress kept in a folder of
// the user's settings, written whole each time. The progress is handed in with the learner's
// name, exported to a progress file and imported from one; an import never drops what the
// window already holds.
class CourseActions {
  public:
    struct WindowHooks {
        std::function<void(const std::function<void()>&)> Handle;
        std::function<QString()> ProgramText;
        // Puts a lesson's program in the text box as an edit, which Undo takes back.
        std::function<void(const QString&)> ReplaceProgramText;
    };

    // progressFolder: where each course's progress is kept, made when it is first written.
    // work makes what a teacher's grading runs on, followed on a progress timer.
    CourseActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers, WorkRunnerFactory work,
                  ChallengeActions& challenges, QString progressFolder, WindowHooks hooks);
    ~CourseActions();
    CourseActions(const CourseActions&) = delete;
    CourseActions& operator=(const CourseActions&) = delete;

    void Close();
    // Asks for a course file and opens it; nothing when the dialog is cancelled.
    void OpenCourse();
    // Reads a course with its lessons' challenges, brings in the progress kept for it and
    // shows its window, with the first lesson to do opened. Throws FileError naming the file,
    // line and column, and changes nothing, when it cannot be read.
    void OpenCourseFile(const std::string& file);
    // Opens a lesson: its challenge, and in the text box the program last checked on it (or
    // the one typed since, or its starter). Throws RobotSimError for a lesson not open yet.
    void OpenLesson(std::size_t lesson);
    void OpenHint();
    void OpenNextLesson();
    // "Hand in…": asks for the learner's name and the file, and writes the hand-in.
    void HandIn();
    void ExportProgress();
    void ImportProgress();
    // "Grade hand-ins…": asks for hand-in files and where the report goes, then grades them on
    // the open course away from the window's thread. Once done, the report is written whole and
    // shown in the system's browser; a cancelled grading writes nothing.
    void GradeHandIns();
    void CancelGrading();
    bool Grading() const { return grading_ != nullptr && !grading_->Finished(); }

    CourseWindow* Window() const { return window_; }
    const CourseFollowing* Following() const { return following_ ? &*following_ : nullptr; }
    std::optional<std::size_t> OpenLessonIndex() const { return lesson_; }
    // Where the progress of the open course is kept.
    QString ProgressFile() const;

  private:
    void CheckEnded(const std::shared_ptr<const Challenge>& challenge, const QString& text,
                    bool passed);
    void RequireCourse() const;
    void RefuseWhileGrading() const;
    void SaveProgress();
    void ShowWindow();
    void Show();
    void EndGrading();
    // On the progress timer: how far the grading has come, and its report once it is done.
    void FollowGrading();

    QWidget& mainWindow_;
    Dialogs& dialogs_;
    ChallengeActions& challenges_;
    DiskProgressFileSystem disk_;
    ProgressStore kept_;
    WindowHooks hooks_;
    WorkRunnerFactory makeWork_;
    std::unique_ptr<TickTimer> progressTimer_;
    CourseWindow* window_ = nullptr;
    std::shared_ptr<const Course> course_;  // as read, for a grading on another thread
    std::optional<CourseFollowing> following_;
    std::vector<std::shared_ptr<const Challenge>> tasks_;  // each lesson's, shared with checks
    std::optional<std::size_t> lesson_;
    std::map<std::size_t, QString> drafts_;  // what was typed for a lesson before leaving it
    QString lastCourseFile_;
    QString lastName_;
    std::unique_ptr<CourseReportJob> grading_;
    std::unique_ptr<WorkRunner> work_;
    QString reportFile_;
    QString lastHandInFolder_;
};

}  // namespace robotsim
