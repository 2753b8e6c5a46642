#pragma once

#include <cstddef>
#include <string>

namespace robotsim {

// The most a program text may hold, in bytes. Far beyond any program of 100 slots, and small
// enough that the text box stays responsive with all of it.
inline constexpr std::size_t kTextCapacity = 1024 * 1024;

// The whole contents of a program file, its line ends as they are. Throws FileError
// "Cannot open file <name>" when it cannot be opened or read (a folder included), and
// "Text exceeds memo capacity" when it holds more than kTextCapacity bytes.
std::string ReadProgramFile(const std::string& name);

}  // namespace robotsim
