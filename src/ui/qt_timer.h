#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "ui/tick_timer.h"

namespace robotsim {

// The run's timer on a precise QTimer. Assigning the current value again changes nothing, so
// a step that keeps the period does not restart it; any other assignment restarts the period.
//
// Each tick is due one period after the one before it was due, not after it was handled: a
// tick that comes a little late (the event loop was busy) does not push every later one back,
// so a stretch of 1 ms steps keeps its pace. A tick more than a period late starts the rhythm
// afresh instead of catching up, so ticks never pile up.
class QtTimer final : public QObject, public TickTimer {
    Q_OBJECT
  public:
    QtTimer();

    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t milliseconds) override;
    bool Enabled() const override { return timer_.isActive(); }
    void SetEnabled(bool enabled) override;

    void SetOnTick(std::function<void()> onTick) override;
    void Hold() override;
    void Release() override;

    // Fires timeout() at every tick.
    QTimer& Qt() { return timer_; }
    const QTimer& Qt() const { return timer_; }

  private:
    // Starts the period afresh from now.
    void Restart();
    void ScheduleNext();

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 dueNs_ = 0;
    std::uint32_t interval_ = 50;
};

// The program's timers: each a QtTimer.
class QtTimerFactory final : public TimerFactory {
  public:
    std::unique_ptr<TickTimer> MakeTimer(Purpose purpose) override;
};

}  // namespace robotsim
