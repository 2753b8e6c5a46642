#include "report/text_escape.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "runtime/utf8.h"

namespace robotsim {
namespace {

// The invisible and bidirectional characters, first and last of each range.
constexpr std::array<std::pair<char32_t, char32_t>, 18> kHiddenRanges{{
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner, joiner; left-to-right, right-to-left mark
    {0x2028, 0x202E},    // line and paragraph separators; embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, isolates, deprecated formats
    {0x3164, 0x3164},    // Hangul filler
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical format controls
    {0xE0000, 0xE007F},  // tags
    {0x0080, 0x009F},    // C1 controls
    {0x007F, 0x007F},    // DEL
}};

std::string Hex(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// How a terminal or a CSV cell shows a hidden character.
std::string EscapeOf(char32_t code) {
    if (code == 0)
        return "\\0";
    if (code < 0x20 || code == 0x7F)
        return Hex("\\x%02X", static_cast<unsigned>(code));
    if (code <= 0xFFFF)
        return Hex("\\u%04X", static_cast<unsigned>(code));
    return Hex("\\U%08X", static_cast<unsigned>(code));
}

// Calls shown(code, bytes) for each character of the text and stray(byte) for each byte that
// is no UTF-8.
template <typename Shown, typename Stray>
void EachCharacter(std::string_view text, Shown shown, Stray stray) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<Utf8Char> c = DecodeUtf8(text, i);
        if (!c) {
            stray(static_cast<unsigned char>(text[i]));
            ++i;
            continue;
        }
        shown(c->Code, text.substr(i, c->Length));
        i += c->Length;
    }
}

}  // namespace

bool IsHiddenCharacter(char32_t code) {
    if (code < 0x20)
        return true;
    if (code < 0x7F)
        return false;
    for (const auto& [first, last] : kHiddenRanges) {
        if (code >= first && code <= last)
            return true;
    }
    return false;
}

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    EachCharacter(
        text,
        [&out](char32_t code, std::string_view bytes) {
            if (IsHiddenCharacter(code))
                out += EscapeOf(code);
            else
                out += bytes;
        },
        [&out](unsigned byte) { out += Hex("\\x%02X", byte); });
    return out;
}

std::string MarkupText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    EachCharacter(
        text,
        [&out](char32_t code, std::string_view bytes) {
            switch (code) {
                case '<':
                    out += "&lt;";
                    return;
                case '>':
                    out += "&gt;";
                    return;
                case '&':
                    out += "&amp;";
                    return;
                case '"':
                    out += "&quot;";
                    return;
                case '\t':
                    out += '\t';
                    return;
                default:
                    break;
            }
            if (IsHiddenCharacter(code))
                out += Hex("&lt;U+%04X&gt;", static_cast<unsigned>(code));
            else
                out += bytes;
        },
        // Not UTF-8 and not allowed in XML: the replacement character shows that it was there.
        [&out](unsigned) { out += "\xEF\xBF\xBD"; });
    return out;
}

std::string CsvField(std::string_view text) {
    const std::string shown = EscapeControls(text);
    // The escape has turned a leading tab or carriage return into \x09 or \x0D already.
    const bool formula =
        !shown.empty() && std::string_view("=+-@").find(shown.front()) != std::string_view::npos;
    if (!formula && shown.find_first_of(",\"") == std::string::npos)
        return shown;
    std::string quoted = formula ? "\"'" : "\"";
    for (const char c : shown) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string JsonWithHiddenEscaped(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    EachCharacter(
        json,
        [&out](char32_t code, std::string_view bytes) {
            if (code < 0x7F || !IsHiddenCharacter(code)) {
                out += bytes;
            } else if (code <= 0xFFFF) {
                out += Hex("\\u%04x", static_cast<unsigned>(code));
            } else {
                const char32_t above = code - 0x10000;
                out += Hex("\\u%04x", static_cast<unsigned>(0xD800 + (above >> 10)));
                out += Hex("\\u%04x", static_cast<unsigned>(0xDC00 + (above & 0x3FF)));
            }
        },
        // The writer replaces stray bytes before this; any left stay as they were.
        [&out](unsigned byte) { out += static_cast<char>(byte); });
    return out;
}

}  // namespace robotsim
