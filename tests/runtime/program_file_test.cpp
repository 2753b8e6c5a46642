#include "runtime/program_file.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/utf8.h"

namespace robotsim {
namespace {

// The one reading rule of the window and the runner, on a file's bytes.
TEST(ProgramTextFromBytesTest, DropsTheByteOrderMarkEndsLinesWithLfAndDecodes) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"00Go\r\n01Turn", "00Go\n01Turn"},
        {"00Go\r01Turn\r", "00Go\n01Turn\n"},
        {"00Go\r\n01Turn\r02Go\n\r\n", "00Go\n01Turn\n02Go\n\n"},
        {"\xEF\xBB\xBF"
         "00Go\n",
         "00Go\n"},
        {"00Go\xEF\xBB\xBF", "00Go\xEF\xBB\xBF"},  // only at the start
        {"00Gr\xC3\xB6\xC3\x9F"
         "e",
         "00Gr\xC3\xB6\xC3\x9F"
         "e"},                                         // valid UTF-8 stays
        {"00Go \xE9t\xE9", "00Go \xC3\xA9t\xC3\xA9"},  // Latin-1 becomes UTF-8
        {std::string("00Go\0x", 6), std::string("00Go\0x", 6)},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramTextFromBytes(c.bytes), c.text) << c.bytes;
}

TEST(Utf8Test, RefusesWhatIsNotWellFormed) {
    for (const char* bad :
         {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
    for (const char* good : {"", "abc", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\xA4\x96"})
        EXPECT_TRUE(IsValidUtf8(good)) << good;
}

}  // namespace
}  // namespace robotsim
