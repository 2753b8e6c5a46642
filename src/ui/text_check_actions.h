#pragma once

#include <QObject>
#include <QWidget>
#include <memory>

#include "ui/tick_timer.h"

namespace robotsim {

class CheckTextWindow;
class ProgramMemo;

// The checker in the window: the text box's program is checked again once typing has paused
// (never while keys are still coming, a held key's repeats included), its findings shown in
// the text box and in the "Check text" window, which puts the cursor on a finding chosen.
// The check only reads the text: "Start" runs the program as it is, whatever it finds.
class TextCheckActions final : public QObject {
    Q_OBJECT
  public:
    // How long typing must pause before the text is checked again.
    static constexpr std::uint32_t kPauseMs = 400;

    TextCheckActions(QWidget& mainWindow, ProgramMemo& memo, TimerFactory& timers);
    ~TextCheckActions() override;

    // "Check text": checks the text at once and shows the window.
    void ShowWindow();
    // Checks the text now, as the pause does.
    void CheckNow();

  private:
    QWidget& mainWindow_;
    ProgramMemo& memo_;
    std::unique_ptr<TickTimer> pause_;
    CheckTextWindow* window_ = nullptr;
};

}  // namespace robotsim
