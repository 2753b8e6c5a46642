#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "world/course_session.h"

namespace robotsim {

// The course's part of the lesson panel: its lessons, each with its state (locked, not tried,
// tried N times, passed), the hints of the lesson open and the way on to the next one, and the
// learner's progress handed in, exported or imported. It asks for everything through its
// signals; the lesson's task and its check are the challenge's part's.
class CoursePanel final : public QWidget {
    Q_OBJECT
  public:
    explicit CoursePanel(QWidget* parent);

    // The course as the session has it now: its lessons' rows and the lesson open, if any.
    void ShowCourse(const CourseSession& session);
    // What the state line says, for tests and screen readers.
    QString StateText() const { return state_->text(); }

  signals:
    void LessonChosen(int lesson);
    void HintRequested();
    void NextLessonRequested();
    void HandInRequested();
    void ExportRequested();
    void ImportRequested();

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
    const CourseSession* session_ = nullptr;  // the one shown, owned by the course actions
};

}  // namespace robotsim
