#include "runtime/text_lines.h"

#include <utility>

namespace robotsim {

LineList::LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {
    // Only one empty line goes: "a\n\n" splits into "a", "" and "", and the list keeps two lines.
    if (!lines_.empty() && lines_.back().empty())
        lines_.pop_back();
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // The LF of a CR LF is stepped over, or it would end a second, empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

LineList LineList::FromText(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(text))
        lines.emplace_back(line);
    return LineList(std::move(lines));
}

int LineList::Count() const {
    return static_cast<int>(lines_.size());
}

std::string LineList::Line(int index) const {
    if (index < 0 || index >= Count())
        return {};
    return lines_[static_cast<std::size_t>(index)];
}

}  // namespace robotsim
