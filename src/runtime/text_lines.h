#pragma once

#include <string>

namespace robotsim {

// Read access to the lines of a text box. Count does not include a last line that is empty;
// reading a line at or past the end gives the empty text.
class TextLines {
  public:
    virtual ~TextLines() = default;
    virtual int Count() const = 0;
    virtual std::string Line(int index) const = 0;
};

}  // namespace robotsim
