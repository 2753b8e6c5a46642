#include "world/prediction.h"

#include <array>
#include <utility>

#include "runtime/translation.h"
#include "world/board_words.h"

namespace robotsim {
namespace {

constexpr std::array<std::pair<RunStop, std::string_view>, 5> kStopNames = {{
    {RunStop::Halted, "halted"},
    {RunStop::Crashed, "crashed"},
    {RunStop::Failed, "failed"},
    {RunStop::EndlessLoop, "endless-loop"},
    {RunStop::StepLimit, "step-limit"},
}};

std::string DidText(const RunOutcome& did) {
    const std::string place = PlaceText(did.At);
    const std::string facing = FacingText(did.Facing);
    switch (did.End) {
        case RunStop::Halted:
            return Fill(Core::Tr("it stopped in %1, %2"), {place, facing});
        case RunStop::Crashed:
            return Fill(Core::Tr("it crashed in %1, %2"), {place, facing});
        case RunStop::Failed:
            return Fill(Core::Tr("its program failed with the robot in %1, %2"), {place, facing});
        case RunStop::EndlessLoop:
            return Core::Tr("it never stops, for the run repeats itself endlessly");
        case RunStop::StepLimit:
            break;
    }
    return Fill(Core::Tr("it was still going at the step limit, in %1, %2"), {place, facing});
}

}  // namespace

std::string_view RunStopName(RunStop stop) {
    for (const auto& [named, name] : kStopNames) {
        if (named == stop)
            return name;
    }
    return "";
}

std::optional<RunStop> RunStopNamed(std::string_view name) {
    for (const auto& [stop, named] : kStopNames) {
        if (named == name)
            return stop;
    }
    return std::nullopt;
}

bool RunOutcome::Stopped() const {
    return End == RunStop::Halted || End == RunStop::Crashed || End == RunStop::Failed;
}

bool JudgedPrediction::Right() const {
    return Did.Stopped() && Did.At == Said.At && Did.Facing == Said.Facing;
}

std::string PredictionText(const JudgedPrediction& judged) {
    const std::string said = Fill(Core::Tr("you said the robot would stop in %1, %2"),
                                  {PlaceText(judged.Said.At), FacingText(judged.Said.Facing)});
    return Fill(judged.Right() ? Core::Tr("Right: %1; %2.") : Core::Tr("Not right: %1; %2."),
                {said, DidText(judged.Did)});
}

}  // namespace robotsim
