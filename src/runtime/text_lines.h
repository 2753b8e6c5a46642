#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace robotsim {

// The one rule by which program and board files are cut into lines: CR LF, LF and CR alone
// each end a line. A text with n line ends has n + 1 lines; the last is empty when the text
// ends with a line end. The lines point into text.
std::vector<std::string_view> SplitLines(std::string_view text);

// Lines as one text, each followed by a line end ("a\nb\n"); no lines give the empty text.
std::string JoinedLines(const std::vector<std::string>& lines);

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
