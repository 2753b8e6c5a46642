#pragma once

#include <cstdint>

namespace robotsim {

// Where every random choice comes from: non-negative draws in 0..kRandomMax. Each choice is the
// remainder of one draw, so the order of draws is part of every algorithm that uses them.
class RandomSource {
  public:
    static constexpr std::int32_t kRandomMax = 32767;

    virtual ~RandomSource() = default;
    virtual std::int32_t Draw() = 0;
};

// The program's own generator: a fixed linear congruential recurrence, so that one seed gives
// the same sequence, and with it the same boards, on every machine and compiler.
class LcgRandom final : public RandomSource {
  public:
    explicit LcgRandom(std::uint32_t seed = 1) : state_(seed) {}

    void Seed(std::uint32_t seed) { state_ = seed; }
    std::int32_t Draw() override;

  private:
    std::uint32_t state_;
};

// The current calendar time in whole seconds, as used to seed the generator.
std::uint32_t CalendarSeconds();

}  // namespace robotsim
