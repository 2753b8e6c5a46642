#pragma once

#include <string_view>
#include <vector>

namespace robotsim {

// The stable codes of the typical mistakes a check can name, which reports, course files'
// hints and scripts carry. The rules that find them live with the checks.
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

// Every code, in the order the rules try them.
const std::vector<std::string_view>& MistakeCodes();
bool IsMistakeCode(std::string_view code);

}  // namespace robotsim
