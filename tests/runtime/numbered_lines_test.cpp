// The lines and words of the project's own text files, with the numbers and columns their
// faults are reported at.
#include "runtime/numbered_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace robotsim {
namespace {

TEST(NumberedLinesTest, LinesAreNumberedByAnyLineEndWithTheirEndBlanksDropped) {
    struct Case {
        const char* Text;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\n", {"a"}},
        {"a \t\r\n\n  b  \rc", {"a", "", "  b", "c"}},
        {"# note\n\n", {"# note", ""}},
    };
    for (const Case& c : cases) {
        const std::vector<NumberedLine> lines = NumberedLines(c.Text);
        // The sizes must agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(lines.size(), c.Lines.size()) << c.Text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].Number, static_cast<int>(i) + 1);
            EXPECT_EQ(lines[i].Text, c.Lines[i]);
        }
    }
    EXPECT_TRUE(IsBlankOrComment(NumberedLines("# a comment").front()));
    EXPECT_TRUE(IsBlankOrComment(NumberedLines("   ").front()));
    EXPECT_FALSE(IsBlankOrComment(NumberedLines(" # not first").front()));
}

TEST(NumberedLinesTest, WordsKeepTheirColumns) {
    // Columns count from 1: two blanks put "goal" at 3 to 6, two more put "ends-at" at 9 to 15,
    // then "3" stands at 17 and "4" at 19.
    const std::vector<Word> words = Words("  goal  ends-at 3 4");
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0].Text, "goal");
    EXPECT_EQ(words[0].Column, 3);
    EXPECT_EQ(words[1].Text, "ends-at");
    EXPECT_EQ(words[1].Column, 9);
    EXPECT_EQ(words[3].Column, 19);
    EXPECT_TRUE(Words("").empty());
    EXPECT_EQ(Quoted("-x-"), "'-x-'");
}

TEST(NumberedLinesTest, AStrayCharacterIsFoundAtItsColumnByTheFilesRule) {
    struct Case {
        const char* Text;
        int Text8Column;  // any character but a control one
        int AsciiColumn;  // printable ASCII only
    };
    const Case cases[] = {
        {"title Walk", 0, 0},     {"tab\there", 4, 4}, {"del\x7F", 4, 4},
        {"caf\xC3\xA9 ok", 0, 4}, {"\x01", 1, 1},      {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrayCharacterColumn(c.Text, LineCharacters::Text), c.Text8Column) << c.Text;
        EXPECT_EQ(StrayCharacterColumn(c.Text, LineCharacters::Ascii), c.AsciiColumn) << c.Text;
    }
    EXPECT_EQ(RestAfter("task  Go on", "task"), " Go on");  // one blank goes, the rest stays
    EXPECT_EQ(RestAfter("task", "task"), "");
}

TEST(NumberedLinesTest, AFirstLineOtherThanTheHeaderIsRefusedNamingALaterVersion) {
    struct Case {
        const char* Text;
        const char* Message;  // empty: accepted
    };
    const Case cases[] = {
        {"robotsim course 1\ntitle A", ""},
        {"robotsim course 2", "Line 1, column 1: of version 2"},
        {"robotsim course 1.5 beta", "Line 1, column 1: of version 1.5 beta"},
        {"robotsim course ", "Line 1, column 1: not 'robotsim course 1'"},
        {"robotsim board 1", "Line 1, column 1: not 'robotsim course 1'"},
        {"", "Line 1, column 1: not 'robotsim course 1'"},
    };
    for (const Case& c : cases) {
        std::string message;
        try {
            RefuseOtherHeader<TextFileError>(NumberedLines(c.Text), "robotsim course 1",
                                             "of version %1", "not %1");
        } catch (const TextFileError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.Message) << c.Text;
    }
}

}  // namespace
}  // namespace robotsim
