/*
 * Turns the figures of a run into captioned, translated rows for display. RunDetailRows builds the
 * whole list afresh from one RunDetails, using the small helpers for slots, times and missing
 * values.
 */
#include "program/run_details_text.h"

#include <cstdio>
#include "runtime/translation.h"

namespace robotsim {
namespace {

// Slots below 10 get a leading zero, so 7 reads "07" as in the program text.
std::string Slot(std::int32_t slot) {
    std::string text = std::to_string(slot);
    return text.size() < 2 ? "0" + text : text;
}

// The run's clock as minutes, seconds and milliseconds.
std::string Clock(std::int64_t ms) {
    // 62345 ms is 1 minute with 2345 ms left, shown as "1 min 2.345 s"; 2345 ms alone is "2.345
    // s", without a minutes part.
    const std::int64_t minutes = ms / 60000;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(ms % 60000) / 1000.0);
    return minutes > 0 ? Fill(Core::Tr("%1 min %2 s"), {std::to_string(minutes), seconds})
                       : Fill(Core::Tr("%1 s"), {seconds});
}

// Zero is a real count and shows as "0"; the dash stands only for a missing value.
std::string Count(const std::optional<std::int32_t>& value) {
    return value ? std::to_string(*value) : "-";
}

}  // namespace

std::string RunStateText(RunState state) {
    switch (state) {
        case RunState::Idle:
            return Core::Tr("idle");
        case RunState::Running:
            return Core::Tr("running");
        case RunState::Paused:
            return Core::Tr("paused");
        case RunState::Halted:
            return Core::Tr("halted");
        case RunState::Crashed:
            return Core::Tr("crashed");
        case RunState::Failed:
            return Core::Tr("failed");
    }
    // Reached only by a value outside the enumerators listed above.
    return "?";
}

std::vector<DetailRow> RunDetailRows(const RunDetails& run) {
    return {
        {Core::Tr("State"), RunStateText(run.State)},
        {Core::Tr("Steps"), std::to_string(run.Steps)},
        {Core::Tr("Next"), run.NextSlot ? Slot(*run.NextSlot) + "  " + run.NextInstruction : "-"},
        {Core::Tr("Step interval"), Fill(Core::Tr("%1 ms"), {std::to_string(run.StepInterval)})},
        {Core::Tr("Run clock"), Clock(run.ClockMs)},
        {Core::Tr("Cells cleaned"), std::to_string(run.Cleaned)},
        {Core::Tr("Reachable"), Count(run.Reachable)},
        {Core::Tr("Shut off"), Count(run.ShutOff)},
        {Core::Tr("Cells on board"), std::to_string(run.Cells)},
        {Core::Tr("Last test"), run.LastTest.value_or("-")},
    };
}

}  // namespace robotsim
