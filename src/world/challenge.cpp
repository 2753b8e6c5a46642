/*
 * Finds a challenge's title or task in a language, with the plain text to fall back on.
 */
#include "world/challenge.h"

#include "world/language_tag.h"

namespace robotsim {

const ChallengeWords* Challenge::WordsIn(std::string_view language, bool title) const {
    // An entry counts only if the part asked for is filled in, so a translated title alone never
    // yields an empty task.
    return WordsInLanguage(Languages, language, [title](const ChallengeWords& words) {
        return title ? !words.Title.empty() : !words.Task.empty();
    });
}

const std::string& Challenge::TitleIn(std::string_view language) const {
    const ChallengeWords* words = WordsIn(language, true);
    return words ? words->Title : Title;
}

const std::vector<std::string>& Challenge::TaskIn(std::string_view language) const {
    const ChallengeWords* words = WordsIn(language, false);
    return words ? words->Task : Task;
}

}  // namespace robotsim
