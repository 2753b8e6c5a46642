/*
 * Keeps a sorted map from value to how often it was seen, and answers order statistics by walking
 * it. Add and Merge fill it; when it holds too many different values, Coarsen rounds the keys and
 * clears exact_, which is not set again, so later values are rounded as they come in.
 */
#include "batch/value_distribution.h"

#include <cmath>
#include <cstdlib>

namespace robotsim {
namespace {

// 123456 gets scale 100 and becomes (123456 + 50) / 100 * 100 = 123500, which comes back unchanged
// if rounded again.
std::int64_t FourSignificantDigits(std::int64_t value) {
    std::int64_t scale = 1;
    while (std::llabs(value) / scale >= 10000)
        scale *= 10;
    return (value + scale / 2) / scale * scale;
}

}  // namespace

void ValueDistribution::Add(std::int64_t value) {
    ++count_;
    sum_ += static_cast<long double>(value);
    ++counts_[exact_ ? value : FourSignificantDigits(value)];
    if (counts_.size() > kMaxDistinct)
        Coarsen();
}

// exact_ is settled before the loop, which reads it. If only the other side was rounded, this
// side's own keys are still exact until Coarsen rounds them too.
void ValueDistribution::Merge(const ValueDistribution& other) {
    count_ += other.count_;
    sum_ += other.sum_;
    exact_ = exact_ && other.exact_;
    for (const auto& [value, n] : other.counts_)
        counts_[exact_ ? value : FourSignificantDigits(value)] += n;
    if (!exact_ || counts_.size() > kMaxDistinct)
        Coarsen();
}

void ValueDistribution::Coarsen() {
    std::map<std::int64_t, std::int64_t> coarse;
    for (const auto& [value, n] : counts_)
        coarse[FourSignificantDigits(value)] += n;
    counts_ = std::move(coarse);
    exact_ = false;
}

// The sum is taken before rounding, so coarsening does not change the mean.
std::optional<double> ValueDistribution::Mean() const {
    if (count_ == 0)
        return std::nullopt;
    return static_cast<double>(sum_ / static_cast<long double>(count_));
}

// With 5 seen three times and 8 once, ranks 0 to 2 give 5 and rank 3 gives 8. Callers make sure
// there is at least one value.
std::int64_t ValueDistribution::ValueAt(std::int64_t rank) const {
    std::int64_t seen = 0;
    for (const auto& [value, n] : counts_) {
        seen += n;
        if (rank < seen)
            return value;
    }
    return counts_.rbegin()->first;
}

std::optional<double> ValueDistribution::Median() const {
    if (count_ == 0)
        return std::nullopt;
    const std::int64_t mid = count_ / 2;
    if (count_ % 2 == 1)
        return static_cast<double>(ValueAt(mid));
    return (static_cast<double>(ValueAt(mid - 1)) + static_cast<double>(ValueAt(mid))) / 2;
}

// For 1, 2, 3, 10 and q = 0.25 the position is 0.75, giving 1 + 0.75 * (2 - 1) = 1.75. At q = 1
// the fraction is 0, so no rank past the last is asked for.
std::optional<double> ValueDistribution::Quantile(double q) const {
    if (count_ == 0)
        return std::nullopt;
    const double position = q * static_cast<double>(count_ - 1);
    const auto below = static_cast<std::int64_t>(std::floor(position));
    const double fraction = position - static_cast<double>(below);
    const auto low = static_cast<double>(ValueAt(below));
    if (fraction == 0)
        return low;
    const auto high = static_cast<double>(ValueAt(below + 1));
    return low + fraction * (high - low);
}

std::optional<std::int64_t> ValueDistribution::Min() const {
    if (counts_.empty())
        return std::nullopt;
    return counts_.begin()->first;
}

// After coarsening this is a rounded key and may lie above every value seen.
std::optional<std::int64_t> ValueDistribution::Max() const {
    if (counts_.empty())
        return std::nullopt;
    return counts_.rbegin()->first;
}

}  // namespace robotsim
