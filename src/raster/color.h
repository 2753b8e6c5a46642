#pragma once

#include <cstdint>

namespace robotsim {

// A 24-bit colour laid out 0x00BBGGRR. A type of its own, so that a colour cannot be mixed up
// with a coordinate or a size, and the 32-bit values of the board settings are converted once.
class Color {
  public:
    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t bgr) : bgr_(bgr & 0xFFFFFFu) {}

    constexpr std::uint32_t Bgr() const { return bgr_; }
    constexpr std::uint32_t Red() const { return bgr_ & 0xFFu; }
    constexpr std::uint32_t Green() const { return (bgr_ >> 8) & 0xFFu; }
    constexpr std::uint32_t Blue() const { return (bgr_ >> 16) & 0xFFu; }

    friend constexpr bool operator==(Color, Color) = default;

  private:
    std::uint32_t bgr_ = 0;
};

inline constexpr Color kWhite{0xFFFFFF};
inline constexpr Color kBlue{0xFF0000};

}  // namespace robotsim
