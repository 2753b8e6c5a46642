#pragma once

#include <atomic>

namespace robotsim {

// Why a batch stops before its last board.
enum class StopReason {
    None,
    Interrupted,   // SIGINT or SIGTERM: the user asked for it
    OutputFailed,  // the main output could not be written any more
};

// The one flag that stops a batch: every board at its next step, and the pool before its next
// board. It reads the signal handler's flag, which only a handler may write, and keeps the
// runner's own reason; the first reason given is kept.
class BatchStop {
  public:
    explicit BatchStop(const std::atomic<int>* interrupt = nullptr) : interrupt_(interrupt) {}

    void Request(StopReason reason) {
        int none = static_cast<int>(StopReason::None);
        reason_.compare_exchange_strong(none, static_cast<int>(reason), std::memory_order_relaxed);
    }
    bool Requested() const { return Reason() != StopReason::None; }
    StopReason Reason() const {
        const auto own = static_cast<StopReason>(reason_.load(std::memory_order_relaxed));
        if (own != StopReason::None)
            return own;
        return Signal() != 0 ? StopReason::Interrupted : StopReason::None;
    }
    // The signal that interrupted the batch, or 0.
    int Signal() const { return interrupt_ ? interrupt_->load(std::memory_order_relaxed) : 0; }

  private:
    const std::atomic<int>* interrupt_;
    std::atomic<int> reason_{static_cast<int>(StopReason::None)};
};

}  // namespace robotsim
