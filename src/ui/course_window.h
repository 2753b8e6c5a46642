#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "world/course_progress.h"

namespace robotsim {

// A window beside the main one with a course: its lessons, each with its state (locked, not
// tried, tried N times, passed), the hints of the lesson open and the way on to the next one,
// and the learner's progress handed in, exported or imported. Like the challenge's window it
// is not modal and asks for everything through its signals; the lesson's task and its check
// are the challenge's window's.
class CourseWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit CourseWindow(QWidget* mainWindow);

    // The course as it now stands, with the lesson that is open, if any.
    void ShowCourse(const CourseFollowing& following, std::optional<std::size_t> lesson);
    // What the state line says, for tests and screen readers.
    QString StateText() const { return state_->text(); }
    // A teacher's grading of hand-ins under way, and how it ended, in words.
    void ShowGradingProgress(std::int64_t done, std::int64_t boards);
    void ShowGradingResult(const QString& text);
    QString GradingText() const { return grading_->text(); }

  signals:
    void LessonChosen(int lesson);
    void HintRequested();
    void NextLessonRequested();
    void HandInRequested();
    void ExportRequested();
    void ImportRequested();
    void GradeHandInsRequested();
    void CancelGradingRequested();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Translate();

    QLabel* title_ = nullptr;
    QLabel* lessonsLabel_ = nullptr;
    QListWidget* lessons_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* hints_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* handIn_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* gradeHandIns_ = nullptr;
    QPushButton* cancelGrading_ = nullptr;
    QLabel* grading_ = nullptr;
    const CourseFollowing* following_ = nullptr;  // the one shown, owned by the course actions
    std::optional<std::size_t> lesson_;
};

// A lesson's line in the list: "3. Turn around: tried 2 times".
QString LessonLineText(const CourseFollowing& following, std::size_t lesson);

}  // namespace robotsim
