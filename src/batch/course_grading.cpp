#include "batch/course_grading.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "runtime/errors.h"
#include "runtime/file_bytes.h"
#include "runtime/numbered_lines.h"
#include "runtime/translation.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

// For a hand-in of an earlier version: the lessons of its work that have changed since, by
// their versions; where it gives none (a file written before they were kept), that any may have.
void NoteChangedLessons(const Course& course, HandIn& handIn) {
    std::vector<std::string> changed;
    bool unknown = false;
    for (const CourseLesson& lesson : course.Lessons) {
        const LessonProgress* said = handIn.Progress.Find(lesson.ChallengeName);
        // A lesson not tried holds nothing of the learner's that a change could touch.
        if (said == nullptr || (said->Tries == 0 && !HandsInAProgram(*said)))
            continue;
        if (said->Hash.empty())
            unknown = true;
        else if (said->Hash != lesson.Hash)
            changed.push_back(Quoted(lesson.ChallengeName));
    }
    if (unknown) {
        handIn.Notes.push_back(
            Core::Tr("handed in for an earlier version of the course: graded on today's "
                     "lessons, which may have changed since"));
    }
    if (changed.size() == 1) {
        handIn.Notes.push_back(
            Fill(Core::Tr("handed in for an earlier version; lesson %1 has changed since"),
                 {changed.front()}));
    } else if (!changed.empty()) {
        std::string list;
        for (const std::string& name : changed)
            list += (list.empty() ? "" : ", ") + name;
        handIn.Notes.push_back(Fill(
            Core::Tr("handed in for an earlier version; lessons %1 have changed since"), {list}));
    }
}

// Whether a hand-in that could be read is for this course, and what the teacher should know of
// it: a hand-in for an earlier version is graded by its lessons' names.
void SortOut(const Course& course, HandIn& handIn) {
    if (!handIn.Progress.Learner) {
        handIn.Status = HandInStatus::NotAHandIn;
        handIn.Problem = Core::Tr("a progress file, not a hand-in: it names no learner");
        return;
    }
    if (handIn.Progress.Course != course.Title) {
        handIn.Status = HandInStatus::OtherCourse;
        handIn.Problem = Fill(Core::Tr("a hand-in for the course %1, not for this one"),
                              {Quoted(handIn.Progress.Course)});
        return;
    }
    if (handIn.Progress.CourseHash != course.Hash)
        NoteChangedLessons(course, handIn);
    std::string unknown;
    for (const LessonProgress& lesson : handIn.Progress.Lessons) {
        if (course.Lesson(lesson.Lesson) == nullptr)
            unknown += (unknown.empty() ? "" : ", ") + Quoted(lesson.Lesson);
    }
    if (!unknown.empty()) {
        handIn.Notes.push_back(
            Fill(Core::Tr("not graded, as the course has no such lesson: %1"), {unknown}));
    }
}

// A lesson as a hand-in gives it, before its program is graded.
LessonResult ResultToGrade(const HandIn& handIn, const CourseLesson& lesson) {
    const LessonProgress* said = handIn.Progress.Find(lesson.ChallengeName);
    LessonResult result;
    // The counts alone: the program is graded from the hand-in, and a class's grades stay
    // small.
    result.Said.Lesson = lesson.ChallengeName;
    if (said) {
        result.Said.Tries = said->Tries;
        result.Said.Failures = said->Failures;
        result.Said.HintsOpened = said->HintsOpened;
        result.Said.Passed = said->Passed;
        result.Said.Hash = said->Hash;
        result.Said.PredictionsRight = said->PredictionsRight;
        result.Said.PredictionsWrong = said->PredictionsWrong;
    }
    for (const CountMisfit& misfit : handIn.Misfits) {
        if (misfit.Lesson == lesson.ChallengeName)
            result.Misfit =
                Fill(Core::Tr("%1, so what it says of the lesson is not taken"), {misfit.Reason});
    }
    return result;
}

}  // namespace

bool HandsInAProgram(const LessonProgress& lesson) {
    return std::any_of(lesson.Program.begin(), lesson.Program.end(), [](const std::string& line) {
        return line.find_first_not_of(" \t") != std::string::npos;
    });
}

std::vector<std::int64_t> LessonBoards(const Course& course) {
    std::vector<std::int64_t> boards;
    for (const CourseLesson& lesson : course.Lessons)
        boards.push_back(static_cast<std::int64_t>(ChallengeRuns(lesson.Task).size()));
    return boards;
}

std::int64_t BoardsToGrade(const Course& course, const std::vector<std::int64_t>& lessonBoards,
                           const HandIn& handIn) {
    if (handIn.Status != HandInStatus::Graded)
        return 0;
    std::int64_t boards = 0;
    for (std::size_t l = 0; l < course.Lessons.size() && l < lessonBoards.size(); ++l) {
        const LessonProgress* said = handIn.Progress.Find(course.Lessons[l].ChallengeName);
        boards += said && HandsInAProgram(*said) ? lessonBoards[l] : 0;
    }
    return boards;
}

std::string HandIn::Learner() const {
    if (Progress.Learner)
        return *Progress.Learner;
    return std::filesystem::path(File).filename().string();
}

HandIn UnreadableHandIn(const std::string& file, const std::string& problem) {
    HandIn handIn;
    handIn.File = file;
    handIn.Status = HandInStatus::Unreadable;
    handIn.Problem = problem;
    return handIn;
}

HandIn ReadHandIn(const Course& course, const std::string& file) {
    std::string text;
    try {
        text = ReadFileBytes(file, kProgressFileCapacity);
    } catch (const RobotSimError& error) {
        return UnreadableHandIn(file, error.what());
    }
    HandIn handIn = HandInOfText(course, file, text);
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    if (!error)
        handIn.Written = written;
    return handIn;
}

HandIn HandInOfText(const Course& course, const std::string& file, std::string_view text) {
    HandIn handIn;
    handIn.File = file;
    try {
        handIn.Progress = ReadProgressText(text, &handIn.Misfits);
    } catch (const RobotSimError& error) {
        return UnreadableHandIn(file, error.what());
    }
    SortOut(course, handIn);
    return handIn;
}

std::int64_t LearnerGrades::LessonsPassed() const {
    return std::count_if(Lessons.begin(), Lessons.end(), [](const LessonResult& lesson) {
        return lesson.Grade && lesson.Grade->Passed;
    });
}

std::int64_t CourseGrading::PassedEveryLesson(std::size_t lessons) const {
    return std::count_if(Learners.begin(), Learners.end(), [lessons](const LearnerGrades& learner) {
        return learner.Status == HandInStatus::Graded &&
               learner.LessonsPassed() == static_cast<std::int64_t>(lessons);
    });
}

CourseGrading GradeHandIns(const Course& course, const std::vector<HandIn>& handIns, int threads,
                           BatchStop& stop, const CourseGradingHooks& hooks) {
    CourseGrading grading;
    for (const HandIn& handIn : handIns) {
        LearnerGrades learner{handIn.Learner(), handIn.File,  handIn.Status,
                              handIn.Problem,   handIn.Notes, {}};
        if (handIn.Status == HandInStatus::Graded) {
            for (const CourseLesson& lesson : course.Lessons)
                learner.Lessons.push_back(ResultToGrade(handIn, lesson));
        }
        grading.Learners.push_back(std::move(learner));
    }
    for (std::size_t l = 0; l < course.Lessons.size() && !stop.Requested(); ++l) {
        std::vector<ProgramText> texts;
        std::vector<std::size_t> learnerOfRow;
        for (std::size_t h = 0; h < handIns.size(); ++h) {
            const LessonProgress* said = handIns[h].Progress.Find(course.Lessons[l].ChallengeName);
            if (handIns[h].Status != HandInStatus::Graded || !said || !HandsInAProgram(*said))
                continue;
            texts.push_back(ProgramText{grading.Learners[h].Learner, said->Program});
            learnerOfRow.push_back(h);
        }
        if (texts.empty())
            continue;
        const CourseLesson& lesson = course.Lessons[l];
        const ClassPrograms programs = LoadClassProgramTexts(texts);
        const std::vector<ChallengeRun> runs = ChallengeRuns(lesson.Task);
        const LessonClass lessonClass{lesson, runs, programs, learnerOfRow};
        if (hooks.BeginLesson)
            hooks.BeginLesson(l, lessonClass);
        const ClassGrading graded = GradePrograms(
            lesson.Task, runs, programs.Stores(), programs.Names(), threads, stop,
            [&](const GradedBoard& board) { return !hooks.OnBoard || hooks.OnBoard(l, board); },
            hooks.KeepTally);
        const bool cancelled = graded.Cancelled();
        std::vector<ProgramGrade> rows = programs.Table(graded, cancelled);
        if (!cancelled)
            programs.NameMistakes(rows, lesson.Task, runs, threads);
        for (std::size_t row = 0; row < rows.size(); ++row)
            grading.Learners[learnerOfRow[row]].Lessons[l].Grade = rows[row];
        if (hooks.EndLesson)
            hooks.EndLesson(l, lessonClass, rows, cancelled);
        if (cancelled) {
            grading.Cancelled = true;
            break;
        }
    }
    grading.Cancelled = grading.Cancelled || stop.Requested();
    return grading;
}

}  // namespace robotsim
