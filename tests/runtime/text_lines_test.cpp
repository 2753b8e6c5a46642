#include "runtime/text_lines.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "runtime/utf8.h"

namespace robotsim {
namespace {

// One rule cuts program files, board files and texts into lines.
TEST(SplitLinesTest, EachKindOfLineEndEndsOneLine) {
    using Lines = std::vector<std::string_view>;
    const struct {
        std::string_view text;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b", ""}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\r\n", {"a", "", ""}},
        {"\n\n", {"", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    EXPECT_EQ(LineList::FromText("a\r\nb\r\n").Lines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(JoinedLines(LineList::FromText("a\r\n\nb").Lines()), "a\n\nb\n");
    EXPECT_EQ(JoinedLines({}), "");
}

TEST(SplitLinesTest, AByteOrderMarkIsDroppedOnlyAtTheStart) {
    // The literal is split because "\xBF00" would be read as one longer hexadecimal escape.
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF"
                                   "00Go"),
              "00Go");
    EXPECT_EQ(WithoutByteOrderMark("00Go\xEF\xBB\xBF"), "00Go\xEF\xBB\xBF");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
}  // namespace robotsim
