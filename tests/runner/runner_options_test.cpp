#include "runner/runner_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace robotsim {
namespace {

TEST(ParseArgumentsTest, ReadsEveryOption) {
    // Several values sit on the edge of their range: 30 columns, 2 rows, 1 border, and the seed
    // 4294967295, the largest that fits in 32 bits. --boards is left out because --png refuses
    // more than one.
    const RunnerOptions o = ParseArguments(
        {"p.txt",    "--cols",    "30",         "--rows",      "2",       "--borders",
         "1",        "--seed",    "4294967295", "--max-steps", "77",      "--until-clean",
         "--format", "json",      "--trace",    "--png",       "out.png", "--jobs",
         "3",        "--summary", "s.json",     "--plot",      "p.svg"});
    EXPECT_EQ(o.ProgramFiles, std::vector<std::string>{"p.txt"});
    EXPECT_EQ(o.Jobs, 3);
    EXPECT_EQ(o.Summary, "s.json");
    EXPECT_EQ(o.Plot, "p.svg");
    EXPECT_EQ(o.Cols, 30);
    EXPECT_EQ(o.Rows, 2);
    EXPECT_EQ(o.Borders, 1);
    EXPECT_EQ(o.Seed, 4294967295u);
    EXPECT_EQ(o.MaxSteps, 77);
    EXPECT_TRUE(o.UntilClean);
    EXPECT_EQ(o.Format, OutputFormat::Json);
    EXPECT_TRUE(o.Trace);
    EXPECT_EQ(o.Png, "out.png");
}

TEST(ParseArgumentsTest, HasTheWindowsDefaults) {
    const RunnerOptions o = ParseArguments({"p.txt"});
    EXPECT_EQ(o.Cols, 15);
    EXPECT_EQ(o.Rows, 9);
    EXPECT_EQ(o.Borders, 24);
    // No seed has to be distinct from a seed of 0, which is a valid value; the runner takes the
    // clock only when none was given. In the same way, Jobs stays unset until --jobs is read.
    EXPECT_FALSE(o.Seed);
    EXPECT_EQ(o.MaxSteps, 100000);
    EXPECT_EQ(o.Boards, 1);
    EXPECT_EQ(o.Format, OutputFormat::Text);
    EXPECT_FALSE(o.Jobs);
    EXPECT_FALSE(o.League());
}

TEST(ParseArgumentsTest, SeveralProgramsMakeALeague) {
    // Program names may stand between the options. What is not an option or an option's value is
    // taken as a program, and the order is kept.
    const RunnerOptions o = ParseArguments({"a.txt", "--boards", "10", "b.txt", "c.txt"});
    EXPECT_EQ(o.ProgramFiles, (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    EXPECT_TRUE(o.League());
    EXPECT_EQ(ParseArguments({"p.txt", "--format", "jsonl"}).Format, OutputFormat::Jsonl);
}

TEST(ParseArgumentsTest, ACourseTakesHandInsOrChecksItself) {
    const RunnerOptions grade = ParseArguments(
        {"--course", "c.course", "--hand-ins", "a.hand-in", "class", "--report", "r.html"});
    EXPECT_EQ(grade.Course, "c.course");
    EXPECT_TRUE(grade.HandIns);
    EXPECT_EQ(grade.ProgramFiles, (std::vector<std::string>{"a.hand-in", "class"}));
    EXPECT_FALSE(grade.League());
    EXPECT_TRUE(ParseArguments({"--course", "c.course", "--self-check", "--jobs", "2"}).SelfCheck);
}

// One list of arguments and the full text of the message that it must be refused with.
struct BadArguments {
    std::vector<std::string> args;
    std::string message;
};

// gtest prints a failing case's parameter through this operator; without it the report would show
// the object's raw bytes. It has to be in the namespace of BadArguments to be found.
std::ostream& operator<<(std::ostream& out, const BadArguments& b) {
    return out << b.message;
}

class BadArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentsTest, AreRefusedWithAMessageNamingThem) {
    try {
        ParseArguments(GetParam().args);
        // Reached only when nothing was thrown. FAIL records the failure and returns rather than
        // throwing, so the handler below does not see it.
        FAIL() << "accepted";
    } catch (const UsageError& e) {
        EXPECT_EQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadArgumentsTest,
    ::testing::Values(
        BadArguments{{}, "no program file given"},
        BadArguments{{"p.txt", "--speed"}, "unknown option '--speed'"},
        BadArguments{{"p.txt", "q.txt", "--trace"}, "--trace needs a single program file"},
        BadArguments{{"p.txt", "q.txt", "--png", "a.png"}, "--png needs a single program file"},
        BadArguments{{"p.txt", "--jobs", "0"},
                     "--jobs needs a whole number from 1 to 256, not '0'"},
        BadArguments{{"p.txt", "--summary", ""}, "--summary needs a file name"},
        BadArguments{{"p.txt", "--cols"}, "--cols needs a value"},
        BadArguments{{"p.txt", "--cols", "1"}, "--cols needs a whole number from 2 to 30, not '1'"},
        BadArguments{{"p.txt", "--rows", "31"},
                     "--rows needs a whole number from 2 to 30, not '31'"},
        BadArguments{{"p.txt", "--cols", "abc"},
                     "--cols needs a whole number from 2 to 30, not 'abc'"},
        BadArguments{{"p.txt", "--cols", " 5"},
                     "--cols needs a whole number from 2 to 30, not ' 5'"},
        BadArguments{{"p.txt", "--borders", "0"},
                     "--borders needs a whole number from 1 to 30, not '0'"},
        BadArguments{{"p.txt", "--seed", "-1"},
                     "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        BadArguments{{"p.txt", "--seed", "4294967296"},
                     "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        BadArguments{{"p.txt", "--max-steps", "-1"},
                     "--max-steps needs a whole number from 0 to 1000000000000, not '-1'"},
        BadArguments{{"p.txt", "--boards", "2x"},
                     "--boards needs a whole number from 1 to 100000000, not '2x'"},
        BadArguments{{"p.txt", "--format", "xml"},
                     "--format is text, csv, json or jsonl, not 'xml'"},
        BadArguments{{"p.txt", "--png", ""}, "--png needs a file name"},
        BadArguments{{"p.txt", "--png", "a.png", "--boards", "2"},
                     "--png is about one board; it cannot go with --boards above 1"},
        BadArguments{{"p.txt", "--challenge", "c.challenge", "--seed", "3"},
                     "--challenge gives the boards and the step limit; it cannot go with --seed"},
        BadArguments{{"--max-steps", "9", "--challenge", "c.challenge", "p.txt"},
                     "--challenge gives the boards and the step limit; it cannot go with "
                     "--max-steps"},
        BadArguments{{"p.txt", "--shrink", "s.board"}, "--shrink needs --challenge"},
        BadArguments{{"p.txt", "q.txt", "--report", "class.html"},
                     "--report needs --challenge or --course"},
        BadArguments{{"--self-check"}, "--self-check needs --challenge or --course"},
        BadArguments{{"a.hand-in", "--hand-ins"}, "--hand-ins needs --course"},
        BadArguments{{"--course", "c.course", "a.hand-in"},
                     "--course needs --hand-ins and the hand-ins, or --self-check"},
        BadArguments{{"--course", "c.course", "--hand-ins"}, "no hand-in given"},
        BadArguments{{"--course", "c.course", "--hand-ins", "a", "--challenge", "c.challenge"},
                     "--course grades its own lessons; it cannot go with --challenge"},
        BadArguments{{"--course", "c.course", "--hand-ins", "a", "--boards", "3"},
                     "--course gives the boards and the step limits; it cannot go with --boards"},
        BadArguments{{"--course", "c.course", "--self-check", "--hand-ins", "a"},
                     "--self-check checks the course's lessons; it cannot go with 'a'"},
        BadArguments{{"--course", "c.course", "--self-check", "--report", "r.html"},
                     "--self-check goes with --course and --jobs alone; it cannot go with "
                     "--report"},
        BadArguments{{"--challenge", "c", "--self-check", "p.txt"},
                     "--self-check grades programs of its own; it cannot go with 'p.txt'"},
        BadArguments{{"--challenge", "c", "--self-check", "--format", "csv"},
                     "--self-check goes with --challenge and --jobs alone; it cannot go with "
                     "--format"},
        BadArguments{{"--check", "p.txt", "--boards", "3"},
                     "--check reads the program texts only; it cannot go with --boards"},
        BadArguments{{"p.txt", "q.txt", "--challenge", "c.challenge", "--shrink", "s.board"},
                     "--shrink needs a single program file"}));

// --help is made from the option table: every option it can read is listed with its value,
// and what it says of the summaries is what the writers do.
TEST(UsageTextTest, ListsEveryOptionOfTheTable) {
    const std::string usage = UsageText();
    for (const OptionRow& row : RunnerOptionTable()) {
        std::string shown = std::string("\n  ") + row.Name;
        if (row.Value)
            shown += std::string(" ") + row.Value;
        EXPECT_NE(usage.find(shown + " "), std::string::npos) << row.Name;
        const std::vector<std::string> args = row.Value
                                                  ? std::vector<std::string>{"p.txt", row.Name, "2"}
                                                  : std::vector<std::string>{"p.txt", row.Name};
        if (std::string(row.Name) == "--shrink" || std::string(row.Name) == "--report") {
            EXPECT_NO_THROW(ParseArguments({"p.txt", "--challenge", "c", row.Name, "2"}));
        } else if (std::string(row.Name) == "--course" || std::string(row.Name) == "--hand-ins") {
            EXPECT_NO_THROW(ParseArguments({"--course", "c", "--hand-ins", "a.hand-in"}));
        } else if (std::string(row.Name) == "--self-check") {
            EXPECT_NO_THROW(ParseArguments({"--challenge", "c", row.Name}));
        } else if (std::string(row.Name) != "--format") {
            EXPECT_NO_THROW(ParseArguments(args)) << row.Name;
        }
    }
    EXPECT_NE(usage.find("jsonl run to standard output"), std::string::npos);
    for (const std::string& line : {std::string("  --save-board FILE  write the board"),
                                    std::string("  --cols N         board columns")}) {
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    }
}

// Each usage line names every option its form takes: the parser takes each of them in that
// form, and refuses any other there.
TEST(UsageTextTest, EachUsageLineNamesEveryOptionItsFormTakes) {
    const std::string usage = UsageText();
    for (const CommandForm& form : RunnerCommandForms()) {
        std::vector<std::string> args;
        std::istringstream lead(form.Lead);
        for (std::string word; lead >> word;) {
            if (word.front() == '[' || word.back() == ']')
                continue;
            args.push_back(word == "FILE" ? "c" : word == "HAND-IN" ? "a.hand-in" : word);
        }
        for (const char* option : form.Takes) {
            const std::string shown = std::string("[") + option;
            EXPECT_NE(usage.find(shown), std::string::npos) << form.Lead << ": " << option;
            std::vector<std::string> given = args;
            given.push_back(option);
            given.push_back(std::string(option) == "--format" ? "csv" : "2");
            EXPECT_NO_THROW(ParseArguments(given)) << form.Lead << ": " << option;
        }
        if (!form.Takes.empty()) {
            args.insert(args.end(), {"--seed", "1"});
            EXPECT_THROW(ParseArguments(args), UsageError) << form.Lead;
        }
    }
    EXPECT_NE(usage.find("--hand-ins HAND-IN [MORE ...] [--format F]"), std::string::npos);
}

}  // namespace
}  // namespace robotsim
