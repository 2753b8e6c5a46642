/*
 * Reads the system clock and keeps its low 32 bits.
 */
#include "runtime/random_source.h"

#include <ctime>

namespace robotsim {

std::uint32_t CalendarSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace robotsim
