#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace robotsim {

// Read access to the lines of a text box. Count does not include a last line that is empty;
// reading a line at or past the end gives the empty text.
class TextLines {
  public:
    virtual ~TextLines() = default;
    virtual int Count() const = 0;
    virtual std::string Line(int index) const = 0;
};

// Lines held in memory, with the same rules.
class LineList final : public TextLines {
  public:
    LineList() = default;
    explicit LineList(std::vector<std::string> lines);
    // Splits a text at CR LF, LF and CR alone; a last line that is empty is not counted.
    static LineList FromText(std::string_view text);

    int Count() const override;
    std::string Line(int index) const override;
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

}  // namespace robotsim
