#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

namespace robotsim {

// The teacher's own window, apart from the learner's lesson: a class's program files graded on
// a challenge (chosen one by one, or a folder's), a course's hand-ins graded on the course, how
// far a grading has come and how it ended. Not modal; it asks for everything through its
// signals.
class TeacherWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit TeacherWindow(QWidget* mainWindow);

    // A grading under way in words ("Grading the class: 3 of 8 boards"), and how it ended.
    void ShowProgress(const QString& text, std::int64_t done, std::int64_t boards);
    void ShowResult(const QString& text);
    QString ResultText() const { return result_->text(); }

  signals:
    void GradeClassRequested();
    void GradeFolderRequested();
    void GradeHandInsRequested();
    void CancelRequested();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Translate();
    // While a grading runs, only Cancel may be pressed.
    void SetBusy(bool busy);

    QLabel* about_ = nullptr;
    QPushButton* gradeClass_ = nullptr;
    QPushButton* gradeFolder_ = nullptr;
    QPushButton* gradeHandIns_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* result_ = nullptr;
};

}  // namespace robotsim
