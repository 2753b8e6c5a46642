#include "runtime/random_source.h"

#include <ctime>

namespace robotsim {

std::int32_t LcgRandom::Draw() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<std::int32_t>((state_ >> 16) & 0x7FFFu);
}

std::uint32_t CalendarSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace robotsim
