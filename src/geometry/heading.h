#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace robotsim {

// One of the four directions the robot can face: 0 North (row - 1), 1 East (column + 1),
// 2 South (row + 1), 3 West (column - 1). The side of a cell that a heading faces is the bit
// 1 shifted left by its number.
class Heading {
  public:
    static constexpr Heading North() { return Heading(0); }
    static constexpr Heading East() { return Heading(1); }
    static constexpr Heading South() { return Heading(2); }
    static constexpr Heading West() { return Heading(3); }
    static constexpr std::array<Heading, 4> All() { return {North(), East(), South(), West()}; }

    // The heading numbered value, or nothing when value is not 0 to 3.
    static constexpr std::optional<Heading> FromValue(std::int32_t value) {
        if (value < 0 || value > 3)
            return std::nullopt;
        return Heading(value);
    }

    constexpr std::int32_t Value() const { return value_; }
    // The heading's name in board files and in what the window says: "north", "east", ...
    constexpr std::string_view Name() const {
        constexpr std::string_view kNames[] = {"north", "east", "south", "west"};
        return kNames[value_];
    }
    // A quarter turn counter-clockwise: North becomes West.
    constexpr Heading TurnedLeft() const { return Heading(value_ == 0 ? 3 : value_ - 1); }
    constexpr Heading TurnedRight() const { return Heading(value_ == 3 ? 0 : value_ + 1); }
    constexpr Heading Reversed() const { return Heading((value_ + 2) % 4); }
    // The change of column and of row of one step ahead.
    constexpr std::int32_t ColStep() const { return value_ == 1 ? 1 : value_ == 3 ? -1 : 0; }
    constexpr std::int32_t RowStep() const { return value_ == 2 ? 1 : value_ == 0 ? -1 : 0; }
    // The side bit of a cell that this heading faces.
    constexpr std::int32_t Side() const { return 1 << value_; }

    friend constexpr bool operator==(Heading, Heading) = default;

  private:
    constexpr explicit Heading(std::int32_t value) : value_(value) {}
    std::int32_t value_;
};

}  // namespace robotsim
