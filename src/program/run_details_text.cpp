#include "program/run_details_text.h"

#include <cstdio>

namespace robotsim {
namespace {

std::string Slot(std::int32_t slot) {
    std::string text = std::to_string(slot);
    return text.size() < 2 ? "0" + text : text;
}

// The run's clock as minutes, seconds and milliseconds.
std::string Clock(std::int64_t ms) {
    const std::int64_t minutes = ms / 60000;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(ms % 60000) / 1000.0);
    return minutes > 0 ? std::to_string(minutes) + " min " + seconds + " s"
                       : std::string(seconds) + " s";
}

std::string Count(const std::optional<std::int32_t>& value) {
    return value ? std::to_string(*value) : "-";
}

}  // namespace

std::vector<DetailRow> RunDetailRows(const RunDetails& run) {
    return {
        {"State", RunStateName(run.State)},
        {"Steps", std::to_string(run.Steps)},
        {"Next", run.NextSlot ? Slot(*run.NextSlot) + "  " + run.NextInstruction : "-"},
        {"Step interval", std::to_string(run.StepInterval) + " ms"},
        {"Run clock", Clock(run.ClockMs)},
        {"Cells cleaned", std::to_string(run.Cleaned)},
        {"Reachable", Count(run.Reachable)},
        {"Shut off", Count(run.ShutOff)},
        {"Cells on board", std::to_string(run.Cells)},
        {"Last test", run.LastTest.value_or("-")},
    };
}

}  // namespace robotsim
