#include "runtime/text_lines.h"

#include <utility>

namespace robotsim {

LineList::LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {
    if (!lines_.empty() && lines_.back().empty())
        lines_.pop_back();
}

LineList LineList::FromText(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current.push_back(c);
        }
    }
    lines.push_back(std::move(current));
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
