#include "runtime/bidi_isolates.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/translation.h"

namespace robotsim {
namespace {

// The marks written visibly: R the right-to-left mark, [ and ] an isolate's two ends.
std::string Visible(std::string text) {
    for (const auto& [mark, shown] :
         {std::pair<std::string, std::string>{"\u200F", "R"}, {"\u2066", "["}, {"\u2069", "]"}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), shown);
    }
    return text;
}

TEST(BidiIsolatesTest, LinesStartRightToLeftAndCodeAndPathsAreLeftToRightRuns) {
    const struct {
        const char* Name;
        const char* Text;
        const char* Shown;
    } cases[] = {
        {"a line that begins with an instruction", "Go ثم Clean.", "R[Go] ثم [Clean]."},
        {"a program line and a condition", "اكتب 01CanGo(00,02) هنا", "Rاكتب [01CanGo(00,02)] هنا"},
        {"a path in a message", "سُلِّم باسم /home/learner/lesson 1.hand-in: أعطه للمعلم.",
         "Rسُلِّم باسم [/home/learner/lesson 1.hand-in]: أعطه للمعلم."},
        {"words of code with spaces between", "اكتب Go Go Turn.", "Rاكتب [Go Go Turn]."},
        {"quotes and brackets of the sentence", "'go' ليس أمرًا (Go)", "R'[go]' ليس أمرًا ([Go])"},
        {"a path with the language's letters", "في /بيت/ملف", "Rفي [/بيت/ملف]"},
        {"a number alone stays as it is", "15 خطوة", "R15 خطوة"},
        {"each line on its own, an empty one left empty", "Go\n\nTurn ثم", "R[Go]\n\nR[Turn] ثم"},
        {"a line already marked is marked once", "\u200FGo", "R[Go]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Visible(IsolatedRightToLeft(c.Text)), c.Shown) << c.Name;
}

TEST(BidiIsolatesTest, OnlyRightToLeftLanguagesChangeTheText) {
    const std::string text = "Go /tmp/x";
    EXPECT_EQ(ShownInLanguageDirection(text), text);
    UseLanguage("ar");
    EXPECT_EQ(Visible(ShownInLanguageDirection(text)), "R[Go /tmp/x]");
    UseLanguage("en");
}

}  // namespace
}  // namespace robotsim
