#pragma once

#include <optional>
#include <string_view>

namespace robotsim {

// The instruction a name that is none was most likely meant to be: the same name with other
// capitals or without blanks around it, or one a single slip away (a letter wrong, missing,
// added, or two letters swapped). Nothing when no instruction is that close.
std::optional<std::string_view> NearestInstruction(std::string_view name);

}  // namespace robotsim
