#pragma once

#include <string>
#include <string_view>

namespace robotsim {

// The text with every control character written as an escape (\x1B, \u009B), so that a
// program text printed on a terminal cannot move the cursor, change colours or run commands
// there. Everything else, UTF-8 included, stays as it is.
std::string EscapeControls(std::string_view text);

// The text for HTML and XML, inside an element or a quoted attribute: the markup characters
// written as entities, and the control characters, which cannot stand in XML at all, left out.
std::string MarkupText(std::string_view text);

// A CSV field, quoted when it holds a comma, a quote or a line end, with quotes doubled.
std::string CsvField(const std::string& text);

}  // namespace robotsim
