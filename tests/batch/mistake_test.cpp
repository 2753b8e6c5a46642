// The catalogue of typical mistakes: each shipped solution, mutated by one mistake at a time,
// must be named for its own mistake where its check fails, and correct programs written apart
// from the catalogue are never named.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/class_grading.h"
#include "batch/mistake_finder.h"
#include "program/instruction.h"
#include "program/program_blocks.h"
#include "program/program_text.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "world/challenge_file.h"
#include "world/course_file.h"

namespace robotsim {
namespace {

const std::string kFolder = ROBOTSIM_CHALLENGES;
using Lines = std::vector<std::string>;

struct Checked {
    bool Passed = false;
    std::optional<Mistake> Named;
};

// The program checked as every front end checks it, and the mistake of its first failing board.
Checked Check(const Challenge& challenge, const Lines& lines) {
    ProgramStore program;
    LoadProgram(program, LineList(lines));
    const std::vector<ChallengeRun> runs = ChallengeRuns(challenge);
    BatchStop stop;
    const ClassGrading grading = GradePrograms(challenge, runs, {program}, {"program"}, 2, stop,
                                               [](const GradedBoard&) { return true; });
    const ProgramGrade grade = grading.Builders.front().Grade(grading.Cancelled());
    Checked checked{grade.Passed, std::nullopt};
    if (grade.FirstFailing)
        checked.Named = FindMistake(program, challenge,
                                    runs[static_cast<std::size_t>(*grade.FirstFailing)], &lines);
    return checked;
}

Lines Example(const std::string& lesson, const char* kind) {
    const std::string name = lesson.substr(0, lesson.size() - std::string(".challenge").size());
    return LineList::FromText(ReadProgramText(kFolder + "/examples/" + name + "." + kind + ".txt"))
        .Lines();
}

// A program line taken apart: its slot, its instruction's name and targets.
struct ProgramLine {
    int Slot = 0;
    Instruction Cut;
};
ProgramLine Parse(const std::string& line) {
    return ProgramLine{LineSlot(line), CutInstruction(line.substr(2))};
}
std::string Two(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return digits;
}
std::string Write(int slot, const std::string& name, std::optional<int> first = std::nullopt,
                  std::optional<int> second = std::nullopt) {
    std::string line = Two(slot) + name;
    if (first)
        line += "(" + Two(*first) + "," + Two(*second) + ")";
    return line;
}
std::string Write(const ProgramLine& line) {
    return Write(line.Slot, line.Cut.Name, line.Cut.First, line.Cut.Second);
}
bool IsJump(const ProgramLine& line) {
    return line.Cut.First.has_value();
}

// One mutant of a solution for each mistake that fits it, as a learner would make it.
std::map<std::string, Lines> Mutants(const Lines& solution) {
    std::vector<ProgramLine> lines;
    for (const std::string& line : solution)
        lines.push_back(Parse(line));
    const auto rewrite = [&lines](auto change) {
        std::vector<ProgramLine> copy = lines;
        if (!change(copy))
            return Lines{};
        Lines out;
        for (const ProgramLine& line : copy)
            out.push_back(Write(line));
        return out;
    };
    int last = 0;
    for (const ProgramLine& line : lines)
        last = std::max(last, line.Slot);
    std::map<std::string, Lines> mutants;
    const auto add = [&mutants](std::string_view code, Lines mutant) {
        if (!mutant.empty())
            mutants[std::string(code)] = std::move(mutant);
    };
    // Clean and the step after it swapped, the jumps to them with them.
    add(kMistakeCleanAfterStep, rewrite([](std::vector<ProgramLine>& p) {
            if (p.size() < 2 || p[0].Cut.Name != "Clean" || p[1].Slot != 1 ||
                (p[1].Cut.Name != "Go" && p[1].Cut.Name != "CanGo"))
                return false;
            std::swap(p[0].Cut, p[1].Cut);
            for (ProgramLine& line : p) {
                for (std::optional<std::int32_t>* target : {&line.Cut.First, &line.Cut.Second}) {
                    if (*target == 0)
                        **target = 1;
                    else if (*target == 1)
                        **target = 0;
                }
            }
            return true;
        }));
    // The look before a Go left out: the test jumps to the Go either way.
    add(kMistakeGoWithoutLooking, rewrite([](std::vector<ProgramLine>& p) {
            for (ProgramLine& line : p) {
                if (line.Cut.Name == "Can" && line.Cut.First != line.Cut.Second) {
                    line.Cut.Second = line.Cut.First;
                    return true;
                }
            }
            return false;
        }));
    // A jump to a filled slot one later.
    add(kMistakeJumpOneOff, rewrite([last](std::vector<ProgramLine>& p) {
            for (ProgramLine& line : p) {
                if (IsJump(line) && *line.Cut.First >= 0 && *line.Cut.First < last) {
                    ++*line.Cut.First;
                    return true;
                }
            }
            return false;
        }));
    // A stop replaced by a jump back to the test itself.
    add(kMistakeEndlessLoop, rewrite([](std::vector<ProgramLine>& p) {
            for (ProgramLine& line : p) {
                if (IsJump(line) && line.Cut.Second == -1) {
                    line.Cut.Second = line.Slot;
                    return true;
                }
            }
            return false;
        }));
    // Where the way is shut, a stop instead of going on.
    add(kMistakeStopsTooEarly, rewrite([](std::vector<ProgramLine>& p) {
            for (ProgramLine& line : p) {
                if (line.Cut.Name == "CanGo" && *line.Cut.Second >= 0) {
                    line.Cut.Second = -1;
                    return true;
                }
            }
            return false;
        }));
    // A turn the other way round.
    add(kMistakeWrongTurns, rewrite([](std::vector<ProgramLine>& p) {
            for (ProgramLine& line : p) {
                if (line.Cut.Name == "Left" || line.Cut.Name == "Right") {
                    line.Cut.Name = line.Cut.Name == "Left" ? "Right" : "Left";
                    return true;
                }
            }
            return false;
        }));
    // A coin flip where a look was meant.
    add(kMistakeRndAsFixed, rewrite([](std::vector<ProgramLine>& p) {
            for (ProgramLine& line : p) {
                if (line.Cut.Name == "Can") {
                    line.Cut.Name = "Rnd";
                    return true;
                }
            }
            return false;
        }));
    // A look where a look and a step were meant.
    add(kMistakeCanForCanGo, rewrite([](std::vector<ProgramLine>& p) {
            for (ProgramLine& line : p) {
                if (line.Cut.Name == "CanGo") {
                    line.Cut.Name = "Can";
                    return true;
                }
            }
            return false;
        }));
    // A jump to a slot past the program's end.
    add(kMistakeJumpToEmpty, rewrite([last](std::vector<ProgramLine>& p) {
            for (ProgramLine& line : p) {
                if (IsJump(line) && *line.Cut.First >= 0) {
                    line.Cut.First = last + 2;
                    return true;
                }
            }
            return false;
        }));
    // An empty line after the first.
    if (solution.size() >= 2) {
        Lines parted = solution;
        parted.insert(parted.begin() + 1, "");
        add(kMistakeLinesAfterEmpty, parted);
    }
    return mutants;
}

TEST(MistakeTest, MutantsOfEverySolutionAreNamedForTheirOwnMistake) {
    const Course course = LoadCourseFile(kFolder + "/first-steps.course");
    int failing = 0;
    int ownName = 0;
    std::ostringstream misses;
    for (const CourseLesson& lesson : course.Lessons) {
        for (const auto& [code, mutant] : Mutants(Example(lesson.ChallengeName, "solution"))) {
            const Checked checked = Check(lesson.Task, mutant);
            if (checked.Passed)
                continue;
            ++failing;
            if (checked.Named && checked.Named->Code == code) {
                ++ownName;
            } else {
                misses << lesson.ChallengeName << " " << code << " named "
                       << (checked.Named ? checked.Named->Code : "nothing") << ":";
                for (const std::string& line : mutant)
                    misses << " " << line;
                misses << "\n";
            }
        }
    }
    ASSERT_GT(failing, 40);
    EXPECT_GE(ownName * 10, failing * 9) << ownName << " of " << failing << "\n" << misses.str();
    std::printf("%d of %d failing mutants named for their own mistake\n%s", ownName, failing,
                misses.str().c_str());
}

// Correct programs pass their check, and no board of theirs gets a mistake named, whatever
// the rules would make of the run.
TEST(MistakeTest, CorrectProgramsWrittenApartAreNeverNamed) {
    const Course course = LoadCourseFile(kFolder + "/first-steps.course");
    std::ifstream file(ROBOTSIM_TEST_DATA "/correct_programs.txt");
    ASSERT_TRUE(file) << "correct_programs.txt";
    std::map<std::string, int> perLesson;
    int named = 0;
    int programs = 0;
    std::string line;
    std::string lesson;
    Lines program;
    while (std::getline(file, line)) {
        if (line.starts_with("#"))
            continue;
        if (line.starts_with("lesson ")) {
            lesson = line.substr(7);
            program.clear();
        } else if (line != "end") {
            program.push_back(line);
        } else {
            const CourseLesson* found = course.Lesson(lesson);
            ASSERT_NE(found, nullptr) << lesson;
            SCOPED_TRACE(lesson + ": " + program.front());
            ++programs;
            ++perLesson[lesson];
            EXPECT_TRUE(Check(found->Task, program).Passed);
            ProgramStore store;
            LoadProgram(store, LineList(program));
            for (const ChallengeRun& run : ChallengeRuns(found->Task)) {
                if (FindMistake(store, found->Task, run, &program)) {
                    ++named;
                    ADD_FAILURE() << "named on " << run.Label;
                    break;
                }
            }
        }
    }
    for (const CourseLesson& lesson : course.Lessons)
        EXPECT_GE(perLesson[lesson.ChallengeName], 3) << lesson.ChallengeName;
    EXPECT_LE(named * 100, programs);
}

// The block view shows every lesson's starter, solution and wrong example, and each typical
// mistake made in a solution, and gives back the same bytes, whatever the line ends; each line
// of a solution, written as the guide writes it, is a block of its instruction.
TEST(MistakeTest, EveryLessonsProgramsAndMistakesGiveBackTheirBytesAsBlocks) {
    const Course course = LoadCourseFile(kFolder + "/first-steps.course");
    int texts = 0;
    for (const CourseLesson& lesson : course.Lessons) {
        const Lines solution = Example(lesson.ChallengeName, "solution");
        std::vector<Lines> programs{solution, Example(lesson.ChallengeName, "wrong"),
                                    lesson.Starter};
        for (const auto& [code, mutant] : Mutants(solution))
            programs.push_back(mutant);
        for (const Lines& lines : programs) {
            for (const char* end : {"\n", "\r\n", "\r"}) {
                std::string text;
                for (const std::string& line : lines)
                    text += line + end;
                for (const std::string& variant : {text, text.substr(0, text.rfind(end))}) {
                    EXPECT_EQ(TextOfBlocks(BlocksOfText(variant)), variant) << lesson.ChallengeName;
                    ++texts;
                }
            }
        }
        for (const ProgramBlock& block : BlocksOfText(JoinedLines(solution)).Blocks)
            EXPECT_NE(block.Kind, nullptr) << lesson.ChallengeName << ": " << block.Line;
    }
    EXPECT_GT(texts, 300);
}

// The shipped examples of wrong programs, named as a teacher would name them.
TEST(MistakeTest, ShippedWrongExamplesAreNamed) {
    const Course course = LoadCourseFile(kFolder + "/first-steps.course");
    const std::map<std::string, std::string> expected = {
        {"1-walk-to-a-wall.challenge", "go-without-looking"},
        {"2-clean-a-corridor.challenge", "clean-after-step"},
        {"5-back-to-start.challenge", "stops-too-early"},
        {"around-a-corner.challenge", "stops-too-early"},
        {"turn-around.challenge", "wrong-turns"},
    };
    for (const auto& [name, code] : expected) {
        SCOPED_TRACE(name);
        const Checked checked = Check(course.Lesson(name)->Task, Example(name, "wrong"));
        EXPECT_FALSE(checked.Passed);
        ASSERT_TRUE(checked.Named);
        EXPECT_EQ(checked.Named->Code, code);
    }
    // The shipped course keys hints to these mistakes, in every language, and each such
    // lesson's wrong example opens its hint.
    int keyed = 0;
    for (const CourseLesson& lesson : course.Lessons) {
        SCOPED_TRACE(lesson.ChallengeName);
        for (const MistakeHint& hint : lesson.MistakeHints) {
            ++keyed;
            EXPECT_TRUE(IsMistakeCode(hint.Mistake));
            EXPECT_EQ(hint.Hint.Languages.size(), 8U);
            EXPECT_EQ(expected.at(lesson.ChallengeName), hint.Mistake);
        }
    }
    EXPECT_GE(keyed, 4);
}

TEST(MistakeTest, SaysTheBoardTheStepAndTheLine) {
    UseLanguage("en");
    const Course course = LoadCourseFile(kFolder + "/first-steps.course");
    const Challenge& corridor = course.Lesson("2-clean-a-corridor.challenge")->Task;
    const Lines wrong = Example("2-clean-a-corridor.challenge", "wrong");
    const Checked checked = Check(corridor, wrong);
    ASSERT_TRUE(checked.Named);
    EXPECT_EQ(MistakeText(*checked.Named, "boards/corridor-short.board"),
              "On board boards/corridor-short.board, at step 1, the robot stepped before "
              "cleaning, so the cell it started on stays white (line 00).");
    const Lines parted = {"00Clean", "", "01CanGo(00,-1)"};
    const Checked cut = Check(corridor, parted);
    ASSERT_TRUE(cut.Named);
    EXPECT_EQ(MistakeText(*cut.Named, "seed 7"),
              "On board seed 7, line 2 is empty, so the lines after it are never loaded.");
    UseLanguage("de");
    EXPECT_NE(MistakeText(*cut.Named, "seed 7").find("Spielfeld"), std::string::npos);
    UseLanguage("en");
}

}  // namespace
}  // namespace robotsim
