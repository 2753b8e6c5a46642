#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/file_position.h"
#include "runtime/translation.h"

namespace robotsim {

// The reading of the project's own text files (boards, challenges): lines by the one line rule,
// numbered, with blanks at their ends dropped, comments, and words with their columns, so that
// every fault can name its line and column as compilers do.

struct NumberedLine {
    int Number = 0;  // 1 for the first
    std::string_view Text;
};

// The text's lines; a last line that is empty is no line of the file.
std::vector<NumberedLine> NumberedLines(std::string_view text);

// Whether a line is blank or a comment (a '#' first).
bool IsBlankOrComment(const NumberedLine& line);

struct Word {
    std::string_view Text;
    int Column = 0;  // 1 for the first
};

// The words of a line, between blanks.
std::vector<Word> Words(std::string_view text);

// A text as a message quotes it: 'text'.
std::string Quoted(std::string_view text);

// The rest of a line after its first word (key) and the blank after it.
std::string_view RestAfter(std::string_view text, std::string_view key);

// Which characters a file's lines may hold: any but a control character, or only printable
// ASCII (a board file, which draws with plain characters).
enum class LineCharacters { Text, Ascii };

// The column (1 for the first) of the first character of text that is not allowed, or 0.
int StrayCharacterColumn(std::string_view text, LineCharacters allowed);

// "a stray character", in the language in use.
std::string StrayCharacterReason();

// Refuses a line with a character that is not allowed, as the file's own kind of error
// (a TextFileError), at the character's column.
template <typename FileError>
void RefuseStrayCharacters(const NumberedLine& line,
                           LineCharacters allowed = LineCharacters::Text) {
    if (const int column = StrayCharacterColumn(line.Text, allowed); column > 0)
        throw FileError(line.Number, column, StrayCharacterReason());
}

// The version a first line gives of the kind of file whose header is given: "2" for
// "robotsim course 2" against "robotsim course 1"; none when it names another kind or none.
std::optional<std::string_view> HeaderVersion(std::string_view first, std::string_view header);

// Refuses a text whose first line is not its kind's header ("robotsim course 1"), by the
// file's own kind of error: a later version of that kind ("robotsim course 2") as newerVersion
// says it (%1: the version), anything else as notThisKind says it (%1: the header).
template <typename FileError>
void RefuseOtherHeader(const std::vector<NumberedLine>& lines, std::string_view header,
                       const std::string& newerVersion, const std::string& notThisKind) {
    const std::string_view first = lines.empty() ? std::string_view() : lines[0].Text;
    if (first == header)
        return;
    if (const std::optional<std::string_view> version = HeaderVersion(first, header))
        throw FileError(1, 1, Fill(newerVersion, {*version}));
    throw FileError(1, 1, Fill(notThisKind, {Quoted(header)}));
}

// "'key' is given twice; the first is on line 3", in the language in use.
std::string GivenTwiceReason(std::string_view key, int firstLine);

// "the step limit is a whole number from 1 to 100, not 'x'", in the language in use.
std::string WholeNumberReason(const std::string& what, const std::string& low,
                              const std::string& high, std::string_view text);

// A setting that a file gives once: seen holds the line of the first (0 before it), and a
// second is refused, as the file's own kind of error.
template <typename FileError>
void RefuseSecond(int& seen, const NumberedLine& line, std::string_view key) {
    if (seen != 0)
        throw FileError(line.Number, 1, GivenTwiceReason(key, seen));
    seen = line.Number;
}

// The whole number a word of a line gives, from low to high, or the file's own kind of error
// at the word; `what` names the number in the learner's words, as in "the step limit".
template <typename FileError, typename Int>
Int WholeNumberIn(const NumberedLine& line, const Word& word, Int low, Int high,
                  const std::string& what) {
    Int value{};
    const char* end = word.Text.data() + word.Text.size();
    const auto [stop, error] = std::from_chars(word.Text.data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high) {
        throw FileError(
            line.Number, word.Column,
            WholeNumberReason(what, std::to_string(low), std::to_string(high), word.Text));
    }
    return value;
}

}  // namespace robotsim
