#pragma once

#include <functional>
#include <memory>

#include "runtime/timer.h"

namespace robotsim {

// A timer the window is paced by: the core's Timer, which says when it ticks, and what the
// window needs beyond it: something to call at each tick, and holding the ticks back while a
// box is open.
class TickTimer : public Timer {
  public:
    // Called at every tick, on the window's thread.
    virtual void SetOnTick(std::function<void()> onTick) = 0;
    // Holds the ticks back and lets them go on, a full period later.
    virtual void Hold() = 0;
    virtual void Release() = 0;
};

// Where the window gets its timers, as it gets its boxes from Dialogs: real ones in the
// program, ones that tick when a test says so in the tests.
class TimerFactory {
  public:
    // What a timer is for; a fake factory tells its timers apart by it.
    // Run paces a run, Frame repaints at screen rate, Progress follows work on another thread,
    // Check waits for a pause in typing.
    enum class Purpose { Run, Frame, Progress, Check };

    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<TickTimer> MakeTimer(Purpose purpose) = 0;
};

}  // namespace robotsim
