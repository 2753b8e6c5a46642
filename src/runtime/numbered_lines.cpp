#include "runtime/numbered_lines.h"

#include <algorithm>

#include "runtime/errors.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"

namespace robotsim {

std::vector<NumberedLine> NumberedLines(std::string_view text) {
    std::vector<std::string_view> split = SplitLines(text);
    // An empty last piece, as after a final line end, is not a line of its own.
    if (split.back().empty())
        split.pop_back();
    std::vector<NumberedLine> lines;
    lines.reserve(split.size());
    int number = 1;
    for (std::string_view line : split) {
        // Only the end is trimmed, so columns still count from the line's true start.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        lines.push_back(NumberedLine{number++, line});
    }
    return lines;
}

bool IsBlankOrComment(const NumberedLine& line) {
    return line.Text.empty() || line.Text.front() == '#';
}

std::vector<Word> Words(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        // Trailing spaces leave nothing to add. Columns count from 1: in "ab cd", the second word
        // starts at index 3, column 4.
        if (i > start)
            words.push_back(Word{text.substr(start, i - start), static_cast<int>(start) + 1});
    }
    return words;
}

std::string_view RestAfter(std::string_view text, std::string_view key) {
    text.remove_prefix(std::min(key.size(), text.size()));
    if (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

int StrayCharacterColumn(std::string_view text, LineCharacters allowed) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || (allowed == LineCharacters::Ascii && c > 0x7E))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string StrayCharacterReason() {
    return Core::Tr("a stray character");
}

std::optional<std::string_view> HeaderVersion(std::string_view first, std::string_view header) {
    const std::string_view kind = header.substr(0, header.rfind(' ') + 1);
    if (!first.starts_with(kind) || first.size() <= kind.size())
        return std::nullopt;
    return first.substr(kind.size());
}

std::string GivenTwiceReason(std::string_view key, int firstLine) {
    return Fill(Core::Tr("%1 is given twice; the first is on line %2"),
                {Quoted(key), std::to_string(firstLine)});
}

std::string WholeNumberReason(const std::string& what, const std::string& low,
                              const std::string& high, std::string_view text) {
    return Fill(Core::Tr("%1 is a whole number from %2 to %3, not %4"),
                {what, low, high, Quoted(text)});
}

std::string Quoted(std::string_view text) {
    return "'" + VisibleNul(text) + "'";
}

}  // namespace robotsim
