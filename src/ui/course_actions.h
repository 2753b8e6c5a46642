#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/challenge_actions.h"
#include "ui/dialogs.h"
#include "ui/progress_store.h"
#include "world/course_progress.h"

namespace robotsim {

class LessonPanel;

// Reads a course file with its lessons' challenges; throws FileError naming the file, line and
// column.
Course ReadCourseFile(const std::string& file);
// The open dialog's kinds of file for a course.
QStringList CourseFilters();

// "Open course…" and following it in the lesson panel: the course's lessons, each opened as
// its challenge (task, boards and "Check program"), every check of the lesson's program
// counted, hints opened, and the learner's progress kept in a folder of the user's settings,
// written whole each time. Nothing typed is lost: each lesson keeps its draft, the text from
// before the course comes back when the course is left, and each replacement of the text is an
// edit that Undo takes back. A course still open when the window closes opens again at the next
// start, at its lesson, with its drafts. The progress is handed in with the learner's name,
// exported to a progress file and imported from one; an import never drops what the window
// already holds.
class CourseActions {
  public:
    // progressFolder: where each course's progress is kept, made when it is first written.
    CourseActions(QWidget& window, Dialogs& dialogs, ChallengeActions& challenges,
                  LessonPanel& panel, QString progressFolder, LessonHooks hooks);
    ~CourseActions();
    CourseActions(const CourseActions&) = delete;
    CourseActions& operator=(const CourseActions&) = delete;

    // As the main window closes: the open course and its drafts are kept for the next start.
    void Close();
    // Opens the course left open when the window last closed, at its lesson with its draft.
    // A course that cannot be read any more is said in a box and forgotten.
    void Reopen();
    // Asks for a course file and opens it; nothing when the dialog is cancelled.
    void OpenCourse();
    // Reads a course with its lessons' challenges, brings in the progress kept for it and
    // shows it, with the first lesson to do opened. Throws FileError naming the file,
    // line and column, and changes nothing, when it cannot be read.
    void OpenCourseFile(const std::string& file);
    // Opens a lesson: its challenge, and in the text box what was typed for it, or else the
    // program last checked on it, or else its starter. Throws RobotSimError for a lesson not
    // open yet.
    void OpenLesson(std::size_t lesson);
    void OpenHint();
    void OpenNextLesson();
    // Leaves the course: the lesson's draft kept, the text from before the course back.
    void Leave();
    // "Hand in…": asks for the learner's name and the file, and writes the hand-in.
    void HandIn();
    void ExportProgress();
    void ImportProgress();

    const CourseFollowing* Following() const { return following_ ? &*following_ : nullptr; }
    std::optional<std::size_t> OpenLessonIndex() const { return lesson_; }
    // Where the progress of the open course is kept.
    QString ProgressFile() const;

  private:
    // Records a check of the lesson; says "A hint is ready…" when the check opened one.
    QString CheckEnded(const std::shared_ptr<const Challenge>& challenge, const QString& text,
                       bool passed);
    void OpenRead(const std::string& file, std::optional<std::size_t> lesson);
    void RequireCourse() const;
    void SaveProgress();
    // Puts the lesson's text in the text box, as an edit.
    void ShowLessonText();
    void Show();
    // What opens again at the next start: the course, its lesson, its drafts and the text from
    // before it, in the settings folder beside the progress.
    void Remember(bool open);
    QString RememberedFile() const;

    QWidget& mainWindow_;
    Dialogs& dialogs_;
    ChallengeActions& challenges_;
    LessonPanel& panel_;
    QString progressFolder_;
    DiskProgressFileSystem disk_;
    ProgressStore kept_;
    LessonHooks hooks_;
    std::optional<CourseFollowing> following_;
    std::vector<std::shared_ptr<const Challenge>> tasks_;  // each lesson's, shared with checks
    std::optional<std::size_t> lesson_;
    std::map<std::size_t, QString> drafts_;  // what was typed for a lesson before leaving it
    std::optional<QString> beforeCourse_;    // the text box's text before the course opened
    QString courseFile_;                     // the open course's file, as an absolute path
    QString lastCourseFile_;
    QString lastName_;
};

}  // namespace robotsim
