/*
 * Compares the instruction table with a written-out copy, entry by entry, and then checks the
 * lookup by name. The order counts, because row i is compared with entry i.
 */
#include "program/instruction_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace robotsim {
namespace {

// The language as the reference describes it, in the order the names are compared.
TEST(InstructionSetTest, HoldsEveryInstructionWithItsTargetsAndPace) {
    struct Row {
        std::string name;
        bool conditional;
        bool quick;
    };
    const std::vector<Row> expected{
        {"Go", false, false},    {"Turn", false, false}, {"Left", false, false},
        {"Right", false, false}, {"Clean", false, true}, {"Reset", false, true},
        {"Add", false, true},    {"Can", true, true},    {"CanGo", true, false},
        {"Been", true, true},    {"Rnd", true, true},    {"Done", true, true},
    };
    const auto set = InstructionSet();
    // Stops here on a different size, as the loop indexes both lists together.
    ASSERT_EQ(set.size(), expected.size());
    for (std::size_t i = 0; i < set.size(); ++i) {
        EXPECT_EQ(set[i].Name, expected[i].name);
        EXPECT_EQ(set[i].Conditional, expected[i].conditional) << expected[i].name;
        EXPECT_EQ(set[i].Quick, expected[i].quick) << expected[i].name;
        // Compares addresses: the lookup must return the entry in the table itself, not an equal
        // copy.
        EXPECT_EQ(FindInstruction(expected[i].name), &set[i]);
    }
}

TEST(InstructionSetTest, NamesMatchExactly) {
    // Case, blanks and a trailing parenthesis all count, and a miss is a null pointer.
    for (const char* name : {"go", "Go ", " Go", "GO", "", "Jump", "Can("})
        EXPECT_EQ(FindInstruction(name), nullptr) << "'" << name << "'";
}

}  // namespace
}  // namespace robotsim
