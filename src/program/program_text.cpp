/*
 * Turns program text into slots: LoadProgram walks the lines up to the first empty one and asks
 * LineSlot which slot each names.
 */
#include "program/program_text.h"

#include <string>

#include "runtime/errors.h"
#include "runtime/int_conversion.h"
#include "runtime/translation.h"

namespace robotsim {

std::int32_t LineSlot(const std::string& line) {
    const std::int32_t slot = StrToInt(line.substr(0, 2));
    if (!ProgramStore::IsSlot(slot)) {
        throw ProgramError(Fill(Core::Tr("Slot number %1 in line '%2' is outside 00 to 99"),
                                {std::to_string(slot), line}));
    }
    return slot;
}

void LoadProgram(ProgramStore& store, const TextLines& lines) {
    store.Clear();
    for (int i = 0; i <= lines.Count(); ++i) {
        const std::string line = lines.Line(i);
        if (line.empty())
            return;
        try {
            // "03Rnd(06,04)" puts "Rnd(06,04)" in slot 3; a line of just "03" stores an empty
            // instruction there.
            store.SetSlot(LineSlot(line), line.size() > 2 ? line.substr(2) : std::string(), i);
        } catch (RobotSimError& error) {
            error.SetLine(i);
            throw;
        }
    }
}

}  // namespace robotsim
