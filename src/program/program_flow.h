#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/program_check.h"
#include "program/program_store.h"
#include "runtime/text_lines.h"

namespace robotsim {

// A slot's number as programs write it: "05".
std::string SlotNumber(std::int32_t slot);

// What the paths through a loaded program show: jumps to empty slots, slots that no path
// from slot 00 comes to, and loops that nothing can leave. Lines are those of the text the
// store was loaded from, for the columns of the targets.
std::vector<Finding> CheckFlow(const ProgramStore& store, const TextLines& lines);

}  // namespace robotsim
