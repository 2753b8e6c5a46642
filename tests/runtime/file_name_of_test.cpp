#include "runtime/file_name_of.h"

#include <gtest/gtest.h>

#include <string>

namespace robotsim {
namespace {

TEST(FileNameOfTest, KeepsLettersAndDigitsOfAnyScriptAndDashesTheRest) {
    struct Case {
        std::string Text;
        std::string Name;
    };
    const Case cases[] = {
        {"Ada Lovelace", "Ada-Lovelace"},
        {"../etc/passwd", "---etc-passwd"},
        {"Zoë Ørsted", "Zoë-Ørsted"},
        {"Zoe\xCC\x88", "Zoe\xCC\x88"},  // a combining mark stays
        {"\xD8\xB9\xD9\x84\xD9\x8A\xD8\x8C 7", "\xD8\xB9\xD9\x84\xD9\x8A--7"},  // علي، 7
        {"Юлія: урок", "Юлія--урок"},
        {"a\xE2\x80\xAE"
         "b\xE2\x80\x8B"
         "c",
         "a-b-c"},                   // bidi override, zero width space
        {"tab\tnul\0x", "tab-nul"},  // the NUL ends the C string
        {"bad\xFF\xC0\x80"
         "byte",
         "bad---byte"},  // no UTF-8: a dash a byte
        {"rocket \xF0\x9F\x9A\x80!", "rocket---"},
        {"?!. ", "fallback"},
        {"", "fallback"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameOf(c.Text, "fallback"), c.Name) << c.Text;
    EXPECT_EQ(FileNameOf(std::string(500, 'x'), "f"), std::string(kMaxFileNameOfLength, 'x'));
    EXPECT_EQ(FileNameOf(std::string(100, '\xC3'), "f"), "f");
}

}  // namespace
}  // namespace robotsim
