#include "program/run_history.h"

#include <algorithm>

namespace robotsim {

void RunHistory::Clear() {
    checkpoints_.clear();
    interval_ = kFirstInterval;
    furthest_ = 0;
}

void RunHistory::Add(RunCheckpoint checkpoint) {
    furthest_ = std::max(furthest_, checkpoint.Step);
    checkpoints_.push_back(std::move(checkpoint));
    if (checkpoints_.size() > kMaxCheckpoints)
        Thin();
}

void RunHistory::Thin() {
    interval_ *= 2;
    std::vector<RunCheckpoint> kept;
    kept.reserve(checkpoints_.size() / 2 + 1);
    for (RunCheckpoint& checkpoint : checkpoints_) {
        if (checkpoint.Outside || checkpoint.Step == 0 || checkpoint.Step % interval_ == 0)
            kept.push_back(std::move(checkpoint));
    }
    checkpoints_ = std::move(kept);
}

void RunHistory::ForgetAfter(std::int64_t step) {
    while (!checkpoints_.empty() && checkpoints_.back().Step > step)
        checkpoints_.pop_back();
    furthest_ = step;
}

const RunCheckpoint* RunHistory::At(std::int64_t step) const {
    const auto after = std::upper_bound(
        checkpoints_.begin(), checkpoints_.end(), step,
        [](std::int64_t s, const RunCheckpoint& checkpoint) { return s < checkpoint.Step; });
    return after == checkpoints_.begin() ? nullptr : &*(after - 1);
}

std::size_t RunHistory::Bytes() const {
    std::size_t bytes = checkpoints_.capacity() * sizeof(RunCheckpoint);
    for (const RunCheckpoint& checkpoint : checkpoints_) {
        const auto cells = static_cast<std::size_t>(checkpoint.Board.Cols) *
                           static_cast<std::size_t>(checkpoint.Board.Rows);
        bytes += 2 * cells * sizeof(std::int32_t) + sizeof(SplitMixRandom);
    }
    return bytes;
}

}  // namespace robotsim
