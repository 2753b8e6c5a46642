#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "batch/challenge_check.h"

namespace robotsim::testing {

// Work that a check would run on a thread of its own, run on the test's thread when the test
// says so; waiting for it runs it, as joining its thread would see it end.
class FakeWork {
  public:
    std::function<std::unique_ptr<WorkRunner>()> Factory() {
        return [this] { return std::make_unique<Runner>(*this); };
    }
    bool Pending() const { return pending_.has_value(); }
    // Runs the work started last, if it has not run; false when there was none.
    bool RunPending() {
        if (!pending_)
            return false;
        std::function<void()> work = std::move(*pending_);
        pending_.reset();
        work();
        return true;
    }

  private:
    class Runner final : public WorkRunner {
      public:
        explicit Runner(FakeWork& work) : work_(work) {}
        void Start(std::function<void()> work) override { work_.pending_ = std::move(work); }
        void Wait() override { work_.RunPending(); }

      private:
        FakeWork& work_;
    };

    std::optional<std::function<void()>> pending_;
};

}  // namespace robotsim::testing
