#pragma once

#include <cstdint>

namespace robotsim {

// A 24-bit colour laid out 0x00BBGGRR.
using Color = std::uint32_t;

inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlue = 0xFF0000;

}  // namespace robotsim
