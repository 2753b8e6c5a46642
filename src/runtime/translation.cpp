#include "runtime/translation.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <string>

#include "runtime/built_in_catalogues.h"

namespace robotsim {

namespace {

// The catalogue in use, or none for English. Catalogues live as long as the program (a given
// one too, never freed), so a pointer read once stays good however often the language changes.
std::atomic<const BuiltInCatalogue*> current{nullptr};

// Texts a front end gave, with the table over them; the newest of a language comes first.
struct GivenCatalogue {
    std::vector<std::pair<std::string, std::string>> Texts;
    std::string English;
    std::string Translated;
    std::vector<CatalogueEntry> Entries;
    BuiltInCatalogue Catalogue;
};
std::mutex givenMutex;
std::list<GivenCatalogue> given;

const BuiltInCatalogue* BuiltInOf(std::string_view code) {
    for (const BuiltInCatalogue& catalogue : BuiltInCatalogues()) {
        if (catalogue.Code == code)
            return &catalogue;
    }
    return nullptr;
}

const BuiltInCatalogue* CatalogueOf(std::string_view code) {
    {
        const std::lock_guard lock(givenMutex);
        for (const GivenCatalogue& texts : given) {
            if (texts.Catalogue.Code == code)
                return &texts.Catalogue;
        }
    }
    return BuiltInOf(code);
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A text's translation in a catalogue, when it has one.
std::optional<std::string_view> TranslationIn(const BuiltInCatalogue& catalogue,
                                              std::string_view key) {
    const auto entries = catalogue.Entries;
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), key,
                         [&catalogue](const CatalogueEntry& entry, std::string_view k) {
                             return catalogue.EnglishOf(entry) < k;
                         });
    if (found == entries.end() || catalogue.EnglishOf(*found) != key)
        return std::nullopt;
    return catalogue.TranslationOf(*found);
}

// The catalogues keep a text's forms for counts one after another, this between them.
constexpr char kFormEnd = '\x1f';

}  // namespace
}  // namespace robotsim

std::string Core::Tr(const char* english) {
    using namespace robotsim;
    const BuiltInCatalogue* catalogue = current.load(std::memory_order_acquire);
    if (catalogue == nullptr)
        return english;
    return std::string(TranslationIn(*catalogue, english).value_or(english));
}

std::string Core::Tr(const char* english, const char* englishForOne, std::int64_t n) {
    return Tr(english, englishForOne, n, std::to_string(n));
}

std::string Core::Tr(const char* english, const char* englishForOne, std::int64_t n,
                     std::string_view shownCount) {
    using namespace robotsim;
    const BuiltInCatalogue* catalogue = current.load(std::memory_order_acquire);
    std::string_view pattern = n == 1 ? englishForOne : english;
    if (catalogue != nullptr) {
        if (const auto forms = TranslationIn(*catalogue, english)) {
            // The form for the count, or the last where the catalogue has fewer.
            std::size_t form = PluralForm(catalogue->Code, n);
            std::string_view rest = *forms;
            for (;;) {
                const std::size_t end = rest.find(kFormEnd);
                pattern = rest.substr(0, end);
                if (form == 0 || end == std::string_view::npos || end + 1 == rest.size())
                    break;
                rest.remove_prefix(end + 1);
                --form;
            }
        }
    }
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern.substr(at, 2) == "%n") {
            text += shownCount;
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

namespace robotsim {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                text += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::size_t PluralForm(std::string_view code, std::int64_t n) {
    const std::uint64_t abs =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const std::uint64_t ten = abs % 10;
    const std::uint64_t hundred = abs % 100;
    if (code == "fr")
        return abs < 2 ? 0 : 1;
    if (code == "pl") {
        if (abs == 1)
            return 0;
        return ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14) ? 1 : 2;
    }
    if (code == "uk") {
        if (ten == 1 && hundred != 11)
            return 0;
        return ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14) ? 1 : 2;
    }
    if (code == "ar") {
        if (abs <= 2)
            return static_cast<std::size_t>(abs);
        if (hundred >= 3 && hundred <= 10)
            return 3;
        return hundred >= 11 ? 4 : 5;
    }
    return abs == 1 ? 0 : 1;  // English, German, Spanish, Dutch, Portuguese
}

const std::vector<Language>& Languages() {
    static const std::vector<Language> languages = [] {
        //: Your language's own name, as the Language menu shows it: "Deutsch", "Français".
        static_cast<void>(Core::Tr("English"));  // listed for translators from here
        std::vector<Language> list{{"en", "English", false}};
        for (const BuiltInCatalogue& catalogue : BuiltInCatalogues())
            list.push_back({catalogue.Code, catalogue.NativeName, catalogue.RightToLeft});
        return list;
    }();
    return languages;
}

std::string_view LanguageOfLocale(std::string_view locale) {
    // "de_DE.UTF-8@euro" and "de-DE" both name the language "de": the letters before the first
    // separator, in lower case.
    std::string code;
    for (const char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        code += Lower(c);
    }
    if (const BuiltInCatalogue* catalogue = CatalogueOf(code))
        return catalogue->Code;
    return "en";
}

std::string_view LanguageOfEnvironment(const char* lcAll, const char* lcMessages,
                                       const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && *value != '\0')
            return LanguageOfLocale(value);
    }
    return "en";
}

void AddTexts(std::string_view code, std::vector<std::pair<std::string, std::string>> texts) {
    const BuiltInCatalogue* language = BuiltInOf(code);
    if (language == nullptr)
        return;
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                texts.end());
    const std::lock_guard lock(givenMutex);
    // The same texts again (a learner going back to a language) add nothing: a given table
    // is never freed, as a thread may still read it.
    for (const GivenCatalogue& earlier : given) {
        if (earlier.Catalogue.Code == language->Code) {
            if (earlier.Texts == texts)
                return;
            break;
        }
    }
    GivenCatalogue& added = given.emplace_front();
    added.Texts = std::move(texts);
    for (const auto& [english, translated] : added.Texts) {
        added.Entries.push_back({static_cast<std::uint32_t>(added.English.size()),
                                 static_cast<std::uint32_t>(english.size()),
                                 static_cast<std::uint32_t>(added.Translated.size()),
                                 static_cast<std::uint32_t>(translated.size())});
        added.English += english;
        added.Translated += translated;
    }
    added.Catalogue = {language->Code, language->NativeName, language->RightToLeft,
                       added.Entries,  added.English.data(), added.Translated.data()};
}

void UseLanguage(std::string_view code) {
    current.store(CatalogueOf(code), std::memory_order_release);
}

std::string_view CurrentLanguage() {
    const BuiltInCatalogue* catalogue = current.load(std::memory_order_acquire);
    return catalogue != nullptr ? catalogue->Code : "en";
}

}  // namespace robotsim
