/*
 * Folds board results into running counts and three value distributions; means and medians are
 * worked out only when a summary is asked for, so one can be taken between two additions.
 */
#include "batch/batch_summary.h"

namespace robotsim {

void SummaryBuilder::Add(const BoardResult& result) {
    ++counts_.Boards;
    steps_.Add(result.Steps);
    if (result.StepsToClean) {
        ++counts_.Cleaned;
        stepsToClean_.Add(*result.StepsToClean);
        // Read without a check: a result with StepsToClean must carry MsToClean too.
        msToClean_.Add(*result.MsToClean);
    }
    if (result.Outcome == RunEnd::Crashed)
        ++counts_.Crashes;
    if (result.Outcome == RunEnd::Error)
        ++counts_.Errors;
    if (result.Outcome == RunEnd::Interrupted)
        ++counts_.Interrupted;
}

BatchSummary SummaryBuilder::Summary() const {
    BatchSummary summary = counts_;
    summary.MedianSteps = steps_.Median();
    summary.MeanStepsToClean = stepsToClean_.Mean();
    summary.MedianStepsToClean = stepsToClean_.Median();
    summary.MeanMsToClean = msToClean_.Mean();
    summary.MedianMsToClean = msToClean_.Median();
    return summary;
}

}  // namespace robotsim
