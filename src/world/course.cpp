#include "world/course.h"

#include <algorithm>

#include "world/language_tag.h"

namespace robotsim {
namespace {

const std::string& TextIn(const std::map<std::string, std::string>& languages,
                          std::string_view language, const std::string& plain) {
    const std::string* found =
        WordsInLanguage(languages, language, [](const std::string& text) { return !text.empty(); });
    return found ? *found : plain;
}

}  // namespace

const std::string& CourseHint::TextIn(std::string_view language) const {
    // The namespace is spelled out because this member hides the free function of the same name.
    return robotsim::TextIn(Languages, language, Text);
}

const CourseHint* CourseLesson::HintFor(std::string_view mistake) const {
    for (const MistakeHint& keyed : MistakeHints) {
        if (!mistake.empty() && keyed.Mistake == mistake)
            return &keyed.Hint;
    }
    return nullptr;
}

int CourseLesson::HintsOpenAfter(int failures) const {
    // With hints at 1, 2 and 4, two failures give 2.
    return static_cast<int>(std::count_if(
        Hints.begin(), Hints.end(),
        [failures](const CourseHint& hint) { return hint.AfterFailures <= failures; }));
}

const std::string& Course::TitleIn(std::string_view language) const {
    return robotsim::TextIn(Titles, language, Title);
}

const CourseLesson* Course::Lesson(std::string_view challengeName) const {
    const auto found = std::find_if(
        Lessons.begin(), Lessons.end(),
        [&](const CourseLesson& lesson) { return lesson.ChallengeName == challengeName; });
    return found == Lessons.end() ? nullptr : &*found;
}

}  // namespace robotsim
