#pragma once

#include <QAction>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/challenge_actions.h"
#include "ui/dialogs.h"
#include "ui/tick_timer.h"

namespace robotsim {

class BoardEditor;
class CourseActions;
class LessonPanel;
class ProgramMemo;
class TeacherActions;

// The main window's lesson and the teacher's tasks: the lesson panel, the challenge's and the
// course's actions that show in it, and the teacher's, each wired to its menu items. "Close" on
// the panel leaves the course and the challenge, giving back the text from before.
class LessonParts {
  public:
    // work may be null for threads of their own.
    LessonParts(QWidget& window, Dialogs& dialogs, TimerFactory& timers, WorkRunnerFactory work,
                ProgramMemo& memo, BoardEditor& editor,
                std::function<void(const std::function<void()>&)> handle);
    ~LessonParts();
    LessonParts(const LessonParts&) = delete;
    LessonParts& operator=(const LessonParts&) = delete;

    // Connects the menu's items, found by their object names.
    void ConnectItems(const std::function<QAction*(const char*)>& item);
    // As the window closes: checks and gradings cancelled, the open course kept for next time.
    void Close();
    // At the start: the course left open last time.
    void Reopen();
    void Leave();

    LessonPanel& Panel() const { return *panel_; }
    ChallengeActions& Challenges() const { return *challenges_; }
    CourseActions& Courses() const { return *courses_; }
    TeacherActions& Teacher() const { return *teacher_; }

  private:
    std::function<void(const std::function<void()>&)> handle_;
    BoardEditor& editor_;
    LessonPanel* panel_;  // a child of the window
    std::unique_ptr<ChallengeActions> challenges_;
    std::unique_ptr<CourseActions> courses_;
    std::unique_ptr<TeacherActions> teacher_;
};

}  // namespace robotsim
