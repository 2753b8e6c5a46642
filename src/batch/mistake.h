#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace robotsim {

// A typical mistake of a learner, by the stable code that reports, hints and files carry.
inline constexpr std::string_view kMistakeCleanAfterStep = "clean-after-step";
inline constexpr std::string_view kMistakeGoWithoutLooking = "go-without-looking";
inline constexpr std::string_view kMistakeJumpOneOff = "jump-one-off";
inline constexpr std::string_view kMistakeEndlessLoop = "endless-loop";
inline constexpr std::string_view kMistakeStopsTooEarly = "stops-too-early";
inline constexpr std::string_view kMistakeWrongTurns = "wrong-turns";
inline constexpr std::string_view kMistakeRndAsFixed = "rnd-as-fixed";
inline constexpr std::string_view kMistakeCanForCanGo = "can-for-cango";
inline constexpr std::string_view kMistakeJumpToEmpty = "jump-to-empty";
inline constexpr std::string_view kMistakeLinesAfterEmpty = "lines-after-empty-line";

// Every code of the catalogue, in the order the rules try them.
const std::vector<std::string_view>& MistakeCodes();
bool IsMistakeCode(std::string_view code);

// The mistake a failing run shows: its code, the step where it shows (0: it shows in the text
// alone), the slot it points at (none: no one slot), and what happened in the learner's words.
struct Mistake {
    std::string Code;
    std::int64_t Step = 0;
    std::optional<std::int32_t> Slot;
    std::string Words;  // "the robot stepped before cleaning, so the cell it started on ..."
    friend bool operator==(const Mistake&, const Mistake&) = default;
};

// The sentence a learner reads: "On board seed 7, at step 12, the robot stepped before
// cleaning, so the cell it started on stays white (line 01)." The label is the run's, as
// FailedBoardText says it.
std::string MistakeText(const Mistake& mistake, const std::string& boardLabel);

}  // namespace robotsim
