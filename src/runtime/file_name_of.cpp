#include "runtime/file_name_of.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace robotsim {
namespace {

// The ranges beyond ASCII that hold no letters, digits or marks: punctuation, spaces,
// symbols, format and bidi controls, emoji and private use. What a file name keeps need not be
// exact; it must keep a learner's name readable in any script and drop what a file system or a
// reader would trip on.
constexpr std::array<std::pair<char32_t, char32_t>, 40> kNotWordRanges = {{
    {0x80, 0xA9},     {0xAB, 0xB1},     {0xB4, 0xB4},     {0xB6, 0xB8},       {0xBB, 0xBB},
    {0xBF, 0xBF},     {0xD7, 0xD7},     {0xF7, 0xF7},     {0x37E, 0x37E},     {0x387, 0x387},
    {0x55A, 0x55F},   {0x589, 0x58A},   {0x5BE, 0x5BE},   {0x5C0, 0x5C0},     {0x5C3, 0x5C3},
    {0x5F3, 0x5F4},   {0x600, 0x60F},   {0x61B, 0x61F},   {0x66A, 0x66D},     {0x6D4, 0x6D4},
    {0x6DD, 0x6DE},   {0x964, 0x965},   {0x1680, 0x1680}, {0x180E, 0x180E},   {0x2000, 0x206F},
    {0x20A0, 0x20CF}, {0x2190, 0x2BFF}, {0x2E00, 0x2E7F}, {0x3000, 0x3004},   {0x3008, 0x303F},
    {0xD800, 0xF8FF}, {0xFE00, 0xFE6F}, {0xFEFF, 0xFEFF}, {0xFF00, 0xFF0F},   {0xFF1A, 0xFF20},
    {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF}, {0x1F000, 0x1FAFF}, {0xE0000, 0x10FFFF},
}};

bool IsWordCharacter(char32_t c) {
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return std::none_of(kNotWordRanges.begin(), kNotWordRanges.end(),
                        [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// The code point at the start of text and its length in bytes; a byte that starts no
// well-formed sequence is one character of its own, U+FFFD.
std::pair<char32_t, std::size_t> NextCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    constexpr std::pair<char32_t, std::size_t> kBad{0xFFFD, 1};
    if (length == 1)
        return {lead, 1};
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return kBad;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return kBad;
        c = (c << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kBad;
    return {c, length};
}

}  // namespace

std::string FileNameOf(std::string_view text, std::string_view otherwise) {
    std::string name;
    bool anyWord = false;
    for (std::size_t count = 0; !text.empty() && count < kMaxFileNameOfLength; ++count) {
        const auto [c, length] = NextCharacter(text);
        const bool word = IsWordCharacter(c);
        anyWord = anyWord || word;
        if (word)
            name.append(text.substr(0, length));
        else
            name += '-';
        text.remove_prefix(length);
    }
    return anyWord ? name : std::string(otherwise);
}

}  // namespace robotsim
