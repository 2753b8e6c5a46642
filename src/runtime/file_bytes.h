#pragma once

#include <cstddef>
#include <string>

namespace robotsim {

// At most limit + 1 bytes of a file, so that a caller can tell a file over its limit without
// reading all of it. Throws FileError "Cannot open file <name>" when it cannot be read (a
// folder included).
std::string ReadFileBytes(const std::string& name, std::size_t limit);

}  // namespace robotsim
