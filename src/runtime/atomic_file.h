#pragma once

#include <string>
#include <string_view>

namespace robotsim {

// Replaces the file at path with bytes, or creates it. The bytes go to a new file beside it
// first, which is renamed over the old one only once it is completely written, so a failed
// save never leaves the old file damaged or half a new one in its place. A replaced file keeps
// its permissions. Throws FileError "Cannot write file <path>" when it cannot be done.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace robotsim
