#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/instruction_set.h"

namespace robotsim {

// A program's text as blocks, one a line as the loader cuts it. The text stays the program:
// every block keeps its line exactly as written and the line end after it, so that the blocks
// give back the same bytes, whatever the text holds.
struct ProgramBlock {
    std::string Line;     // the line as written, without its line end
    std::string LineEnd;  // "\n", "\r\n", "\r", or "" for a last line without one
    // The slot the loader reads the line into, for a line it loads, a raw one too.
    std::optional<std::int32_t> Slot;
    // The instruction the line shows, with its targets when it takes them; nullptr for a raw
    // block, a line that no block can show as an instruction.
    const InstructionKind* Kind = nullptr;
    std::int32_t First = 0;
    std::int32_t Second = 0;
    std::string Reason;  // for a raw block: why, in the checker's words where it has them
};

struct ProgramBlocks {
    std::string ByteOrderMark;  // a UTF-8 byte-order mark the text starts with, or ""
    std::vector<ProgramBlock> Blocks;
};

// An instruction's line as blocks write it: "08Can(09,03)", "09Go"; a target -1 stays -1.
std::string InstructionLine(std::int32_t slot, const InstructionKind& kind, std::int32_t first = 0,
                            std::int32_t second = 0);

// A line is an instruction block when the loader loads it, no earlier line fills its slot and
// it is written exactly as InstructionLine writes it; every other line is a raw block.
ProgramBlocks BlocksOfText(std::string_view text);
std::string TextOfBlocks(const ProgramBlocks& program);

// The text after an insertion or deletion, or the text unchanged and why not.
struct BlockEdit {
    std::string Text;
    std::optional<std::string> Refusal;
    // After a deletion that emptied a slot: the blocks (in the new text) whose jump still
    // names that slot, which now leads to the line that took its number, or to none.
    std::vector<std::size_t> JumpsToDeleted = {};
};

// Inserts the instruction as a line before block `at` (the number of blocks: at the end).
// The new line takes the slot after that of the nearest loaded line before it (00 at the
// top); every loaded line of that slot or later moves up one, and every jump to such a slot,
// in any line, follows. The new line's own targets are taken as given, in the new numbering.
BlockEdit InsertBlock(std::string_view text, std::size_t at, const InstructionKind& kind,
                      std::int32_t first = 0, std::int32_t second = 0);

// Deletes block `at`. When that empties its slot, every later slot moves down one and every
// jump to it follows; a jump to the deleted slot itself stays as written (the learner chose
// it), and its block is named in JumpsToDeleted.
BlockEdit DeleteBlock(std::string_view text, std::size_t at);

// Rewrites block `at` as the instruction, in the slot its line has; nothing else moves. A line
// without a slot that reads is refused: there is no slot to keep.
BlockEdit ReplaceBlock(std::string_view text, std::size_t at, const InstructionKind& kind,
                       std::int32_t first = 0, std::int32_t second = 0);

// Puts `line` in place of block `at`'s line, keeping its line end: a raw block edited as text.
// Nothing is renumbered; a line break in `line` makes it several lines, as typed in the text.
BlockEdit ReplaceBlockLine(std::string_view text, std::size_t at, std::string_view line);

}  // namespace robotsim
