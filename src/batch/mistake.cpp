#include "batch/mistake.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "runtime/translation.h"

namespace robotsim {

namespace {

// "board 3", "board seed 17" or "board room.board", in the learner's language.
std::string BoardText(const std::string& label) {
    for (const auto& [english, pattern] :
         {std::pair{std::string_view("board "), Core::Tr("board %1")},
          std::pair{std::string_view("seed "), Core::Tr("board seed %1")}}) {
        const std::string_view number =
            std::string_view(label).substr(std::min(english.size(), label.size()));
        if (label.starts_with(english) && !number.empty() &&
            number.find_first_not_of("0123456789") == std::string_view::npos)
            return Fill(pattern, {number});
    }
    return Fill(Core::Tr("board %1"), {label});
}

}  // namespace

std::string MistakeTitle(std::string_view code) {
    static const std::pair<std::string_view, std::string_view> kTitles[] = {
        {kMistakeCleanAfterStep, "stepped before cleaning"},
        {kMistakeGoWithoutLooking, "stepped without looking"},
        {kMistakeJumpOneOff, "a jump one slot off"},
        {kMistakeEndlessLoop, "a loop that never ends"},
        {kMistakeStopsTooEarly, "stopped too early"},
        {kMistakeWrongTurns, "turned the wrong number of times"},
        {kMistakeRndAsFixed, "took Rnd as fixed"},
        {kMistakeCanForCanGo, "took Can for CanGo"},
        {kMistakeJumpToEmpty, "a jump to an empty slot"},
        {kMistakeLinesAfterEmpty, "lines after an empty line"},
    };
    for (const auto& [known, title] : kTitles) {
        if (known == code)
            return std::string(title);
    }
    return std::string(code);
}

std::string MistakeText(const Mistake& mistake, const std::string& boardLabel) {
    const std::string board = BoardText(boardLabel);
    std::string line;
    if (mistake.Slot) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(*mistake.Slot));
        line = digits;
    }
    if (mistake.Step == 0) {
        return line.empty() ? Fill(Core::Tr("On %1, %2."), {board, mistake.Words})
                            : Fill(Core::Tr("On %1, %2 (line %3)."), {board, mistake.Words, line});
    }
    const std::string step = std::to_string(mistake.Step);
    return line.empty() ? Fill(Core::Tr("On %1, at step %2, %3."), {board, step, mistake.Words})
                        : Fill(Core::Tr("On %1, at step %2, %3 (line %4)."),
                               {board, step, mistake.Words, line});
}

}  // namespace robotsim
