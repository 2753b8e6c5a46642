#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The texts a learner reads come out of the core in the language a front end chose. The key of
// a text is its English wording (English is the source and the default), so a text and its
// translations cannot drift apart; the translations are made from translations/*.ts when the
// program is built. Qt's lupdate finds every Core::Tr in the sources and lists it there; the
// struct stands outside the namespace so that lupdate names its context "Core" wherever it is
// called.
struct Core {
    // The text in the chosen language, or the English one where the language has none.
    static std::string Tr(const char* english);
    // A text about a count n, in the form the language gives that count (Arabic has six, Polish
    // three, German two), its %n the count. The English has two: for one, the second argument
    // (which lupdate lists as the text's comment), and for any other count, the first.
    static std::string Tr(const char* english, const char* englishForOne, std::int64_t n);
    // The same with %n written as shownCount: the count as the sentence writes its numbers
    // ("1,036"), the form still chosen for n.
    static std::string Tr(const char* english, const char* englishForOne, std::int64_t n,
                          std::string_view shownCount);
};

namespace robotsim {

// A text's %1, %2, ... (up to %9) filled with the values in their order, in one pass, so that a
// value that itself holds "%2" stays as it is. A placeholder without a value stays too.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Which of a language's forms of a text about a count is said for the count n, in the order
// of Qt's numerus forms for the language (for Arabic: zero, one, two, a few, many, other).
std::size_t PluralForm(std::string_view code, std::int64_t n);

// One language the program speaks.
struct Language {
    std::string_view Code;        // "de", as in the locale's name and the file's
    std::string_view NativeName;  // "Deutsch", as its readers write it
    bool RightToLeft = false;
};

// English first, then the languages built in, in the order of their codes.
const std::vector<Language>& Languages();

// The language of a locale's name ("de_DE.UTF-8", "pt-BR", "fr"), when one is built in; English
// for "C", "POSIX", an empty name and every other language.
std::string_view LanguageOfLocale(std::string_view locale);

// The language of the messages by the environment's rules: LC_ALL, then LC_MESSAGES, then LANG,
// the first that is set and not empty. The values are given, so that callers read the
// environment once and tests give their own.
std::string_view LanguageOfEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

// Chooses the language the core's texts come out in, for the whole program: a front end sets it
// once at start and again when the learner chooses another. A code that is not built in chooses
// English. Safe to call while other threads make texts; they see the old or the new language.
void UseLanguage(std::string_view code);
std::string_view CurrentLanguage();

// Texts of a language given by a front end that carries them itself (the page fetches its one
// language's table, rather than carrying every language's in its core), as English and
// translation: for that language they replace the built-in ones from the next UseLanguage on.
// Texts for a language that is not built in are ignored.
void AddTexts(std::string_view code, std::vector<std::pair<std::string, std::string>> texts);

}  // namespace robotsim
