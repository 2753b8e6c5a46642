/*
 * Reads a program's text as loading and running would, and collects what a beginner should know
 * about it. CheckProgram walks the lines up to the first empty one, reads each slot number and
 * hands the rest of the line to a LineChecker, which judges it on its own. If no line was refused,
 * the text is then loaded into a local store and CheckFlow adds what only the paths between slots
 * show. Line indexes count from 0 inside and become 1-based when a Finding is made; the findings
 * are sorted at the end.
 */
#include "program/program_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "program/instruction.h"
#include "program/name_suggestion.h"
#include "program/program_flow.h"
#include "program/program_text.h"
#include "program/step_result.h"
#include "runtime/errors.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

// Where the instruction starts in a line: after the two characters of its slot number.
constexpr int kTextColumn = 3;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Where each target's text stands in an instruction's text, as the cutting reads it: the
// first from after "(" to the first ",", the second from after it to the last character less
// one, which is taken for the closing bracket whatever it is.
struct TargetTexts {
    // Offsets count from 0 in the instruction text, without the slot number; Add turns them into
    // columns.
    std::size_t FirstAt = 0;
    std::string First;
    std::size_t SecondAt = 0;
    std::string Second;
};

// For "(5,12)" with open at 0, First is "5" at 1 and Second is "12)" at 3: the last character is
// still on it, and CheckTargets takes it off. Without a comma both texts stay empty.
TargetTexts TargetsOf(const std::string& text, std::size_t open) {
    TargetTexts t;
    const std::size_t comma = text.find(',', open + 1);
    t.FirstAt = open + 1;
    if (comma == std::string::npos)
        return t;
    t.First = text.substr(open + 1, comma - open - 1);
    t.SecondAt = comma + 1;
    t.Second = text.substr(comma + 1);
    return t;
}

// Accepts digits with at most one minus before them. An empty text, a lone "-", a plus sign or a
// blank makes it false.
bool PlainNumber(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class LineChecker {
  public:
    // Takes the line's index from 0 and keeps a reference to the caller's list, which must outlive
    // the checker.
    LineChecker(std::vector<Finding>& findings, int line) : findings_(findings), line_(line) {}

    // Offset 0 becomes column 3. The length is raised to at least 1, so that an empty target still
    // has a character to mark.
    void Add(FindingKind kind, std::size_t at, std::size_t length, std::string message) {
        findings_.push_back(Finding{line_ + 1, kTextColumn + static_cast<int>(at),
                                    std::max(1, static_cast<int>(length)), kind,
                                    std::move(message)});
    }

    // What the instruction text of one loaded line does wrong, on its own.
    void CheckText(const std::string& text, std::int32_t slot) {
        if (text.empty())
            return;
        // The decoded form tells what the run will do, the cut gives the parts to quote. The cases
        // below go from the gravest down and each ends the check, so a line gets findings from one
        // case only.
        const DecodedInstruction decoded = DecodeInstruction(text, slot);
        const CutResult cut = TryCutInstruction(text);
        const std::string& name = cut.Cut.Name;
        const std::size_t open = text.find('(');
        if (decoded.Error) {
            // The name is marked unless the cut names a bad target. That target is then looked for
            // after the bracket, and the place just after the bracket serves when it is not found.
            std::size_t at = 0;
            std::size_t length = name.size();
            if (cut.BadTarget && open != std::string::npos) {
                const std::size_t found = text.find(*cut.BadTarget, open + 1);
                at = found == std::string::npos ? open + 1 : found;
                length = cut.BadTarget->size();
            }
            const bool unclosed = open != std::string::npos && text.back() != ')';
            Add(FindingKind::StopsTheRun, at, length,
                Fill(unclosed ? Core::Tr("this line has no closing ')', and its last character "
                                         "is taken for it: when the run comes to this line it "
                                         "stops with the error \"%1\"")
                              : Core::Tr("when the run comes to this line it stops with the error "
                                         "\"%1\""),
                     {ExceptionMessage(decoded.Error)}));
            return;
        }
        // No error and no kind: the run passes over such a line, so the finding explains it and
        // offers a near name if there is one.
        if (!decoded.Kind) {
            const std::optional<std::string_view> meant = NearestInstruction(name);
            const std::string message =
                meant ? Fill(Core::Tr("%1 is no instruction, so this line does nothing; did you "
                                      "mean %2?"),
                             {Quoted(name), Quoted(*meant)})
                      : Fill(Core::Tr("%1 is no instruction, so this line does nothing"),
                             {Quoted(name)});
            Add(FindingKind::UnknownName, 0, name.size(), message);
            return;
        }
        if (open == std::string::npos)
            return;
        // Everything from the bracket to the end of the line is marked, since none of it has an
        // effect.
        if (!decoded.Kind->Conditional) {
            Add(FindingKind::IgnoredArguments, open, text.size() - open,
                Fill(Core::Tr("%1 takes no targets, so %2 is ignored"),
                     {decoded.Kind->Name, Quoted(text.substr(open))}));
            return;
        }
        CheckTargets(text, open, *decoded.Kind, decoded);
    }

  private:
    // Needs a conditional instruction that decoded without error and has its bracket at open. The
    // decoded values are what the run uses; the texts are what the reader sees, and findings come
    // from a difference between the two.
    void CheckTargets(const std::string& text, std::size_t open, const InstructionKind& kind,
                      const DecodedInstruction& decoded) {
        const TargetTexts targets = TargetsOf(text, open);
        const std::string name(kind.Name);
        // With "(5,12" the 2 is taken for the bracket, so the second target reads as 1. The
        // suggestion puts back the whole text with a bracket after it. The return leaves the first
        // target unchecked until the line is closed.
        if (text.back() != ')') {
            Add(FindingKind::MisreadTarget, targets.SecondAt, targets.Second.size(),
                Fill(Core::Tr("this line has no closing ')', and its last character is taken for "
                              "it, so the second target %1 reads as %2; write %3"),
                     {Quoted(targets.Second), std::to_string(decoded.Second),
                      name + "(" + targets.First + "," + targets.Second + ")"}));
            return;
        }
        const std::string second = targets.Second.substr(0, targets.Second.size() - 1);
        // Text is a reference, so the strings it is bound to, targets.First and second, have to
        // live as long as the loop below.
        struct Target {
            std::size_t At;
            const std::string& Text;
            std::int32_t Value;
        };
        for (const Target& t : {Target{targets.FirstAt, targets.First, decoded.First},
                                Target{targets.SecondAt, second, decoded.Second}}) {
            if (PlainNumber(t.Text))
                continue;
            const bool blank = t.Text.find(' ') != std::string::npos;
            Add(FindingKind::MisreadTarget, t.At, t.Text.size(),
                blank ? Fill(Core::Tr("the target %1 reads as %2, but a blank after a number "
                                      "stops the run; write it without blanks"),
                             {Quoted(t.Text), std::to_string(t.Value)})
                      : Fill(Core::Tr("the target %1 reads as the number %2; write it as a slot "
                                      "number, such as %3"),
                             {Quoted(t.Text), std::to_string(t.Value), SlotNumber(t.Value)}));
        }
    }

    std::vector<Finding>& findings_;
    int line_;
};

}  // namespace

std::string_view FindingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::Refused:
            return "refused";
        case FindingKind::UnknownName:
            return "unknown-name";
        case FindingKind::NeverLoaded:
            return "never-loaded";
        case FindingKind::Replaced:
            return "replaced";
        case FindingKind::StopsTheRun:
            return "stops-the-run";
        case FindingKind::MisreadTarget:
            return "misread-target";
        case FindingKind::IgnoredArguments:
            return "ignored-arguments";
        case FindingKind::JumpToEmpty:
            return "jump-to-empty";
        case FindingKind::Unreachable:
            return "unreachable";
        case FindingKind::EndlessLoop:
            return "endless-loop";
    }
    // Reached only by a value outside the enumeration, as each kind above returns.
    return "?";
}

std::vector<Finding> CheckProgram(const TextLines& lines) {
    std::vector<Finding> findings;
    std::map<std::int32_t, int> slotLines;  // each slot's latest line
    bool refused = false;
    // Declared outside the loop because the place where it stops is needed afterwards.
    int i = 0;
    for (; i < lines.Count(); ++i) {
        const std::string line = lines.Line(i);
        if (line.empty())
            break;
        std::int32_t slot = 0;
        try {
            slot = LineSlot(line);
        } catch (const RobotSimError& error) {
            // What "Start" says of the line, as it makes it.
            findings.push_back(Finding{i + 1, 1, std::min<int>(2, static_cast<int>(line.size())),
                                       FindingKind::Refused, error.what()});
            // Keeps the text from being loaded below. The walk itself goes on, so later lines
            // still get their own findings.
            refused = true;
            continue;
        }
        if (const auto earlier = slotLines.find(slot); earlier != slotLines.end()) {
            findings.push_back(
                Finding{i + 1, 1, 2, FindingKind::Replaced,
                        Fill(Core::Tr("slot %1 is filled again here, so line %2 is replaced and "
                                      "never runs"),
                             {SlotNumber(slot), std::to_string(earlier->second + 1)})});
        }
        slotLines[slot] = i;
        // A line of one or two characters has no instruction text; substr(2) would throw on a
        // single character.
        LineChecker(findings, i).CheckText(line.size() > 2 ? line.substr(2) : std::string(), slot);
    }
    // Equals the line count when no empty line was met, and the loop below then does not run.
    const int emptyLine = i;
    for (++i; i < lines.Count(); ++i) {
        // Empty lines at the end give no finding, and the first filled one speaks for all that
        // follow it.
        if (!lines.Line(i).empty()) {
            findings.push_back(Finding{
                i + 1, 1, static_cast<int>(lines.Line(i).size()), FindingKind::NeverLoaded,
                Fill(Core::Tr("\"Start\" reads no further than the empty line %1, so this line "
                              "and every line after it are never loaded"),
                     {std::to_string(emptyLine + 1)})});
            break;
        }
    }
    if (!refused) {
        ProgramStore store;
        LoadProgram(store, lines);
        for (Finding& finding : CheckFlow(store, lines))
            findings.push_back(std::move(finding));
    }
    // A stable sort keeps findings at the same place in the order they were added, so what a line
    // does wrong on its own comes before what its paths show.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.Line != b.Line ? a.Line < b.Line : a.Column < b.Column;
    });
    return findings;
}

}  // namespace robotsim
