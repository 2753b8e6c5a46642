#pragma once

#include <string>
#include <string_view>

namespace robotsim {

// Whether a character is one a reader cannot see, or one that changes how the text around it
// looks: the C0 and C1 controls, DEL, the bidirectional controls (U+202E turns the rest of a
// line around) and the invisible ones (U+200B, U+2060, U+FEFF...). Two names that differ only
// by these look the same wherever they are written as they are.
bool IsHiddenCharacter(char32_t code);

// The one form of a file's or a learner's text for a terminal: every hidden character written
// as an escape (\0 for NUL, \x1B for the other C0 controls and DEL, \u009B, \u202E,
// \U000E0001), and a byte that is no UTF-8 as \xFF, so that a text printed on a terminal
// cannot move the cursor, set the window's title, turn text around or pass for another.
// Everything else, UTF-8 included, stays as it is.
std::string EscapeControls(std::string_view text);

// The text for HTML and XML, inside an element or a quoted attribute: the markup characters
// written as entities, and every hidden character but the tab shown as a marked code,
// "<U+202E>", so that a name in a report reads as what it is.
std::string MarkupText(std::string_view text);

// A CSV field, safe on a terminal and in a spreadsheet: escaped as for a terminal; quoted
// when it holds a comma or a quote, with quotes doubled; and a field that begins with =, +,
// -, @, a tab or a carriage return, which a spreadsheet would run as a formula, has a single
// quote put before it and is quoted.
std::string CsvField(std::string_view text);

// A JSON document as written, with each hidden character that JSON allows raw inside a
// string (DEL, the C1, bidirectional and invisible characters) written as its \u escape
// instead. A reader gets the same strings; a person sees what is there.
std::string JsonWithHiddenEscaped(std::string_view json);

}  // namespace robotsim
