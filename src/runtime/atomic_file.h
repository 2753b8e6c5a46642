#pragma once

#include <string>
#include <string_view>

namespace robotsim {

// Replaces the file at path with bytes, or creates it, as careful tools do:
// - a regular file, or a name that is not there yet, gets the bytes in a new file beside it
//   first, which is renamed over the old one only once it is completely written, so a failed
//   save never leaves the old file damaged or half a new one in its place; a replaced file
//   keeps its permissions;
// - a symbolic link is followed, and its target is replaced so, the link staying a link;
// - a device, a FIFO or a socket (/dev/null, /dev/stdout, a terminal) is written to directly,
//   and stays what it is.
// Throws FileError "Cannot write file <path>" when it cannot be done.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace robotsim
