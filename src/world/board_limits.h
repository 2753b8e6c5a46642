#pragma once

#include <cstdint>

namespace robotsim {

// The boards the window and the runner offer, and the board they start with.
inline constexpr std::int32_t kMinBoardSide = 2;  // walls start at interior corners
inline constexpr std::int32_t kMaxBoardSide = 30;
inline constexpr std::int32_t kMinBorderCount = 1;
inline constexpr std::int32_t kMaxBorderCount = 30;
inline constexpr std::int32_t kDefaultCols = 15;
inline constexpr std::int32_t kDefaultRows = 9;
// What InitialBorderCount gives for the default size: twice the ceiling of sqrt(135).
inline constexpr std::int32_t kDefaultBorderCount = 24;

inline constexpr bool IsBoardSide(std::int32_t n) {
    return n >= kMinBoardSide && n <= kMaxBoardSide;
}

}  // namespace robotsim
