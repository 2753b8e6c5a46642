#include "program/program_text.h"

#include <string>

#include "runtime/errors.h"
#include "runtime/int_conversion.h"

namespace robotsim {

void LoadProgram(ProgramStore& store, const TextLines& lines) {
    store.Clear();
    for (int i = 0; i <= lines.Count(); ++i) {
        const std::string line = lines.Line(i);
        if (line.empty())
            return;
        const std::string number = line.substr(0, 2);
        const std::int32_t slot = StrToInt(number);
        if (!ProgramStore::IsSlot(slot)) {
            throw ProgramError("Slot number " + std::to_string(slot) + " in line '" + line +
                               "' is outside 00 to 99");
        }
        store.SetSlot(slot, line.size() > 2 ? line.substr(2) : std::string());
    }
}

}  // namespace robotsim
