#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace robotsim {

// A locale's name as a language tag: "de_DE.UTF-8" and "de-DE" both become "de-de".
std::string LanguageTag(std::string_view language);

// The tag of a setting's language as a file writes it, "de]" of "title[de]" or "pt-BR]" of
// "task[pt-BR]", in lower case: letters, digits and "-", at most 16 of them and a letter first,
// then the closing bracket. Nothing for any other text.
std::optional<std::string> BracketedLanguage(std::string_view tag);

// The entry for a learner whose language is the tag (a locale's name as "de_DE" or "pt-BR",
// any capitals): the tag's own, else its language's alone ("pt"), each only when `given`
// holds for it; nothing when neither is.
template <typename Words, typename Given>
const Words* WordsInLanguage(const std::map<std::string, Words>& languages,
                             std::string_view language, Given given) {
    const std::string tag = LanguageTag(language);
    for (const std::string& key : {tag, tag.substr(0, tag.find('-'))}) {
        const auto found = languages.find(key);
        if (found != languages.end() && given(found->second))
            return &found->second;
    }
    return nullptr;
}

}  // namespace robotsim
