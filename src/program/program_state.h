#pragma once

#include <cstdint>

#include "program/program_store.h"

namespace robotsim {

inline constexpr std::int32_t kInitialStepInterval = 50;
inline constexpr std::int32_t kFastestStepInterval = 10;
inline constexpr std::int32_t kStepIntervalChange = 10;
// The period after tests and marking: they are not worth watching, so the next step follows.
inline constexpr std::uint32_t kQuickPeriod = 1;
inline constexpr std::int32_t kHalted = -1;

// The program side of a run: the loaded store, the slot to run next (kHalted when none) and
// the period in milliseconds after moves and turns.
struct ProgramState {
    ProgramStore Store;
    std::int32_t ProgramCounter = 0;
    std::int32_t StepInterval = kInitialStepInterval;
};

}  // namespace robotsim
