#include "runtime/translation.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/errors.h"
#include "runtime/int_conversion.h"

namespace robotsim {
namespace {

// Chooses a language for one test and goes back to English after it, whatever happens.
class LanguageScope {
  public:
    explicit LanguageScope(std::string_view code) { UseLanguage(code); }
    // This sets English, not the language that was in use before, so an inner scope would also end
    // the outer one's choice.
    ~LanguageScope() { UseLanguage("en"); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

TEST(FillTest, PutsEachValueInItsPlaceInOnePass) {
    const struct {
        const char* Pattern;
        std::initializer_list<std::string_view> Values;
        const char* Expected;
    } cases[] = {
        {"Step %1, slot %2", {"4", "07"}, "Step 4, slot 07"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"%1 holds %2", {"%2", "y"}, "%2 holds y"},  // a value is never read again
        {"%1 and %2", {"only"}, "only and %2"},      // a placeholder without a value stays
        {"100% sure, %", {}, "100% sure, %"},
    };
    // One pass matters for "%1 holds %2" with "%2" and "y": filling %1 first and then scanning the
    // result again would give "y holds y".
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.Pattern, c.Values), c.Expected) << c.Pattern;
}

// The page's core carries no texts of its own: the page gives it its language's table.
TEST(LanguageTest, GivenTextsTakeThePlaceOfTheBuiltInOnesOfTheirLanguage) {
    AddTexts("nl", {{"Step %1", "Stapje %1"}, {"Game Over!", "Afgelopen!"}});
    // Giving texts for an unknown code does not make it a language: choosing "xx" below still
    // leaves English in use.
    AddTexts("xx", {{"Game Over!", "no language of ours"}});
    {
        const LanguageScope dutch("nl");
        EXPECT_EQ(CurrentLanguage(), "nl");
        EXPECT_EQ(Core::Tr("Game Over!"), "Afgelopen!");
        EXPECT_EQ(Fill(Core::Tr("Step %1"), {"3"}), "Stapje 3");
        // A text the given table lacks is English, as in a language with no translation.
        EXPECT_EQ(Core::Tr("Cannot open file %1"), "Cannot open file %1");
    }
    const LanguageScope unknown("xx");
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Core::Tr("Game Over!"), "Game Over!");
}

TEST(LanguageTest, ALocaleNamesItsLanguageWhenOneIsBuiltIn) {
    // Only the part before the first separator counts, in either case: "pt_BR.utf8@x" gives "pt"
    // and "FR_fr" gives "fr". Whatever names no built-in language, such as "sv_SE" or "C", gives
    // English.
    const struct {
        const char* Locale;
        const char* Code;
    } cases[] = {
        {"de_DE.UTF-8", "de"}, {"de-AT", "de"}, {"FR_fr", "fr"}, {"pt_BR.utf8@x", "pt"},
        {"ar", "ar"},          {"C", "en"},     {"POSIX", "en"}, {"", "en"},
        {"en_GB", "en"},       {"sv_SE", "en"}, {"d", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.Locale), c.Code) << c.Locale;
}

TEST(LanguageTest, TheEnvironmentIsReadAsPosixReadsIt) {
    // The first argument that is neither null nor empty decides alone. "C" is such a value, so it
    // gives English and "de_DE" after it is not tried.
    EXPECT_EQ(LanguageOfEnvironment("fr_FR", "de_DE", "uk_UA"), "fr");
    EXPECT_EQ(LanguageOfEnvironment("", "de_DE", "uk_UA"), "de");
    EXPECT_EQ(LanguageOfEnvironment(nullptr, nullptr, "uk_UA.UTF-8"), "uk");
    EXPECT_EQ(LanguageOfEnvironment(nullptr, nullptr, nullptr), "en");
    EXPECT_EQ(LanguageOfEnvironment("C", "de_DE", nullptr), "en");  // LC_ALL=C wins
}

TEST(LanguageTest, EveryLanguageHasItsOwnNameAndArabicIsWrittenRightToLeft) {
    ASSERT_GE(Languages().size(), 9U);
    EXPECT_EQ(Languages().front().Code, "en");
    for (const Language& language : Languages()) {
        EXPECT_FALSE(language.NativeName.empty()) << language.Code;
        // Comparing the two truth values checks both ways: Arabic must have the flag set, and
        // every other language must have it clear.
        EXPECT_EQ(language.RightToLeft, language.Code == "ar") << language.Code;
        if (language.Code != "en") {
            EXPECT_NE(language.NativeName, "English") << language.Code;
        }
    }
}

TEST(LanguageTest, TheCoreSpeaksTheChosenLanguageAndFallsBackToEnglish) {
    {
        const LanguageScope german("de");
        EXPECT_EQ(CurrentLanguage(), "de");
        EXPECT_EQ(Core::Tr("Game Over!"), "Spiel vorbei!");
        // The message is built in the language in use at the call, so the same text gives English
        // again once the scope has ended.
        EXPECT_EQ(ConversionErrorMessage("x1"), "'x1' ist keine gültige ganze Zahl");
        EXPECT_EQ(Core::Tr("a text nobody translated"), "a text nobody translated");
    }
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Core::Tr("Game Over!"), "Game Over!");
    EXPECT_EQ(ConversionErrorMessage("x1"), "'x1' is not a valid integer value");
    const LanguageScope unknown("xx");
    EXPECT_EQ(CurrentLanguage(), "en");
}

// Each language's form for a count, in Qt's order of its numerus forms.
TEST(LanguageTest, ACountTakesItsLanguagesForm) {
    const struct {
        const char* Code;
        std::int64_t N;
        std::size_t Form;
    } cases[] = {
        {"en", 1, 0},  {"en", 0, 1},  {"de", 2, 1},   {"fr", 0, 0},   {"fr", 1, 0},
        {"fr", 2, 1},  {"pl", 1, 0},  {"pl", 3, 1},   {"pl", 5, 2},   {"pl", 12, 2},
        {"pl", 22, 1}, {"pl", 21, 2}, {"uk", 21, 0},  {"uk", 11, 2},  {"uk", 24, 1},
        {"ar", 0, 0},  {"ar", 1, 1},  {"ar", 2, 2},   {"ar", 3, 3},   {"ar", 10, 3},
        {"ar", 11, 4}, {"ar", 99, 4}, {"ar", 100, 5}, {"ar", 102, 5}, {"ar", 103, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PluralForm(c.Code, c.N), c.Form) << c.Code << " " << c.N;
}

TEST(LanguageTest, ATextAboutACountSaysTheFormForIt) {
    const char* passed = "Passed: the program passed all %n boards.";
    const char* passedOne = "Passed: the program passed the %n board.";
    EXPECT_EQ(Core::Tr(passed, passedOne, 1), "Passed: the program passed the 1 board.");
    EXPECT_EQ(Core::Tr(passed, passedOne, 4), "Passed: the program passed all 4 boards.");
    {
        const LanguageScope polish("pl");
        EXPECT_EQ(Core::Tr(passed, passedOne, 3),
                  "Zaliczone: program zaliczył wszystkie 3 plansze.");
        EXPECT_EQ(Core::Tr(passed, passedOne, 5),
                  "Zaliczone: program zaliczył wszystkie 5 plansz.");
    }
    const LanguageScope arabic("ar");
    EXPECT_EQ(Core::Tr(passed, passedOne, 2), "نجح: نجح البرنامج في اللوحتين كلتيهما.");
    EXPECT_EQ(Core::Tr(passed, passedOne, 11), "نجح: نجح البرنامج في كل اللوحات (11 لوحة).");
    // A text the language lacks is the English, in its form for the count.
    EXPECT_EQ(Core::Tr("%n things", "%n thing", 1), "1 thing");
}

// The course's and the grading's counts, in the languages with more than two forms, at a count of
// each form.
TEST(LanguageTest, TheCoursesCountsTakeTheirLanguagesForms) {
    const char* tried = "tried %n times";
    const char* triedOnce = "tried once";
    const char* hint = "The next hint opens after %n more failed checks.";
    const char* hintOne = "The next hint opens after one more failed check.";
    const char* steps = "%n steps";
    const char* stepsOne = "%n step";
    const char* left = "%n reachable cells left";
    const char* leftOne = "%n reachable cell left";
    const char* cancelled = "cancelled after %n boards";
    const char* cancelledOne = "cancelled after %n board";
    const char* summary = "%n boards: %1% cleaned (%2)";
    const char* summaryOne = "%n board: %1% cleaned (%2)";
    const char* walls = "%1 x %2 with %n walls";
    const char* wallsOne = "%1 x %2 with %n wall";
    const char* shrunk = "shrunk %1 from %2 to %3 in %n runs: %4 (%5)";
    const char* shrunkOne = "shrunk %1 from %2 to %3 in %n run: %4 (%5)";
    const struct {
        const char* Code;
        const char* English;
        const char* EnglishForOne;
        std::int64_t N;
        const char* Shown;
    } cases[] = {
        {"en", tried, triedOnce, 1, "tried once"},
        {"en", tried, triedOnce, 2, "tried 2 times"},
        {"en", hint, hintOne, 1, "The next hint opens after one more failed check."},
        {"en", hint, hintOne, 3, "The next hint opens after 3 more failed checks."},
        {"pl", tried, triedOnce, 1, "próbowana raz"},
        {"pl", tried, triedOnce, 5, "próbowana 5 razy"},
        {"pl", hint, hintOne, 1,
         "Następna podpowiedź otworzy się po jeszcze jednym nieudanym sprawdzeniu."},
        {"pl", hint, hintOne, 22,
         "Następna podpowiedź otworzy się po jeszcze 22 nieudanych sprawdzeniach."},
        {"uk", tried, triedOnce, 21, "21 спроба"},
        {"uk", tried, triedOnce, 3, "3 спроби"},
        {"uk", tried, triedOnce, 11, "11 спроб"},
        {"ar", tried, triedOnce, 1, "جُرِّبت مرة واحدة"},
        {"ar", tried, triedOnce, 2, "جُرِّبت مرتين"},
        {"ar", tried, triedOnce, 4, "جُرِّبت 4 مرات"},
        {"ar", tried, triedOnce, 15, "جُرِّبت 15 مرة"},
        {"ar", hint, hintOne, 2, "يُفتح التلميح التالي بعد فحصين فاشلين آخرين."},
        {"ar", hint, hintOne, 11, "يُفتح التلميح التالي بعد 11 فحصًا فاشلًا آخر."},
        {"en", steps, stepsOne, 1, "1 step"},
        {"pl", steps, stepsOne, 4, "4 kroki"},
        {"pl", steps, stepsOne, 25, "25 kroków"},
        {"uk", left, leftOne, 1, "лишилася 1 досяжна клітинка"},
        {"uk", left, leftOne, 7, "лишилося 7 досяжних клітинок"},
        {"ar", steps, stepsOne, 2, "خطوتان"},
        {"ar", left, leftOne, 0, "لم تبقَ خلية يمكن بلوغها"},
        {"en", cancelled, cancelledOne, 1, "cancelled after 1 board"},
        {"pl", cancelled, cancelledOne, 3, "przerwane po 3 planszach"},
        {"uk", cancelled, cancelledOne, 21, "скасовано після 21 поля"},
        {"ar", cancelled, cancelledOne, 2, "أُلغي بعد لوحتين"},
        {"ar", cancelled, cancelledOne, 7, "أُلغي بعد 7 لوحات"},
        {"en", summary, summaryOne, 1, "1 board: %1% cleaned (%2)"},
        {"pl", summary, summaryOne, 12, "12 plansz: posprzątane %1% (%2)"},
        {"ar", summary, summaryOne, 1, "لوحة واحدة: النظيفة %1% (%2)"},
        {"en", walls, wallsOne, 1, "%1 x %2 with 1 wall"},
        {"uk", walls, wallsOne, 21, "%1 x %2 з 21 стіною"},
        {"ar", walls, wallsOne, 0, "%1 x %2 بلا جدران"},
        {"en", shrunk, shrunkOne, 1, "shrunk %1 from %2 to %3 in 1 run: %4 (%5)"},
        {"pl", shrunk, shrunkOne, 3, "zmniejszono %1 z %2 do %3 w 3 uruchomieniach: %4 (%5)"},
    };
    for (const auto& c : cases) {
        const LanguageScope language(c.Code);
        EXPECT_EQ(Core::Tr(c.English, c.EnglishForOne, c.N), c.Shown) << c.Code << " " << c.N;
    }
    // The count picks the form; the other values fill in after it.
    const char* imported = "Imported the progress from %1: %2 of %n lessons passed.";
    EXPECT_EQ(Fill(Core::Tr(imported, imported, 1), {"a.txt", "0"}),
              "Imported the progress from a.txt: 0 of 1 lessons passed.");
    const LanguageScope ukrainian("uk");
    EXPECT_EQ(Fill(Core::Tr(imported, imported, 1), {"a.txt", "1"}),
              "Поступ імпортовано з a.txt: пройдено 1 з 1 уроку.");
    EXPECT_EQ(Fill(Core::Tr(imported, imported, 6), {"a.txt", "2"}),
              "Поступ імпортовано з a.txt: пройдено 2 з 6 уроків.");
}

}  // namespace
}  // namespace robotsim
