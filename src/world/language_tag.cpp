/*
 * Brings a locale's name and a tag written in a file to the same lower-case form with '-', so that
 * one can be looked up among keys made from the other.
 */
#include "world/language_tag.h"

#include <algorithm>
#include <cctype>

namespace robotsim {

std::string LanguageTag(std::string_view language) {
    language = language.substr(0, language.find_first_of(".@"));
    std::string tag;
    for (const char c : language)
        tag += c == '_' ? '-' : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return tag;
}

std::optional<std::string> BracketedLanguage(std::string_view tag) {
    // 17 is 16 characters and the closing bracket. The test for empty comes first, because back()
    // and front() need a character.
    const bool letters = !tag.empty() && tag.size() <= 17 && tag.back() == ']' &&
                         std::isalpha(static_cast<unsigned char>(tag.front())) &&
                         std::all_of(tag.begin(), tag.end() - 1, [](char c) {
                             return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
                         });
    if (!letters)
        return std::nullopt;
    std::string lower;
    for (const char c : tag.substr(0, tag.size() - 1))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace robotsim
