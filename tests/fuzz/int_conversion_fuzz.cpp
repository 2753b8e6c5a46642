// Checks the integer conversion against an independent reference: this one compares digit
// strings by length and character instead of accumulating, so the two share no arithmetic.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/int_conversion.h"

namespace {

bool IsDecimal(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
std::uint32_t HexValue(char c) {
    if (IsDecimal(c))
        return static_cast<std::uint32_t>(c - '0');
    // Tested before upper case because 'a' to 'f' come after 'A' to 'F' in ASCII; the caller has
    // already let only hex digits through.
    if (c >= 'a')
        return static_cast<std::uint32_t>(c - 'a' + 10);
    return static_cast<std::uint32_t>(c - 'A' + 10);
}

// Keeps the last digit, so "000" becomes "0" and never an empty string.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// "a <= b" for digit strings without leading zeros.
bool NotAbove(std::string_view a, std::string_view b) {
    // Fewer digits mean a smaller number, and at equal length character order is numeric order:
    // "9" is below "10" by size alone.
    return a.size() < b.size() || (a.size() == b.size() && a <= b);
}

// Gives the expected value, or nullopt where StrToInt must throw. Only leading blanks are skipped;
// a trailing one fails the digit check.
std::optional<std::int32_t> Reference(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(start);

    std::string_view hex;
    // The prefix is looked for before any sign, so "-$5" takes the decimal branch and is refused
    // at '$'.
    if (rest.substr(0, 2) == "0x" || rest.substr(0, 2) == "0X") {
        hex = rest.substr(2);
    } else if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        hex = rest.substr(1);
    } else {
        const bool negative = rest.front() == '-';
        if (rest.front() == '+' || rest.front() == '-')
            rest.remove_prefix(1);
        if (rest.empty())
            return std::nullopt;
        for (char c : rest) {
            if (!IsDecimal(c))
                return std::nullopt;
        }
        const std::string_view digits = WithoutLeadingZeros(rest);
        // The sign picks the limit, so "-2147483648" passes and "2147483648" does not.
        if (!NotAbove(digits, negative ? "2147483648" : "2147483647"))
            return std::nullopt;
        std::int64_t value = 0;  // fits: at most ten digits within range
        for (char c : digits)
            value = value * 10 + (c - '0');
        // Negated in 64 bits, since 2147483648 does not fit in a signed 32-bit integer.
        return static_cast<std::int32_t>(negative ? -value : value);
    }
    if (hex.empty())
        return std::nullopt;
    for (char c : hex) {
        if (!IsHex(c))
            return std::nullopt;
    }
    // Zeros go first, so "$000000001" is 1 although it has nine digits.
    const std::string_view digits = WithoutLeadingZeros(hex);
    if (digits.size() > 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    for (char c : digits)
        bits = (bits << 4) | HexValue(c);
    // All 32 bits may be used, so "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    // Stays empty when StrToInt throws a ConversionError, so the last comparison checks both
    // acceptance and value.
    std::optional<std::int32_t> actual;
    try {
        actual = robotsim::StrToInt(text);
    } catch (const robotsim::ConversionError& error) {
        // The whole text, a NUL byte in it shown as \0.
        const std::string message =
            "'" + robotsim::VisibleNul(text) + "' is not a valid integer value";
        if (std::string(error.what()) != message)
            __builtin_trap();
    }
    if (actual != expected)
        __builtin_trap();
    return 0;
}
