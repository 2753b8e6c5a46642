#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace robotsim {

// One character of UTF-8 text: its code point and how many bytes it takes.
struct Utf8Char {
    char32_t Code;
    std::size_t Length;
};

// The well-formed character that starts at byte at (which must be inside the bytes), or none
// where the bytes there are no UTF-8 (a stray byte, an overlong form, a surrogate, a cut end).
std::optional<Utf8Char> DecodeUtf8(std::string_view bytes, std::size_t at);

// Whether bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Each byte as the character of the same number (Latin-1), encoded as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// The text without a UTF-8 byte-order mark at its start, which program and board files may
// begin with and which is no part of their text.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace robotsim
