#include "world/challenge.h"

namespace robotsim {
namespace {

// A locale's name as a language tag: "de_DE.UTF-8" and "de-DE" both become "de-de".
std::string LanguageTag(std::string_view language) {
    language = language.substr(0, language.find_first_of(".@"));
    std::string tag;
    for (const char c : language)
        tag += c == '_' ? '-' : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return tag;
}

}  // namespace

const ChallengeWords* Challenge::WordsIn(std::string_view language, bool title) const {
    const std::string tag = LanguageTag(language);
    for (const std::string& key : {tag, tag.substr(0, tag.find('-'))}) {
        const auto found = Languages.find(key);
        if (found != Languages.end() &&
            !(title ? found->second.Title.empty() : found->second.Task.empty()))
            return &found->second;
    }
    return nullptr;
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
