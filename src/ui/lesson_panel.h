#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QWidget>

namespace robotsim {

class ChallengePanel;
class CoursePanel;

// The lesson beside the board and the text, in the main window: the course's part (its lessons,
// state, hints and progress) while a course is open, and the challenge's (task, boards, check).
// Hidden while no challenge is open; "Close" asks to leave it.
// Open and Close say so by Toggled, shown or not the main window yet.
class LessonPanel final : public QWidget {
    Q_OBJECT
  public:
    explicit LessonPanel(QWidget& mainWindow);

    ChallengePanel& Challenge() const { return *challenge_; }
    CoursePanel& Course() const { return *course_; }
    // Shows the panel with the challenge's part, and the course's where withCourse.
    void Open(bool withCourse);
    // Hides it; the main window gives its room back.
    void Close();
    bool IsOpen() const { return !isHidden(); }
    // The size the panel takes beside the main window's own controls, in the language in use.
    QSize NeededSize();
    // The lines on the predictions (the last run's verdict, the lesson's count), under the
    // lesson's parts; "" hides them.
    void ShowPrediction(const QString& verdict);
    QString PredictionText() const { return prediction_->text(); }

  signals:
    void CloseRequested();
    // Shown or hidden: the main window makes room for it or gives the room back.
    void Toggled();

  protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    ChallengePanel* challenge_ = nullptr;
    CoursePanel* course_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* prediction_ = nullptr;
};

}  // namespace robotsim
