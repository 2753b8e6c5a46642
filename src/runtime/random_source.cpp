#include "runtime/random_source.h"

#include <ctime>

namespace robotsim {

std::int32_t SplitMixRandom::Draw() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<std::int32_t>(z >> 49);
}

std::uint32_t CalendarSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace robotsim
