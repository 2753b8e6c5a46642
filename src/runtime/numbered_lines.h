#pragma once

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace robotsim
