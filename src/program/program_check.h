#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text_lines.h"

namespace robotsim {

// What a finding is about. None of them stops "Start": the checker only reads the text and
// explains what the run will do with it, except for Refused, a text that "Start" itself
// refuses.
enum class FindingKind {
    Refused,           // a slot number that is no number or no slot: "Start" says the same
    UnknownName,       // no instruction of that name, so the line does nothing
    NeverLoaded,       // after the first empty line, which ends what "Start" reads
    Replaced,          // a later line for the same slot takes its place
    StopsTheRun,       // a text that stops the run with an error when it comes to it
    MisreadTarget,     // a target that reads as another number than it shows
    IgnoredArguments,  // targets after an instruction that takes none
    JumpToEmpty,       // a target that names an empty slot: the run goes on further down
    Unreachable,       // no path from slot 00 comes to this line
    EndlessLoop,       // slots that nothing can leave, so the run goes on for ever
};

// The kind's name in the runner's tables: "unknown-name", "never-loaded", ...
std::string_view FindingKindName(FindingKind kind);

// One thing the checker found: where (line and column from 1, and how many characters the
// part concerned takes, at least 1), what kind, and one sentence for a beginner, with a
// suggestion where there is one.
struct Finding {
    int Line = 1;
    int Column = 1;
    int Length = 1;
    FindingKind Kind = FindingKind::UnknownName;
    std::string Message;
    friend bool operator==(const Finding&, const Finding&) = default;
};

// Every finding of a program's text, in the order of their lines and columns. A program that
// "Start" refuses gives its refusals and nothing about the run, which does not start.
std::vector<Finding> CheckProgram(const TextLines& lines);

}  // namespace robotsim
