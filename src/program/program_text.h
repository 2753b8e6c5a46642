#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "program/program_store.h"
#include "runtime/text_lines.h"

namespace robotsim {

// The program the text box holds at start: a random walk that marks every cell it reaches
// and never runs into a wall.
inline constexpr std::string_view kDefaultProgram =
    "00Reset\n"
    "01Clean\n"
    "02Add\n"
    "03Rnd(06,04)\n"
    "04Turn\n"
    "05Turn\n"
    "06Rnd(08,07)\n"
    "07Turn\n"
    "08Can(09,03)\n"
    "09Go\n"
    "10Been(03,01)";

// Empties every slot, then stores each line's instruction (character 3 on, unchanged) in the
// slot its first two characters name, until the first empty line. A later line for the same
// slot replaces an earlier one. Throws ConversionError when the first two characters are no
// integer, and ProgramError when they name no slot (-1 to -9); either error carries the index
// of the failing line, and the lines before it stay stored. Each slot remembers its line.
void LoadProgram(ProgramStore& store, const TextLines& lines);
// The slot a line of a program names, by that rule, or the same error (without its line).
std::int32_t LineSlot(const std::string& line);

}  // namespace robotsim
