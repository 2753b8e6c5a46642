#pragma once

#include <cstdint>
#include <optional>

#include "batch/board_run.h"
#include "batch/value_distribution.h"

namespace robotsim {

// What a batch of boards adds up to.
struct BatchSummary {
    std::int64_t Boards = 0;
    std::int64_t Cleaned = 0;
    std::optional<double> MedianSteps;  // of every board, however its run ended
    std::optional<double> MeanStepsToClean;
    std::optional<double> MedianStepsToClean;
    std::optional<double> MeanMsToClean;
    std::optional<double> MedianMsToClean;
    std::int64_t Crashes = 0;
    std::int64_t Errors = 0;
    std::int64_t Interrupted = 0;
};

// Adds boards up one at a time, in memory that does not grow with their number.
class SummaryBuilder {
  public:
    void Add(const BoardResult& result);
    BatchSummary Summary() const;
    const ValueDistribution& StepsToClean() const { return stepsToClean_; }

  private:
    BatchSummary counts_;
    ValueDistribution steps_;
    ValueDistribution stepsToClean_;
    ValueDistribution msToClean_;
};

}  // namespace robotsim
