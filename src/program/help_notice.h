#pragma once

#include <string_view>

namespace robotsim {

// The short note F1 shows, in every front end.
inline constexpr std::string_view kHelpNotice =
    "Robot simulation\n"
    "Right-click for more: F8 pauses and resumes, F10 runs one step, F9 sets a breakpoint on "
    "the line of the cursor, F6 shows the run details, Shift+F1 the instructions.";

}  // namespace robotsim
