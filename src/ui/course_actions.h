#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/challenge_actions.h"
#include "ui/dialogs.h"
#include "ui/progress_store.h"
#include "world/course_progress.h"
#include "world/course_session.h"
#include "world/prediction.h"

namespace robotsim {

class LessonPanel;

// How many of a lesson's predictions were right and wrong.
struct LessonPredictions {
    int Right = 0;
    int Wrong = 0;
};

// Reads a course file with its lessons' challenges; throws FileError naming the file, line and
// column.
Course ReadCourseFile(const std::string& file);
// The open dialog's kinds of file for a course, and for hand-ins.
QStringList CourseFilters();
QStringList HandInFilters();

// "Open course…" and following it in the lesson panel through the course session, which holds
// every rule of it: this part only passes the learner's input on and shows what the session
// says. Each lesson opens as its challenge (task, boards and "Check program"), every check of
// the lesson's program is counted, and the progress is kept in a folder of the user's settings,
// with the drafts beside it; each replacement of the text is an edit that Undo takes back. A
// course still open when the window closes opens again at the next start, at its lesson, with
// its drafts. The progress is handed in with the learner's name, exported to a progress file
// and imported from one.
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
    // shows it. Throws FileError naming the file, line and column, and changes nothing, when
    // it cannot be read.
    void OpenCourseFile(const std::string& file);
    // Throws RobotSimError for a lesson not open yet.
    void OpenLesson(std::size_t lesson);
    void OpenHint();
    void OpenNextLesson();
    // Leaves the course: the lesson's draft kept, the text from before the course back.
    void Leave();
    // "Hand in…": asks for the learner's name and the file, and writes the hand-in.
    void HandIn();
    void ExportProgress();
    void ImportProgress();

    const CourseFollowing* Following() const {
        return session_.IsOpen() ? &session_.Following() : nullptr;
    }
    std::optional<std::size_t> OpenLessonIndex() const { return session_.Lesson(); }
    // Whether the open lesson asks for a prediction before each run.
    bool LessonAsksPrediction() const;
    // A run of the open lesson ended that the learner predicted: the prediction is kept with
    // the lesson's progress; nothing while no lesson is open.
    void PredictionJudged(const Prediction& said, const RunOutcome& did);
    // The open lesson's predictions judged so far; none while no lesson is open.
    std::optional<LessonPredictions> Predictions() const;
    // Where the progress of the open course is kept.
    QString ProgressFile() const;

  private:
    // Records a check of the lesson, with the code of the likely mistake it named; says "A
    // hint is ready…" when the check made one ready, or that it opened the hint keyed to it.
    QString CheckEnded(const std::shared_ptr<const Challenge>& challenge, const QString& text,
                       bool passed, const std::string& mistake);
    void OpenRead(const std::string& file);
    // Shows what the session says after an event, and keeps what it says to keep.
    void Apply(const CourseUpdate& update);
    QString DraftsFile() const;
    // What opens again at the next start: the course's file, while it is open.
    void Remember(bool open);
    QString RememberedFile() const;
    QString ProgramText() const;

    QWidget& mainWindow_;
    Dialogs& dialogs_;
    ChallengeActions& challenges_;
    LessonPanel& panel_;
    QString progressFolder_;
    DiskProgressFileSystem disk_;
    ProgressStore kept_;
    LessonHooks hooks_;
    CourseSession session_;
    std::vector<std::shared_ptr<const Challenge>> tasks_;  // each lesson's, shared with checks
    QString courseFile_;                                   // the open course's, absolute
    QString lastCourseFile_;
    QString lastName_;
};

}  // namespace robotsim
