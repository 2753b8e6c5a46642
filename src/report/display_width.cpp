#include "report/display_width.h"

#include <unicode/uchar.h>

#include <optional>

#include "runtime/utf8.h"

namespace robotsim {
namespace {

std::size_t ColumnsOf(char32_t code) {
    const auto c = static_cast<UChar32>(code);
    const auto category = static_cast<UCharCategory>(u_charType(c));
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK)
        return 0;
    // Hangul vowels and final consonants join the syllable before them.
    if (u_getIntPropertyValue(c, UCHAR_HANGUL_SYLLABLE_TYPE) == U_HST_VOWEL_JAMO ||
        u_getIntPropertyValue(c, UCHAR_HANGUL_SYLLABLE_TYPE) == U_HST_TRAILING_JAMO)
        return 0;
    const auto width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
    std::size_t columns = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Most of a table is ASCII: a column a byte, without decoding (a trace's every line).
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++columns;
            ++i;
            continue;
        }
        const std::optional<Utf8Char> c = DecodeUtf8(text, i);
        if (!c) {
            ++columns;
            ++i;
            continue;
        }
        columns += ColumnsOf(c->Code);
        i += c->Length;
    }
    return columns;
}

}  // namespace robotsim
