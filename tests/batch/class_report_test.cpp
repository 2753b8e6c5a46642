/*
 * Grades a small class of four programs on one challenge and checks the report built from it: line
 * coverage, heat maps, groups of failures, smallest failing boards and hard boards. GradeClass
 * does the work that the tests share, feeding each graded board to a ClassReportBuilder and
 * finishing the report once the grading is done. The tests then work out the same figures another
 * way, by running the programs again or adding up the per-board results. Programs, rows and report
 * entries follow the order of kClass, and boards follow the order of the runs.
 */
#include "batch/class_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "batch/board_shrink.h"
#include "batch/class_grading.h"
#include "program/program_text.h"
#include "runtime/text_lines.h"
#include "view/png_writer.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

// Keeps the text's lines beside the loaded program. Both come from the same LineList, so a line
// number from the store can index Lines directly.
ClassProgram Source(const std::string& name, const std::string& text) {
    const LineList lines = LineList::FromText(text);
    ClassProgram program{name, {}, {}};
    for (int line = 0; line < lines.Count(); ++line)
        program.Lines.push_back(lines.Line(line));
    LoadProgram(program.Store, lines);
    return program;
}

// Two sizes of generated boards and a drawn one, so that a report has three heat maps.
const std::string kChallenge =
    "robotsim challenge 1\n"
    "title Two sizes\n"
    "goal clean\n"
    "step-limit 3000\n"
    "generate 6 4 4 seeds 1 to 12\n"
    "generate 3 3 1 seeds 5 to 9\n"
    "board\n"
    "size 3 2\n"
    "robot 0 0 east\n"
    "+---+---+---+\n"
    "|           |\n"
    "+---+---+---+\n"
    "|           |\n"
    "+---+---+---+\n"
    "end\n";

// A random walk that passes most boards, one that crashes into the first wall, one that
// stops at once, and one that never reaches its last line.
const std::vector<std::pair<std::string, std::string>> kClass = {
    {"walk", std::string(kDefaultProgram)},
    {"crash", "00Clean\n01Go\n02Can(01,01)\n"},
    {"stop", "00Clean\n"},
    {"dead end", "00Clean\n01CanGo(01,02)\n02Turn\n03Can(01,01)\n04Go\n"},
};

// All that a test needs to check the report against: the runs are kept because a board's index in
// the report is its position in them.
struct Graded {
    Challenge Task;
    std::vector<ChallengeRun> Runs;
    std::vector<ProgramGrade> Rows;
    ClassReport Report;
};

Graded GradeClass() {
    Graded graded{ReadChallengeText(kChallenge, nullptr), {}, {}, {}};
    graded.Runs = ChallengeRuns(graded.Task);
    // The three lists are filled in one loop, so position k means the same program in each, and
    // the report can be compared with kClass by index.
    std::vector<ClassProgram> sources;
    std::vector<ProgramStore> stores;
    std::vector<std::string> names;
    for (const auto& [name, text] : kClass) {
        sources.push_back(Source(name, text));
        stores.push_back(sources.back().Store);
        names.push_back(name);
    }
    ClassReportBuilder builder(graded.Task, graded.Runs, sources);
    BatchStop stop;
    // The builder collects boards while they are being graded. Finish has to wait for the end,
    // since it takes the finished grade of each program as its rows.
    const ClassGrading grading = GradePrograms(
        graded.Task, graded.Runs, stores, names, 3, stop,
        [&](const GradedBoard& board) {
            builder.Add(board);
            return true;
        },
        true);
    // Says which program each row of grades belongs to; here row k is simply program k.
    std::vector<std::optional<std::size_t>> programOfRow;
    for (std::size_t k = 0; k < grading.Builders.size(); ++k) {
        graded.Rows.push_back(grading.Builders[k].Grade());
        programOfRow.emplace_back(k);
    }
    graded.Report = builder.Finish(graded.Rows, programOfRow);
    return graded;
}

TEST(ClassReportTest, CoverageCountsTheBoardsOnWhichEachLineRan) {
    const Graded graded = GradeClass();
    for (std::size_t p = 0; p < kClass.size(); ++p) {
        const ClassProgram source = Source(kClass[p].first, kClass[p].second);
        // From the trace of every board: the slots that ran there, one board each.
        std::vector<std::int64_t> expected(source.Lines.size(), 0);
        for (const ChallengeRun& run : graded.Runs) {
            // A set, because coverage counts boards and not steps: a slot that ran fifty times on
            // one board still adds 1 to its line.
            std::set<std::int32_t> ran;
            RunOnBoard(source.Store, ChallengeRunSettings(graded.Task, run), run.Seed,
                       [&](const TraceLine& line) { ran.insert(line.Slot); });
            for (const std::int32_t slot : ran) {
                // A stretch of empty slots runs too, as a step of its own, but has no line.
                if (const int line = source.Store.SourceLine(slot); line >= 0)
                    ++expected[static_cast<std::size_t>(line)];
            }
        }
        const ProgramReport& report = graded.Report.Programs[p];
        // Checked with an assertion that ends the test, as the loop below indexes both lists by
        // line.
        ASSERT_EQ(report.Coverage.size(), source.Lines.size());
        for (std::size_t line = 0; line < expected.size(); ++line) {
            SCOPED_TRACE(kClass[p].first + ", line " + std::to_string(line + 1));
            EXPECT_EQ(report.Coverage[line].Text, source.Lines[line]);
            EXPECT_EQ(report.Coverage[line].Boards, expected[line]);
        }
    }
    // The dead end's last line ran on no board.
    EXPECT_EQ(graded.Report.Programs[3].Coverage[4].Boards, 0);
}

TEST(ClassReportTest, HeatMapsAddUpToTheStepsOfTheirBoardsOneMapASize) {
    const Graded graded = GradeClass();
    for (const ProgramReport& program : graded.Report.Programs) {
        // The challenge has boards of 6 by 4, 3 by 3 and 3 by 2, so three maps are expected even
        // for a program that fails on all of them.
        ASSERT_EQ(program.Heat.size(), 3U);
        for (const HeatMap& map : program.Heat) {
            std::int64_t stepsPlusStarts = 0;
            std::int64_t boards = 0;
            for (const ReportedBoard& board : program.Boards) {
                const ChallengeRun& run = graded.Runs[static_cast<std::size_t>(board.Index)];
                if (run.Cols == map.Cols && run.Rows == map.Rows) {
                    // The starting cell counts as one visit and each step adds another, even a
                    // turn or a Clean that stays where it is. A board of 7 steps therefore adds 8
                    // visits to the map of its size.
                    stepsPlusStarts += board.Steps + 1;
                    ++boards;
                }
            }
            EXPECT_EQ(map.Boards, boards);
            EXPECT_EQ(map.Visits.size(), static_cast<std::size_t>(map.Cols * map.Rows));
            EXPECT_EQ(std::accumulate(map.Visits.begin(), map.Visits.end(), std::int64_t{0}),
                      stepsPlusStarts);
        }
    }
}

TEST(ClassReportTest, FailingBoardsAreGroupedByReasonEachWithAPicture) {
    const Graded graded = GradeClass();
    for (std::size_t p = 0; p < kClass.size(); ++p) {
        const ProgramReport& report = graded.Report.Programs[p];
        SCOPED_TRACE(kClass[p].first);
        std::int64_t grouped = 0;
        std::set<FailReason> reasons;
        for (const FailureGroup& group : report.Failures) {
            grouped += group.Count;
            // The insert reports false if the reason was seen before, which would mean two groups
            // for one reason.
            EXPECT_TRUE(reasons.insert(group.Reason).second) << "one group a reason";
            EXPECT_GT(group.Picture.Width, 0);
            // FirstIndex is a position in the program's own list of boards, and the group's text
            // must be the one that board was given.
            const ReportedBoard& first = report.Boards[static_cast<std::size_t>(group.FirstIndex)];
            EXPECT_EQ(first.Grade.Reason, group.Reason);
            EXPECT_EQ(first.Grade.Why, group.FirstWhy);
        }
        // If the groups add up to the failed boards, no failure was left out or counted twice.
        EXPECT_EQ(grouped, report.Grade.Boards - report.Grade.BoardsPassed);
    }
    // The crash is drawn as it ran, with the robot where it hit, not as an empty board.
    const ProgramReport& crash = graded.Report.Programs[1];
    ASSERT_FALSE(crash.Failures.empty());
    EXPECT_EQ(crash.Failures.front().Reason, FailReason::Crashed);
    const ChallengeRun& run = graded.Runs[static_cast<std::size_t>(crash.Failures[0].FirstIndex)];
    const ClassProgram source = Source(kClass[1].first, kClass[1].second);
    // The crash is run again with the same settings and seed, this time with drawing on, to have a
    // picture to compare with.
    BoardRunSettings settings = ChallengeRunSettings(graded.Task, run);
    settings.Draw = true;
    const BoardResult drawn = RunOnBoard(source.Store, settings, run.Seed);
    const std::string& picture = crash.Failures.front().Picture.Png;
    EXPECT_EQ(picture, EncodePng(*drawn.Picture));
    // After a crash the robot's position is -1, so a picture made afresh from the end board cannot
    // show where it hit. The picture drawn during the run still does, and the two must differ.
    ASSERT_TRUE(drawn.EndBoard);
    EXPECT_NE(picture, EncodePng(DrawBoard(*drawn.EndBoard)));
}

TEST(ClassReportTest, TheSmallestFailingBoardFailsForTheSameReasonAndIsNoBigger) {
    const Graded graded = GradeClass();
    // Counts the programs that had something to shrink, so that the test cannot pass by skipping
    // them all. Three of the four are written to fail.
    int shrunk = 0;
    for (const ProgramReport& report : graded.Report.Programs) {
        if (!report.Grade.FirstFailing) {
            EXPECT_FALSE(report.Smallest);
            continue;
        }
        ASSERT_TRUE(report.Smallest);
        ++shrunk;
        const ChallengeRun& first =
            graded.Runs[static_cast<std::size_t>(*report.Grade.FirstFailing)];
        const SmallestFailure& smallest = *report.Smallest;
        // The label remains that of the board the shrinking began with, so a reader can find it
        // among the runs.
        EXPECT_EQ(smallest.Label, first.Label);
        EXPECT_EQ(smallest.Shrunk.Grade.Reason, report.Grade.Failure.Reason);
        // Sizes are compared by number of cells, and an equal size is allowed for a board that
        // could not be made smaller.
        EXPECT_LE(smallest.Shrunk.Board.Cols * smallest.Shrunk.Board.Rows, first.Cols * first.Rows);
        EXPECT_GT(smallest.Picture.Width, 0);
    }
    EXPECT_GE(shrunk, 3);
}

TEST(ClassReportTest, TheHardBoardsComeMostFailedFirst) {
    const Graded graded = GradeClass();
    const std::vector<HardBoard>& hard = graded.Report.Hard;
    ASSERT_FALSE(hard.empty());
    // The list is capped, so it may leave out boards that failed for some program.
    EXPECT_LE(hard.size(), ClassReportBuilder::kHardBoards);
    for (std::size_t k = 0; k < hard.size(); ++k) {
        // Counted afresh from the programs' own grades on this board: one that failed for three of
        // the four programs gives 3.
        std::int64_t failedBy = 0;
        for (const ProgramReport& program : graded.Report.Programs)
            failedBy +=
                program.Boards[static_cast<std::size_t>(hard[k].Index)].Grade.Passed() ? 0 : 1;
        EXPECT_EQ(hard[k].FailedBy, failedBy);
        EXPECT_GT(hard[k].Picture.Width, 0);
        // The first entry has none before it to compare with; later ones may tie with the one
        // before but not exceed it.
        if (k > 0) {
            EXPECT_GE(hard[k - 1].FailedBy, hard[k].FailedBy);
        }
    }
    // The count covers all runs and not just the hard boards: 12 and 5 generated ones and the
    // drawn one, 18 in all.
    EXPECT_EQ(graded.Report.BoardCount, static_cast<std::int64_t>(graded.Runs.size()));
}

}  // namespace
}  // namespace robotsim
