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

#include "ui/challenge_actions.h"
#include "ui/dialogs.h"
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
    CourseActions(QWidget& window, Dialogs& dialogs, ChallengeActions& challenges,
                  QString progressFolder, WindowHooks hooks);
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

    CourseWindow* Window() const { return window_; }
    const CourseFollowing* Following() const { return following_ ? &*following_ : nullptr; }
    std::optional<std::size_t> OpenLessonIndex() const { return lesson_; }
    // Where the progress of the open course is kept.
    QString ProgressFile() const;

  private:
    void CheckEnded(const std::shared_ptr<const Challenge>& challenge, const QString& text,
                    bool passed);
    void RequireCourse() const;
    void SaveProgress();
    void ShowWindow();
    void Show();

    QWidget& mainWindow_;
    Dialogs& dialogs_;
    ChallengeActions& challenges_;
    QString progressFolder_;
    WindowHooks hooks_;
    CourseWindow* window_ = nullptr;
    std::optional<CourseFollowing> following_;
    std::vector<std::shared_ptr<const Challenge>> tasks_;  // each lesson's, shared with checks
    std::optional<std::size_t> lesson_;
    std::map<std::size_t, QString> drafts_;  // what was typed for a lesson before leaving it
    QString lastCourseFile_;
    QString lastName_;
};

}  // namespace robotsim
