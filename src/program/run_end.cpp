/*
 * Maps each way a run can end to a fixed English name, left untranslated because scripts read it;
 * a value outside the enumeration gives "?".
 */
#include "program/run_end.h"

namespace robotsim {

const char* RunEndName(RunEnd end) {
    switch (end) {
        case RunEnd::Halted:
            return "halted";
        case RunEnd::Crashed:
            return "crashed";
        case RunEnd::Error:
            return "error";
        case RunEnd::StepLimit:
            return "step limit";
        case RunEnd::Clean:
            return "clean";
        case RunEnd::Interrupted:
            return "interrupted";
        case RunEnd::EndlessLoop:
            return "endless loop";
    }
    return "?";
}

}  // namespace robotsim
