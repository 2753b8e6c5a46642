#include "report/text_escape.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/display_width.h"
#include "runtime/utf8.h"

namespace robotsim {
namespace {

// Hostile and odd texts, each as a terminal, a CSV cell and a page show it.
struct Shown {
    std::string Text;
    std::string Terminal;
    std::string Csv;
    std::string Markup;
};

const std::vector<Shown> kHostile = {
    {"Ada", "Ada", "Ada", "Ada"},
    // Sets the terminal's title, then clears the screen.
    {"\x1B]0;pwned\x07\x1B[2J", "\\x1B]0;pwned\\x07\\x1B[2J", "\\x1B]0;pwned\\x07\\x1B[2J",
     "&lt;U+001B&gt;]0;pwned&lt;U+0007&gt;&lt;U+001B&gt;[2J"},
    // The 8-bit control sequence introducer, as UTF-8 and as a stray byte.
    {"a\xC2\x9B"
     "2Jb",
     "a\\u009B2Jb", "a\\u009B2Jb", "a&lt;U+009B&gt;2Jb"},
    {"a\x9B"
     "2J",
     "a\\x9B2J", "a\\x9B2J",
     "a\xEF\xBF\xBD"
     "2J"},
    {std::string("a\0b\x7F", 4), "a\\0b\\x7F", "a\\0b\\x7F", "a&lt;U+0000&gt;b&lt;U+007F&gt;"},
    // "Ada" written backwards by a right-to-left override, and names with invisible parts.
    {"\xE2\x80\xAE"
     "adA",
     "\\u202EadA", "\\u202EadA", "&lt;U+202E&gt;adA"},
    {"A\xE2\x80\x8B"
     "da\xEF\xBB\xBF",
     "A\\u200Bda\\uFEFF", "A\\u200Bda\\uFEFF", "A&lt;U+200B&gt;da&lt;U+FEFF&gt;"},
    {"\xE2\x81\xA6x\xE2\x81\xA9\xD8\x9C\xE2\x80\x8F", "\\u2066x\\u2069\\u061C\\u200F",
     "\\u2066x\\u2069\\u061C\\u200F", "&lt;U+2066&gt;x&lt;U+2069&gt;&lt;U+061C&gt;&lt;U+200F&gt;"},
    {"tag\xF3\xA0\x80\x81", "tag\\U000E0001", "tag\\U000E0001", "tag&lt;U+E0001&gt;"},
    // Spreadsheet formulas, and a line end that would start a row of its own.
    {"=HYPERLINK(\"http://x\",\"click me\")", "=HYPERLINK(\"http://x\",\"click me\")",
     "\"'=HYPERLINK(\"\"http://x\"\",\"\"click me\"\")\"",
     "=HYPERLINK(&quot;http://x&quot;,&quot;click me&quot;)"},
    {"+1", "+1", "\"'+1\"", "+1"},
    {"-2+3", "-2+3", "\"'-2+3\"", "-2+3"},
    {"@SUM(A1)", "@SUM(A1)", "\"'@SUM(A1)\"", "@SUM(A1)"},
    {"\t=1", "\\x09=1", "\\x09=1", "\t=1"},
    {"\r=1\n", "\\x0D=1\\x0A", "\\x0D=1\\x0A", "&lt;U+000D&gt;=1&lt;U+000A&gt;"},
    {"a,b", "a,b", "\"a,b\"", "a,b"},
    // What a reader must see as it is.
    {"Zoë 李 محمد a=b", "Zoë 李 محمد a=b", "Zoë 李 محمد a=b", "Zoë 李 محمد a=b"},
};

TEST(TextEscapeTest, ShowsEveryHiddenCharacterInEachForm) {
    for (const Shown& c : kHostile) {
        EXPECT_EQ(EscapeControls(c.Text), c.Terminal) << c.Terminal;
        EXPECT_EQ(CsvField(c.Text), c.Csv) << c.Terminal;
        EXPECT_EQ(MarkupText(c.Text), c.Markup) << c.Terminal;
    }
}

TEST(TextEscapeTest, JsonKeepsTheStringsAndShowsTheHiddenOnesAsEscapes) {
    for (const Shown& c : kHostile) {
        const nlohmann::json value = c.Text;
        const std::string written = JsonWithHiddenEscaped(
            value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        for (const char byte : {'\x1B', '\x7F', '\0'})
            EXPECT_EQ(written.find(byte), std::string::npos) << c.Terminal;
        for (const char* raw : {"\xC2\x9B", "\xE2\x80\xAE", "\xE2\x80\x8B", "\xEF\xBB\xBF"})
            EXPECT_EQ(written.find(raw), std::string::npos) << c.Terminal;
        if (IsValidUtf8(c.Text)) {
            EXPECT_EQ(nlohmann::json::parse(written).get<std::string>(), c.Text) << c.Terminal;
        }
    }
    EXPECT_EQ(JsonWithHiddenEscaped("\"tag\xF3\xA0\x80\x81\""), "\"tag\\udb40\\udc01\"");
}

TEST(TextEscapeTest, LookAlikeNamesStayApartInEveryForm) {
    const std::vector<std::string> names = {"Ada",
                                            "A\xE2\x80\x8B"
                                            "da",
                                            "Ada\xE2\x80\x8D",
                                            "\xE2\x80\xAE"
                                            "adA",
                                            "Ada\xC2\xAD",
                                            "Ad\xE2\x81\xA0"
                                            "a"};
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_NE(EscapeControls(names[a]), EscapeControls(names[b]));
            EXPECT_NE(MarkupText(names[a]), MarkupText(names[b]));
        }
        // Each differs from the plain name by what a reader sees, not by hidden bytes alone.
        if (a > 0) {
            EXPECT_GT(DisplayWidth(EscapeControls(names[a])), DisplayWidth(names[0])) << a;
        }
    }
}

TEST(DisplayWidthTest, CountsTheColumnsATerminalGives) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"", 0},
        {"Ada", 3},
        {"Zoë", 3},                                   // ë as one character
        {"Zoe\xCC\x88", 3},                           // e and a combining diaeresis
        {"محمد", 4},                                  // Arabic letters, one column each
        {"李小龍", 6},                                // wide
        {"ＡＢ", 4},                                  // fullwidth
        {"한국", 4},                                  // Hangul syllables
        {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", 2},  // the same syllable of conjoining jamo
        {"\xFF", 1},                                  // a stray byte, as its escape starts
    };
    for (const auto& [text, columns] : cases)
        EXPECT_EQ(DisplayWidth(text), columns) << text;
}

}  // namespace
}  // namespace robotsim
