// Grading a course's hand-ins against grading the same programs as a class for each lesson
// alone: the hand-ins' grading adds sorting them by lesson, and nothing else should cost.
// The course is the shipped one of twelve lessons; each of 30 learners hands in the sample
// solution of every lesson, or for every third learner the wrong program. And the time to
// open the course, every lesson's challenge read and its boards drawn or generated.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/class_grading.h"
#include "batch/class_programs.h"
#include "batch/course_grading.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "world/challenge_file.h"
#include "world/course_file.h"

namespace robotsim {
namespace {

const std::string kChallenges = ROBOTSIM_CHALLENGES;
const std::string kCourse = kChallenges + "/first-steps.course";
constexpr int kLearners = 30;

int Cores() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

Course ShippedCourse() {
    return LoadCourseFile(kCourse);
}

std::vector<std::string> Example(const CourseLesson& lesson, int learner) {
    const std::string name = lesson.ChallengeName.substr(0, lesson.ChallengeName.rfind('.'));
    const std::string kind = learner % 3 == 2 ? ".wrong.txt" : ".solution.txt";
    return LineList::FromText(ReadProgramText(kChallenges + "/examples/" + name + kind)).Lines();
}

std::vector<HandIn> HandIns(const Course& course) {
    std::vector<HandIn> handIns;
    for (int learner = 0; learner < kLearners; ++learner) {
        HandIn handIn;
        handIn.File = "learner-" + std::to_string(learner) + ".hand-in";
        handIn.Progress = NewProgress(course);
        handIn.Progress.Learner = "Learner " + std::to_string(learner);
        for (std::size_t l = 0; l < course.Lessons.size(); ++l) {
            LessonProgress& lesson = handIn.Progress.Lessons[l];
            lesson.Tries = 1;
            lesson.Program = Example(course.Lessons[l], learner);
        }
        handIns.push_back(std::move(handIn));
    }
    return handIns;
}

void BM_CourseHandIns(benchmark::State& state) {
    const Course course = ShippedCourse();
    const std::vector<HandIn> handIns = HandIns(course);
    std::int64_t passed = 0;
    for (auto _ : state) {
        BatchStop stop;
        const CourseGrading grading = GradeHandIns(course, handIns, Cores(), stop);
        passed = 0;
        for (const LearnerGrades& learner : grading.Learners)
            passed += learner.LessonsPassed();
    }
    state.counters["lessons_passed"] = static_cast<double>(passed);
}
BENCHMARK(BM_CourseHandIns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CourseLessonsAlone(benchmark::State& state) {
    const Course course = ShippedCourse();
    std::vector<std::vector<ProgramText>> classes(course.Lessons.size());
    for (std::size_t l = 0; l < course.Lessons.size(); ++l) {
        for (int learner = 0; learner < kLearners; ++learner)
            classes[l].push_back(ProgramText{"Learner " + std::to_string(learner),
                                             Example(course.Lessons[l], learner)});
    }
    std::int64_t passed = 0;
    for (auto _ : state) {
        passed = 0;
        for (std::size_t l = 0; l < course.Lessons.size(); ++l) {
            const ClassPrograms programs = LoadClassProgramTexts(classes[l]);
            const std::vector<ChallengeRun> runs = ChallengeRuns(course.Lessons[l].Task);
            BatchStop stop;
            const ClassGrading grading = GradePrograms(
                course.Lessons[l].Task, runs, programs.Stores(), programs.Names(), Cores(), stop,
                [](const GradedBoard&) { return true; }, false);
            // As a class's report, each failing program's likely mistake named.
            std::vector<ProgramGrade> rows = programs.Table(grading, false);
            programs.NameMistakes(rows, course.Lessons[l].Task, runs, Cores());
            for (const ProgramGrade& row : rows)
                passed += row.Passed ? 1 : 0;
        }
    }
    // Every row of the CSV needs the same counters.
    state.counters["lessons_passed"] = static_cast<double>(passed);
}
BENCHMARK(BM_CourseLessonsAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CourseOpen(benchmark::State& state) {
    for (auto _ : state) {
        const Course course = ShippedCourse();
        std::size_t boards = 0;
        for (const CourseLesson& lesson : course.Lessons)
            boards += ChallengeRuns(lesson.Task).size();
        benchmark::DoNotOptimize(boards);
    }
    state.counters["lessons_passed"] = 0;
}
BENCHMARK(BM_CourseOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace robotsim
