#pragma once

#include <functional>
#include <memory>

#include "ui/tick_timer.h"

namespace robotsim::testing {

// A timer that ticks only when the test says so, and only as the real one would: while it is
// on and not held back by a box.
class FakeTickTimer final : public TickTimer {
  public:
    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t milliseconds) override { interval_ = milliseconds; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetOnTick(std::function<void()> onTick) override { onTick_ = std::move(onTick); }
    void Hold() override { held_ = true; }
    void Release() override { held_ = false; }

    // One tick; false when the timer would not have ticked.
    bool Fire() {
        if (!enabled_ || held_ || !onTick_)
            return false;
        onTick_();
        return true;
    }
    bool Held() const { return held_; }

  private:
    std::uint32_t interval_ = 50;
    bool enabled_ = false;
    bool held_ = false;
    std::function<void()> onTick_;
};

// Hands the window fake timers and keeps them at hand, told apart by what they are for.
class FakeTimerFactory final : public TimerFactory {
  public:
    std::unique_ptr<TickTimer> MakeTimer(Purpose purpose) override {
        auto timer = std::make_unique<FakeTickTimer>();
        // The challenge's check has the first progress timer, the teacher's grading the second.
        (purpose == Purpose::Run     ? run
         : purpose == Purpose::Frame ? frame
         : purpose == Purpose::Check ? check
         : progress                  ? gradingProgress
                                     : progress) = timer.get();
        return timer;
    }
    FakeTickTimer* run = nullptr;
    FakeTickTimer* frame = nullptr;
    FakeTickTimer* progress = nullptr;
    FakeTickTimer* gradingProgress = nullptr;
    FakeTickTimer* check = nullptr;
};

}  // namespace robotsim::testing
