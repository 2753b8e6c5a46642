#include "program/program_blocks.h"

#include <algorithm>
#include <map>
#include <set>

#include "program/instruction.h"
#include "program/program_check.h"
#include "program/program_flow.h"
#include "program/program_state.h"
#include "program/program_store.h"
#include "program/program_text.h"
#include "runtime/errors.h"
#include "runtime/translation.h"
#include "runtime/utf8.h"

namespace robotsim {
namespace {

std::string TargetText(std::int32_t target) {
    return target == kHalted ? "-1" : SlotNumber(target);
}

std::optional<std::int32_t> SlotOfLine(const std::string& line) {
    try {
        return LineSlot(line);
    } catch (const RobotSimError&) {
        return std::nullopt;
    }
}

// The lines and their ends; a last line that is empty is no line (the text ends with a line
// end, or is empty).
std::vector<ProgramBlock> CutBlocks(std::string_view text) {
    std::vector<ProgramBlock> blocks;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        ProgramBlock& block = blocks.emplace_back();
        block.Line = std::string(text.substr(start, i - start));
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        block.LineEnd = crlf ? "\r\n" : std::string(1, text[i]);
        i += crlf ? 1 : 0;
        start = i + 1;
    }
    if (start < text.size())
        blocks.emplace_back().Line = std::string(text.substr(start));
    return blocks;
}

// The checker's words about each line on its own (not about the paths through the program).
std::map<int, std::string> LineFindings(const std::vector<ProgramBlock>& blocks) {
    std::vector<std::string> lines;
    lines.reserve(blocks.size());
    for (const ProgramBlock& block : blocks)
        lines.push_back(block.Line);
    std::map<int, std::string> words;
    for (const Finding& finding : CheckProgram(LineList(std::move(lines)))) {
        switch (finding.Kind) {
            case FindingKind::JumpToEmpty:
            case FindingKind::Unreachable:
            case FindingKind::EndlessLoop:
                break;
            default:
                words.try_emplace(finding.Line - 1, finding.Message);
        }
    }
    return words;
}

// Shows a loaded line as an instruction when blocks would write it the same way.
void ReadInstruction(ProgramBlock& block) {
    const CutResult cut =
        TryCutInstruction(block.Line.size() > 2 ? block.Line.substr(2) : std::string());
    const InstructionKind* kind = cut.BadTarget ? nullptr : FindInstruction(cut.Cut.Name);
    if (!kind)
        return;
    const std::int32_t first = cut.Cut.First.value_or(0);
    const std::int32_t second = cut.Cut.Second.value_or(0);
    if (InstructionLine(*block.Slot, *kind, first, second) != block.Line)
        return;
    block.Kind = kind;
    if (kind->Conditional) {
        block.First = first;
        block.Second = second;
    }
}

// Where a line's jumps stand, as the cutting reads them: the first target from after "(" to
// the first ",", the second from after it to the last character less one. Only a test whose
// targets both read as integers jumps.
struct Jumps {
    std::int32_t First = 0;
    std::int32_t Second = 0;
    std::size_t FirstAt = 0;
    std::size_t FirstLength = 0;
    std::size_t SecondAt = 0;
    std::size_t SecondLength = 0;
};

std::optional<Jumps> JumpsOf(const std::string& text) {
    const CutResult cut = TryCutInstruction(text);
    const InstructionKind* kind = cut.BadTarget ? nullptr : FindInstruction(cut.Cut.Name);
    if (!kind || !kind->Conditional || !cut.Cut.First || !cut.Cut.Second)
        return std::nullopt;
    Jumps jumps{*cut.Cut.First, *cut.Cut.Second};
    const std::size_t open = text.find('(');
    const std::size_t comma = text.find(',', open + 1);
    jumps.FirstAt = open + 1;
    jumps.FirstLength = comma - open - 1;
    jumps.SecondAt = comma + 1;
    jumps.SecondLength = text.size() - jumps.SecondAt - (text.size() > jumps.SecondAt ? 1 : 0);
    return jumps;
}

std::string TextOfLine(const std::string& line) {
    return line.size() > 2 ? line.substr(2) : std::string();
}

// The line with its slot and its jumps renumbered; every other character stays, and so does a
// target that is no slot (-1 halts, 100 stops the run), which no renumbering may turn into one.
template <typename Renumber>
void RenumberLine(std::string& line, const Renumber& renumber) {
    const std::optional<std::int32_t> slot = SlotOfLine(line);
    if (!slot)
        return;
    std::string text = TextOfLine(line);
    const auto moved = [&](std::int32_t target) {
        return ProgramStore::IsSlot(target) ? renumber(target) : target;
    };
    if (const std::optional<Jumps> jumps = JumpsOf(text)) {
        // The second first, so that the first's place stays where it was.
        if (moved(jumps->Second) != jumps->Second)
            text.replace(jumps->SecondAt, jumps->SecondLength, TargetText(moved(jumps->Second)));
        if (moved(jumps->First) != jumps->First)
            text.replace(jumps->FirstAt, jumps->FirstLength, TargetText(moved(jumps->First)));
    }
    const std::string number =
        renumber(*slot) != *slot ? SlotNumber(renumber(*slot)) : line.substr(0, 2);
    line = number + text;
}

// The highest slot that a loaded line fills or jumps to, or -1.
std::int32_t HighestSlotUsed(const std::vector<ProgramBlock>& blocks, std::size_t loaded) {
    std::int32_t highest = -1;
    for (std::size_t i = 0; i < loaded; ++i) {
        if (!blocks[i].Slot)
            continue;
        highest = std::max(highest, *blocks[i].Slot);
        if (const std::optional<Jumps> jumps = JumpsOf(TextOfLine(blocks[i].Line))) {
            for (const std::int32_t target : {jumps->First, jumps->Second}) {
                if (ProgramStore::IsSlot(target))
                    highest = std::max(highest, target);
            }
        }
    }
    return highest;
}

// The number of blocks the loader reads: those before the first empty line.
std::size_t LoadedCount(const std::vector<ProgramBlock>& blocks) {
    const auto empty = std::find_if(blocks.begin(), blocks.end(),
                                    [](const ProgramBlock& b) { return b.Line.empty(); });
    return static_cast<std::size_t>(empty - blocks.begin());
}

// Renumbers every loaded line; lines after the first empty line are never loaded and stay.
template <typename Renumber>
void RenumberLoaded(std::vector<ProgramBlock>& blocks, const Renumber& renumber) {
    const std::size_t loaded = LoadedCount(blocks);
    for (std::size_t i = 0; i < loaded; ++i)
        RenumberLine(blocks[i].Line, renumber);
}

std::string Joined(const std::string& byteOrderMark, const std::vector<ProgramBlock>& blocks) {
    std::string text = byteOrderMark;
    for (const ProgramBlock& block : blocks)
        text += block.Line + block.LineEnd;
    return text;
}

std::string NoSuchLine(std::size_t at) {
    return Fill(Core::Tr("there is no line %1"), {std::to_string(at + 1)});
}

}  // namespace

std::string InstructionLine(std::int32_t slot, const InstructionKind& kind, std::int32_t first,
                            std::int32_t second) {
    std::string line = SlotNumber(slot) + std::string(kind.Name);
    if (kind.Conditional)
        line += "(" + TargetText(first) + "," + TargetText(second) + ")";
    return line;
}

ProgramBlocks BlocksOfText(std::string_view text) {
    ProgramBlocks program;
    const std::string_view body = WithoutByteOrderMark(text);
    program.ByteOrderMark = std::string(text.substr(0, text.size() - body.size()));
    program.Blocks = CutBlocks(body);
    const std::map<int, std::string> words = LineFindings(program.Blocks);
    const std::size_t loaded = LoadedCount(program.Blocks);
    std::set<std::int32_t> filled;
    std::string neverLoaded;
    for (std::size_t i = 0; i < program.Blocks.size(); ++i) {
        ProgramBlock& block = program.Blocks[i];
        const auto said = words.find(static_cast<int>(i));
        if (i < loaded) {
            block.Slot = SlotOfLine(block.Line);
            if (block.Slot && filled.insert(*block.Slot).second)
                ReadInstruction(block);
        } else if (said != words.end()) {
            // The checker names the first line after the empty one; its words hold for every
            // line after it.
            neverLoaded = said->second;
        }
        if (block.Kind)
            continue;
        if (said != words.end())
            block.Reason = said->second;
        else if (i == loaded)
            block.Reason = Core::Tr("an empty line: \"Start\" reads no further than here");
        else if (i > loaded && !neverLoaded.empty())
            block.Reason = neverLoaded;
        else
            block.Reason = Core::Tr(
                "this line is not written the way a block writes its "
                "instruction, so it stays as written");
    }
    return program;
}

std::string TextOfBlocks(const ProgramBlocks& program) {
    return Joined(program.ByteOrderMark, program.Blocks);
}

BlockEdit InsertBlock(std::string_view text, std::size_t at, const InstructionKind& kind,
                      std::int32_t first, std::int32_t second) {
    ProgramBlocks program = BlocksOfText(text);
    std::vector<ProgramBlock>& blocks = program.Blocks;
    if (at > blocks.size())
        return {std::string(text), NoSuchLine(at)};
    const std::size_t loaded = LoadedCount(blocks);
    if (at > loaded) {
        return {std::string(text),
                Fill(Core::Tr("\"Start\" reads no further than the empty line %1, so a line "
                              "inserted after it would never be loaded"),
                     {std::to_string(loaded + 1)})};
    }
    std::int32_t slot = 0;
    for (std::size_t i = at; i-- > 0;) {
        if (blocks[i].Slot) {
            slot = *blocks[i].Slot + 1;
            break;
        }
    }
    // Slot 99 filled or jumped to would have to move past the last slot.
    if (slot >= ProgramStore::kSlotCount ||
        HighestSlotUsed(blocks, loaded) + 1 >= ProgramStore::kSlotCount) {
        return {std::string(text),
                Core::Tr("slot 99 would have to move past the last slot, so no line can be "
                         "inserted here")};
    }
    RenumberLoaded(blocks, [slot](std::int32_t s) { return s >= slot ? s + 1 : s; });
    ProgramBlock inserted;
    inserted.Line = InstructionLine(slot, kind, first, second);
    // The new line ends as the line before it does; at the end of a text without a last line
    // end, the line before takes the text's first line end and the new one ends without one.
    if (at < blocks.size()) {
        inserted.LineEnd = at > 0 ? blocks[at - 1].LineEnd : blocks[at].LineEnd;
        if (inserted.LineEnd.empty())
            inserted.LineEnd = "\n";
    } else if (at > 0 && blocks[at - 1].LineEnd.empty()) {
        const auto ended = std::find_if(blocks.begin(), blocks.end(),
                                        [](const ProgramBlock& b) { return !b.LineEnd.empty(); });
        blocks[at - 1].LineEnd = ended != blocks.end() ? ended->LineEnd : "\n";
    } else if (at > 0) {
        inserted.LineEnd = blocks[at - 1].LineEnd;
    }
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(at), std::move(inserted));
    return {Joined(program.ByteOrderMark, blocks), std::nullopt};
}

BlockEdit DeleteBlock(std::string_view text, std::size_t at) {
    ProgramBlocks program = BlocksOfText(text);
    std::vector<ProgramBlock>& blocks = program.Blocks;
    if (at >= blocks.size())
        return {std::string(text), NoSuchLine(at)};
    const std::size_t loaded = LoadedCount(blocks);
    const std::int32_t slot = at < loaded ? blocks[at].Slot.value_or(kHalted) : kHalted;
    // The last line keeps the text's ending: with no line end, the line before loses its own.
    if (at + 1 == blocks.size() && at > 0 && blocks[at].LineEnd.empty())
        blocks[at - 1].LineEnd.clear();
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(at));
    if (slot == kHalted)
        return {Joined(program.ByteOrderMark, blocks), std::nullopt};
    const auto loadedEnd = blocks.begin() + static_cast<std::ptrdiff_t>(loaded - 1);
    if (std::any_of(blocks.begin(), loadedEnd,
                    [&](const ProgramBlock& b) { return b.Slot == slot; }))
        return {Joined(program.ByteOrderMark, blocks), std::nullopt};
    // A jump to the deleted slot itself stays as written, but it now leads to the line that
    // takes that number, or to none: its block is named, for the learner to choose again.
    BlockEdit edit;
    for (std::size_t i = 0; i + 1 < loaded; ++i) {
        const std::optional<Jumps> jumps =
            blocks[i].Slot ? JumpsOf(TextOfLine(blocks[i].Line)) : std::nullopt;
        if (jumps && (jumps->First == slot || jumps->Second == slot))
            edit.JumpsToDeleted.push_back(i);
    }
    RenumberLoaded(blocks, [slot](std::int32_t s) { return s > slot ? s - 1 : s; });
    edit.Text = Joined(program.ByteOrderMark, blocks);
    return edit;
}

BlockEdit ReplaceBlock(std::string_view text, std::size_t at, const InstructionKind& kind,
                       std::int32_t first, std::int32_t second) {
    ProgramBlocks program = BlocksOfText(text);
    if (at >= program.Blocks.size())
        return {std::string(text), NoSuchLine(at)};
    ProgramBlock& block = program.Blocks[at];
    if (!block.Slot) {
        return {std::string(text), Core::Tr("this line is not written the way a block writes its "
                                            "instruction, so it stays as written")};
    }
    block.Line = InstructionLine(*block.Slot, kind, first, second);
    return {Joined(program.ByteOrderMark, program.Blocks), std::nullopt};
}

BlockEdit ReplaceBlockLine(std::string_view text, std::size_t at, std::string_view line) {
    ProgramBlocks program = BlocksOfText(text);
    if (at >= program.Blocks.size())
        return {std::string(text), NoSuchLine(at)};
    program.Blocks[at].Line = std::string(line);
    return {Joined(program.ByteOrderMark, program.Blocks), std::nullopt};
}

}  // namespace robotsim
