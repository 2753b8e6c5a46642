#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "runtime/modal_message.h"
#include "runtime/random_source.h"
#include "runtime/timer.h"

namespace robotsim::testing {

// Hands out the draws a test chose, in order; 0 once they run out. Counts every draw.
class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<std::int32_t> draws) : draws_(draws) {}

    void Push(std::initializer_list<std::int32_t> draws) { draws_.insert(draws_.end(), draws); }
    std::int32_t Draw() override {
        ++drawCount_;
        if (draws_.empty())
            return 0;
        const std::int32_t value = draws_.front();
        draws_.pop_front();
        return value;
    }
    std::unique_ptr<RandomSource> Clone() const override {
        return std::make_unique<ScriptedRandom>(*this);
    }
    void Restore(const RandomSource& clone) override {
        if (const auto* same = dynamic_cast<const ScriptedRandom*>(&clone))
            *this = *same;
    }
    int DrawCount() const { return drawCount_; }
    std::size_t Remaining() const { return draws_.size(); }

  private:
    std::deque<std::int32_t> draws_;
    int drawCount_ = 0;
};

// Records every modal message instead of showing it.
class RecordingMessages final : public ModalMessage {
  public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// A timer that only records: assigning a value equal to the current one changes nothing, any
// other assignment counts as a restart of the period.
class FakeTimer final : public Timer {
  public:
    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t milliseconds) override {
        if (milliseconds == interval_)
            return;
        interval_ = milliseconds;
        ++restarts;
    }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override {
        if (enabled == enabled_)
            return;
        enabled_ = enabled;
        ++restarts;
    }
    int restarts = 0;

  private:
    std::uint32_t interval_ = 50;
    bool enabled_ = false;
};

}  // namespace robotsim::testing
