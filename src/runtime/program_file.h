#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace robotsim {

// The most a program file may hold, in bytes. Far beyond any program of 100 slots, and small
// enough that the text box stays responsive with all of it.
inline constexpr std::size_t kTextCapacity = std::size_t{1024} * 1024;

// The one rule by which the window and the runner read a program file: its text as UTF-8, with
// a UTF-8 byte-order mark at the start dropped, every line end (CR LF, LF or CR alone) made
// LF, and bytes that are not valid UTF-8 read as one character each (Latin-1). Throws
// FileError "Cannot open file <name>" when it cannot be opened or read (a folder included),
// and "Text exceeds memo capacity" when it holds more than kTextCapacity bytes.
std::string ReadProgramText(const std::string& name);

// The same rule applied to a file's bytes.
std::string ProgramTextFromBytes(std::string_view bytes);

// The file's bytes as they are, with the same errors.
std::string ReadProgramFile(const std::string& name);

}  // namespace robotsim
