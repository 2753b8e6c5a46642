/*
 * Turns text into signed 32-bit integers, decimal or hexadecimal. TryStrToInt does all the
 * parsing, and StrToInt only turns its empty result into an exception.
 */
#include "runtime/int_conversion.h"

#include <string>

#include "runtime/errors.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    const std::string_view rest = text.substr(pos);

    std::size_t digitsStart = 0;
    bool hex = false;
    // A sign is not looked for here, so "-$5" goes on to the decimal branch and fails there at the
    // "$".
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hex = true;
        digitsStart = 2;
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        hex = true;
        digitsStart = 1;
    }

    if (hex) {
        const std::string_view digits = rest.substr(digitsStart);
        if (digits.empty())
            return std::nullopt;
        std::uint64_t value = 0;
        for (char c : digits) {
            const int digit = HexDigitValue(c);
            if (digit < 0)
                return std::nullopt;
            // Checking after every digit keeps the value far below 64 bits however long the text
            // is. Leading zeros cost nothing, as the value is limited and not the number of
            // digits.
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > 0xFFFFFFFFu)
                return std::nullopt;  // a ninth significant digit
        }
        // Going through the unsigned type keeps the bit pattern: $80000000 becomes -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    std::string_view digits = rest;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    // The negative range reaches one further, so "-2147483648" is accepted and "2147483648" is
    // not. The 64-bit value holds both limits, and is negated before it is narrowed.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string ConversionErrorMessage(std::string_view text) {
    return Fill(Core::Tr("'%1' is not a valid integer value"), {text});
}

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text))
        return *value;
    throw ConversionError(ConversionErrorMessage(text));
}

}  // namespace robotsim
