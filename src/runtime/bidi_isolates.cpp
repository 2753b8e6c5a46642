#include "runtime/bidi_isolates.h"

#include <algorithm>
#include <vector>

#include "runtime/translation.h"

namespace robotsim {
namespace {

constexpr std::string_view kRightToLeftMark = "\u200F";
constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kPopIsolate = "\u2069";

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Signs that belong to the sentence around a run rather than to the run.
bool IsSentenceSign(char c) {
    return std::string_view(".,;:!?\"'").find(c) != std::string_view::npos;
}

// Where a word's run of code lies once the sentence's signs around it are left out.
struct Run {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// The run of code or path in a word, or an empty run when the word is the language's own.
Run CodeIn(std::string_view word) {
    const bool path = word.find('/') != std::string_view::npos;
    const bool ascii =
        std::all_of(word.begin(), word.end(), [](char c) { return (c & 0x80) == 0; });
    if (!path && !(ascii && std::any_of(word.begin(), word.end(), IsAsciiLetter)))
        return {};
    Run run{0, word.size()};
    while (run.Begin < run.End && (IsSentenceSign(word[run.Begin]) || word[run.Begin] == '('))
        ++run.Begin;
    while (run.End > run.Begin && IsSentenceSign(word[run.End - 1]))
        --run.End;
    // A closing bracket is the run's when the run opens it: "CanGo(00,02)" but "(Go)".
    const std::string_view inside = word.substr(run.Begin, run.End - run.Begin);
    if (std::count(inside.begin(), inside.end(), ')') >
        std::count(inside.begin(), inside.end(), '('))
        --run.End;
    return run;
}

std::string IsolatedLine(std::string_view line) {
    if (line.starts_with(kRightToLeftMark))
        line.remove_prefix(kRightToLeftMark.size());
    // The words' runs, as places in the line.
    std::vector<Run> runs;
    for (std::size_t at = 0; at < line.size();) {
        if (IsSpace(line[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && !IsSpace(line[end]))
            ++end;
        const Run run = CodeIn(line.substr(at, end - at));
        if (run.Begin < run.End) {
            const Run placed{at + run.Begin, at + run.End};
            // Runs with nothing but spaces between them are one run: "Go Go", "My files/x".
            const bool joins =
                !runs.empty() && placed.Begin > runs.back().End &&
                std::all_of(line.begin() + static_cast<std::ptrdiff_t>(runs.back().End),
                            line.begin() + static_cast<std::ptrdiff_t>(placed.Begin), IsSpace);
            if (joins)
                runs.back().End = placed.End;
            else
                runs.push_back(placed);
        }
        at = end;
    }
    std::string shown;
    if (!line.empty())
        shown += kRightToLeftMark;
    std::size_t copied = 0;
    for (const Run& run : runs) {
        shown += line.substr(copied, run.Begin - copied);
        shown += kLeftToRightIsolate;
        shown += line.substr(run.Begin, run.End - run.Begin);
        shown += kPopIsolate;
        copied = run.End;
    }
    shown += line.substr(copied);
    return shown;
}

}  // namespace

std::string IsolatedRightToLeft(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        shown += IsolatedLine(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos)
            return shown;
        shown += '\n';
        at = end + 1;
    }
}

std::string ShownInLanguageDirection(std::string_view text) {
    const std::string_view used = CurrentLanguage();
    for (const Language& language : Languages()) {
        if (language.Code == used && language.RightToLeft)
            return IsolatedRightToLeft(text);
    }
    return std::string(text);
}

}  // namespace robotsim
