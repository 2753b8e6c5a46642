#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace robotsim {

// The values seen (step counts, milliseconds) as a count per value, so that medians and
// quartiles are exact while memory grows only with the number of different values, not with
// the number of boards. Past kMaxDistinct different values, values are kept to four
// significant digits, and the quantiles become that close.
class ValueDistribution {
  public:
    static constexpr std::size_t kMaxDistinct = 1 << 18;

    void Add(std::int64_t value);
    void Merge(const ValueDistribution& other);

    std::int64_t Count() const { return count_; }
    bool Exact() const { return exact_; }
    std::optional<double> Mean() const;
    // The middle value, or the mean of the two middle values.
    std::optional<double> Median() const;
    // The quantile q (0 to 1) by linear interpolation between the closest ranks.
    std::optional<double> Quantile(double q) const;
    std::optional<std::int64_t> Min() const;
    std::optional<std::int64_t> Max() const;

  private:
    // The value of rank k (0 for the smallest).
    std::int64_t ValueAt(std::int64_t rank) const;
    void Coarsen();

    std::map<std::int64_t, std::int64_t> counts_;
    std::int64_t count_ = 0;
    long double sum_ = 0;  // exact for any realistic count of values below 2^63
    bool exact_ = true;
};

}  // namespace robotsim
