#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "runner/board_run.h"
#include "runner/runner_options.h"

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
};

BatchSummary Summarise(const std::vector<BoardResult>& results);

// Writes the results in one of the three formats: per-board lines (and the trace lines when
// given), then the summary when there is more than one board.
class RunReport {
  public:
    RunReport(std::ostream& out, OutputFormat format, bool trace);

    // Called before each board's run.
    void BeginBoard(std::uint32_t seed);
    void Trace(const TraceLine& line);
    void Finish(const std::vector<BoardResult>& results);

  private:
    std::ostream& out_;
    OutputFormat format_;
    bool trace_;
    bool traceStarted_ = false;
    std::uint32_t seed_ = 0;
    std::vector<std::vector<TraceLine>> pendingTraces_;  // json keeps each board's trace
};

}  // namespace robotsim
