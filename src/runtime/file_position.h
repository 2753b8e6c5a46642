#pragma once

#include <string>

namespace robotsim {

// A message about a place in a file, written as compilers write it: "file:line:column: message".
// Lines and columns count from 1; a column of 0 (the whole line) is left out.
std::string FilePositionMessage(const std::string& file, int line, int column,
                                const std::string& message);

}  // namespace robotsim
