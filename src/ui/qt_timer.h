#pragma once

#include <QTimer>

#include "runtime/timer.h"

namespace robotsim {

// The run's timer on a precise QTimer. Assigning the current value again changes nothing, so
// a step that keeps the period does not restart it; any other assignment restarts the period.
class QtTimer final : public Timer {
  public:
    QtTimer();

    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t milliseconds) override;
    bool Enabled() const override { return timer_.isActive(); }
    void SetEnabled(bool enabled) override;

    QTimer& Qt() { return timer_; }
    const QTimer& Qt() const { return timer_; }

  private:
    QTimer timer_;
    std::uint32_t interval_ = 50;
};

}  // namespace robotsim
