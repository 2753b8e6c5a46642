#pragma once

#include <cstdint>

#include "runtime/timer.h"

namespace robotsim {

// A timer that only keeps its values, for runs without a clock (the command-line runner,
// benchmarks): whoever drives the steps reads the period and lets the time pass itself.
class ManualTimer final : public Timer {
  public:
    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t milliseconds) override { interval_ = milliseconds; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

  private:
    std::uint32_t interval_ = 50;
    bool enabled_ = false;
};

}  // namespace robotsim
