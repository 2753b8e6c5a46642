/*
 * Checks StrToInt with two tables: texts it must convert, each with its value, and texts it must
 * refuse with a ConversionError quoting them whole. Each table entry runs as a test of its own
 * through a parameterised fixture, so one failure doesn't hide the others.
 */
#include "runtime/int_conversion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/errors.h"

namespace robotsim {
namespace {

struct Accepted {
    const char* text;
    std::int32_t value;
};

// GoogleTest finds this operator through the argument's namespace and prints a failing parameter
// as its text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Accepted& a) {
    return out << "'" << a.text << "'";
}

class AcceptedText : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedText, ConvertsToItsValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << "text '" << GetParam().text << "'";
}

// Hexadecimal fills all 32 bits, so $FFFFFFFF is -1 and $80000000 the smallest value. That value
// is written -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Syntax, AcceptedText,
    ::testing::Values(Accepted{"0", 0}, Accepted{"05", 5}, Accepted{" 5", 5}, Accepted{"+5", 5},
                      Accepted{"-1", -1}, Accepted{"   42", 42}, Accepted{"-0", 0},
                      Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", -2147483647 - 1},
                      Accepted{"000000000000012", 12}, Accepted{"$F", 15}, Accepted{"x1", 1},
                      Accepted{"X1f", 31}, Accepted{"0x10", 16}, Accepted{"0XaB", 171},
                      Accepted{"$FFFFFFFF", -1}, Accepted{"$7FFFFFFF", 2147483647},
                      Accepted{"$80000000", -2147483647 - 1},
                      Accepted{"$000000001", 1},  // leading zeros are not significant
                      Accepted{" $10", 16}));

class RejectedText : public ::testing::TestWithParam<const char*> {};

TEST_P(RejectedText, FailsWithTheWholeTextInTheMessage) {
    const std::string text = GetParam();
    try {
        StrToInt(text);
        // FAIL records the failure and returns, so an accepted text never reaches the message
        // check.
        FAIL() << "'" << text << "' was accepted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
    }
}

// Near misses of accepted forms: blanks may lead but not trail, a sign cannot go with hexadecimal,
// and $123456789 has nine significant digits where eight fit.
INSTANTIATE_TEST_SUITE_P(Syntax, RejectedText,
                         ::testing::Values("", " ", "  ", "+", "-", "5G", "5 ", "\t5", "5\t", "--5",
                                           "+-5", "1.5", "2147483648", "-2147483649",
                                           "99999999999999999999", "$", "x", "0x", "$G",
                                           "$123456789", "$FFFFFFFFF", "-$1", "+$1", "-0x1", "$ 1",
                                           "0 x1", "00x1", "1e3", "abc", "12Go"));

TEST(ConversionErrorTest, BelongsToTheProgramsErrorHierarchy) {
    EXPECT_THROW(StrToInt("x"), RobotSimError);
}

}  // namespace
}  // namespace robotsim
