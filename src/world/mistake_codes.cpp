#include "world/mistake_codes.h"

#include <algorithm>

namespace robotsim {

const std::vector<std::string_view>& MistakeCodes() {
    static const std::vector<std::string_view> codes = {
        kMistakeLinesAfterEmpty, kMistakeJumpToEmpty, kMistakeCanForCanGo,
        kMistakeCleanAfterStep,  kMistakeRndAsFixed,  kMistakeGoWithoutLooking,
        kMistakeWrongTurns,      kMistakeEndlessLoop, kMistakeJumpOneOff,
        kMistakeStopsTooEarly,
    };
    return codes;
}

bool IsMistakeCode(std::string_view code) {
    const auto& codes = MistakeCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace robotsim
