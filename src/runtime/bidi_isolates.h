#pragma once

#include <string>
#include <string_view>

namespace robotsim {

// A text as a right-to-left language shows it: every line starts with a right-to-left mark, so
// that it lays out right to left even when it begins with an instruction name or a number, and
// each run of code inside it (words of ASCII letters and the signs of program lines, such as
// "CanGo(00,02)" or "00Go", several such words with the spaces between them) and each path
// (a word with a slash) is isolated as a left-to-right run between U+2066 and U+2069, so that
// its brackets, slashes and digits stay in their order. Quotes and a sentence's punctuation
// around a run stay outside it. For the shown text only: files keep the text as it is.
std::string IsolatedRightToLeft(std::string_view text);

// IsolatedRightToLeft when the language in use is written right to left, the text as it is
// otherwise.
std::string ShownInLanguageDirection(std::string_view text);

}  // namespace robotsim
