#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace robotsim {

// Converts a text to a signed 32-bit integer. Accepted: leading spaces (the space character
// only), then either an optional '+' or '-' with decimal digits in the 32-bit range, or, without
// a sign, '$', 'x', 'X', '0x' or '0X' followed by hexadecimal digits whose value fits in 32 bits
// and is read as two's complement ("$FFFFFFFF" is -1). The digits must run to the end.
// Anything else throws ConversionError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The same conversion without an error: nothing when the text is not an integer.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// The conversion's error message for a text.
std::string ConversionErrorMessage(std::string_view text);

}  // namespace robotsim
