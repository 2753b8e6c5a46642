#include "world/course_progress.h"

#include <algorithm>
#include <utility>

#include "runtime/errors.h"
#include "runtime/numbered_lines.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

std::int32_t OneMore(std::int32_t count) {
    return std::min(count + 1, kMaxProgressCount);
}

// Lessons is deduced as a const or a plain vector, and the returned pointer is const to match. It
// points into the vector, so adding a lesson can leave it dangling.
template <typename Lessons>
auto FindIn(Lessons& lessons, std::string_view lesson) -> decltype(&lessons.front()) {
    const auto found =
        std::find_if(lessons.begin(), lessons.end(),
                     [&](const LessonProgress& kept) { return kept.Lesson == lesson; });
    return found == lessons.end() ? nullptr : &*found;
}

// Two records of one learner's predictions hold one history seen at two times: the one with
// more predictions holds the later last one.
void MergePredictions(LessonProgress& ours, const LessonProgress& theirs) {
    const auto count = [](const LessonProgress& p) {
        return std::int64_t{p.PredictionsRight} + p.PredictionsWrong;
    };
    if (theirs.LastPrediction && (!ours.LastPrediction || count(theirs) > count(ours)))
        ours.LastPrediction = theirs.LastPrediction;
    ours.PredictionsRight = std::max(ours.PredictionsRight, theirs.PredictionsRight);
    ours.PredictionsWrong = std::max(ours.PredictionsWrong, theirs.PredictionsWrong);
}

}  // namespace

LessonState LessonProgress::State() const {
    if (Passed)
        return LessonState::Passed;
    return Tries > 0 ? LessonState::Tried : LessonState::NotTried;
}

const LessonProgress* CourseProgress::Find(std::string_view lesson) const {
    return FindIn(Lessons, lesson);
}

CourseProgress NewProgress(const Course& course) {
    CourseProgress progress;
    progress.Course = course.Title;
    progress.CourseHash = course.Hash;
    for (const CourseLesson& lesson : course.Lessons) {
        progress.Lessons.emplace_back();
        progress.Lessons.back().Lesson = lesson.ChallengeName;
        progress.Lessons.back().Hash = lesson.Hash;
    }
    return progress;
}

void MergeProgress(CourseProgress& into, const CourseProgress& from) {
    for (const LessonProgress& theirs : from.Lessons) {
        LessonProgress* ours = FindIn(into.Lessons, theirs.Lesson);
        if (ours == nullptr) {
            into.Lessons.push_back(theirs);
            continue;
        }
        // A passing program is newer than any that did not pass; between two of the same
        // kind, the record with more tries holds the later one.
        const bool theirProgram =
            theirs.Passed != ours->Passed ? theirs.Passed : theirs.Tries > ours->Tries;
        if (theirProgram) {
            ours->Program = theirs.Program;
            ours->Hash = theirs.Hash;
        }
        ours->Tries = std::max(ours->Tries, theirs.Tries);
        ours->Failures = std::max(ours->Failures, theirs.Failures);
        ours->HintsOpened = std::max(ours->HintsOpened, theirs.HintsOpened);
        ours->Passed = ours->Passed || theirs.Passed;
        MergePredictions(*ours, theirs);
        for (const std::string& code : theirs.MistakesFound) {
            if (std::find(ours->MistakesFound.begin(), ours->MistakesFound.end(), code) ==
                ours->MistakesFound.end())
                ours->MistakesFound.push_back(code);
        }
    }
}

// course_ is declared before progress_, so it is already filled when NewProgress reads it. Learner
// is copied here because MergeProgress leaves it alone.
CourseFollowing::CourseFollowing(Course course, const CourseProgress& progress)
    : course_(std::move(course)), progress_(NewProgress(course_)) {
    progress_.Learner = progress.Learner;
    MergeProgress(progress_, progress);
}

const LessonProgress& CourseFollowing::Of(std::size_t lesson) const {
    return progress_.Lessons.at(lesson);
}

LessonProgress& CourseFollowing::At(std::size_t lesson) {
    return progress_.Lessons.at(lesson);
}

bool CourseFollowing::IsOpen(std::size_t lesson) const {
    if (lesson >= course_.Lessons.size())
        return false;
    // The test for lesson 0 must stand before Of(lesson - 1), where 0 - 1 would wrap round and
    // make at() throw.
    return course_.Order == LessonOrder::AnyOrder || lesson == 0 || Of(lesson - 1).Passed ||
           Of(lesson).Tries > 0;
}

int CourseFollowing::HintsAvailable(std::size_t lesson) const {
    const CourseLesson& course = course_.Lessons.at(lesson);
    // Caps the hints opened earlier at what the course has now: 3 opened before count as 2 when
    // the course has 2.
    const auto hints = static_cast<std::int32_t>(course.Hints.size());
    // Hints opened before stay open, even where a newer version of the course asks for more
    // failures first.
    return std::max(course.HintsOpenAfter(Of(lesson).Failures),
                    std::min(Of(lesson).HintsOpened, hints));
}

const CourseHint* CourseFollowing::OpenHint(std::size_t lesson) {
    LessonProgress& progress = At(lesson);
    const std::vector<CourseHint>& hints = course_.Lessons.at(lesson).Hints;
    // Compares with >= because a record from a course with more hints can hold a higher count than
    // this lesson offers.
    if (progress.HintsOpened >= HintsAvailable(lesson))
        return nullptr;
    return &hints[static_cast<std::size_t>(progress.HintsOpened++)];
}

void CourseFollowing::RecordCheck(std::size_t lesson, std::vector<std::string> program,
                                  bool passed) {
    LessonProgress& progress = At(lesson);
    progress.Tries = OneMore(progress.Tries);
    if (!passed)
        progress.Failures = OneMore(progress.Failures);
    // At the most tries, a pass still leaves one try that passed, as a file must say.
    else if (progress.Failures >= progress.Tries)
        progress.Failures = progress.Tries - 1;
    if (passed || !progress.Passed) {
        progress.Program = std::move(program);
        progress.Hash = course_.Lessons.at(lesson).Hash;
    }
    progress.Passed = progress.Passed || passed;
    progress_.CourseHash = course_.Hash;
}

void CourseFollowing::RecordPrediction(std::size_t lesson, const JudgedPrediction& judged) {
    LessonProgress& progress = At(lesson);
    std::int32_t& count = judged.Right() ? progress.PredictionsRight : progress.PredictionsWrong;
    count = OneMore(count);
    progress.LastPrediction = judged;
    progress_.CourseHash = course_.Hash;
}

bool CourseFollowing::RecordMistake(std::size_t lesson, std::string_view code) {
    std::vector<std::string>& found = At(lesson).MistakesFound;
    if (std::find(found.begin(), found.end(), code) != found.end())
        return false;
    found.emplace_back(code);
    return true;
}

std::optional<std::size_t> CourseFollowing::NextLesson(std::size_t after) const {
    for (std::size_t next = after + 1; next < course_.Lessons.size(); ++next) {
        if (IsOpen(next) && !Of(next).Passed)
            return next;
    }
    return std::nullopt;
}

std::size_t CourseFollowing::FirstToDo() const {
    for (std::size_t lesson = 0; lesson < course_.Lessons.size(); ++lesson) {
        if (IsOpen(lesson) && !Of(lesson).Passed)
            return lesson;
    }
    return 0;
}

void CourseFollowing::Import(const CourseProgress& other) {
    if (other.Course != course_.Title) {
        throw RobotSimError(Fill(Core::Tr("this progress is of the course %1, not of %2"),
                                 {Quoted(other.Course), Quoted(course_.Title)}));
    }
    MergeProgress(progress_, other);
}

}  // namespace robotsim
