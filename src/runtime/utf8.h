#pragma once

#include <string>
#include <string_view>

namespace robotsim {

// Whether bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Each byte as the character of the same number (Latin-1), encoded as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// The text without a UTF-8 byte-order mark at its start, which program and board files may
// begin with and which is no part of their text.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace robotsim
