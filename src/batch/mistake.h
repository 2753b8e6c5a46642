#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/mistake_codes.h"

namespace robotsim {

// The mistake a failing run shows: its code, the step where it shows (0: it shows in the text
// alone), the slot it points at (none: no one slot), and what happened in the learner's words.
struct Mistake {
    std::string Code;
    std::int64_t Step = 0;
    std::optional<std::int32_t> Slot;
    std::string Words;  // "the robot stepped before cleaning, so the cell it started on ..."
    friend bool operator==(const Mistake&, const Mistake&) = default;
};

// A mistake in a few words, as a teacher's report names a group of learners by it: "stepped
// before cleaning". English, as the reports are; the code itself for an unknown one.
std::string MistakeTitle(std::string_view code);

// The sentence a learner reads: "On board seed 7, at step 12, the robot stepped before
// cleaning, so the cell it started on stays white (line 01)." The label is the run's, as
// FailedBoardText says it.
std::string MistakeText(const Mistake& mistake, const std::string& boardLabel);

}  // namespace robotsim
