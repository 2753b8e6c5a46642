#pragma once

#include <cstddef>
#include <string>

namespace robotsim {

// At most limit + 1 bytes of a file, so that a caller can tell a file over its limit without
// reading all of it. A FIFO or a socket is refused before anything waits on it, with FileError
// "<name> is not a regular file"; a device is read like a file (/dev/zero up to the limit).
// Throws FileError "Cannot open file <name>" when it cannot be read (a folder included).
std::string ReadFileBytes(const std::string& name, std::size_t limit);

}  // namespace robotsim
