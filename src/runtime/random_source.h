#pragma once

#include <cstdint>
#include <memory>

namespace robotsim {

// Where every random choice comes from: non-negative draws in 0..kRandomMax. Each choice is the
// remainder of one draw, so the order of draws is part of every algorithm that uses them.
class RandomSource {
  public:
    static constexpr std::int32_t kRandomMax = 32767;

    virtual ~RandomSource() = default;
    virtual std::int32_t Draw() = 0;
    // A source that draws from here on exactly what this one will, for replaying a run.
    virtual std::unique_ptr<RandomSource> Clone() const = 0;
    // Takes back the state of a clone made earlier: from here on it draws what it drew then.
    virtual void Restore(const RandomSource& clone) = 0;
};

// The program's own generator, fixed so that one seed gives the same sequence, and with it the
// same boards and runs, on every machine and compiler. It is SplitMix64 with the top 15 bits
// of each output taken: unlike a 32-bit linear congruential generator, whose low bits repeat
// after a few thousand draws, every bit that a remainder by 2 or 4 reads is of good quality.
class SplitMixRandom final : public RandomSource {
  public:
    explicit SplitMixRandom(std::uint32_t seed = 1) : state_(seed) {}

    void Seed(std::uint32_t seed) { state_ = seed; }
    std::int32_t Draw() override { return Next(); }
    // The same draw without the virtual call, for a loop that holds the generator itself.
    std::int32_t Next() {
        state_ += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return static_cast<std::int32_t>(z >> 49);
    }
    std::unique_ptr<RandomSource> Clone() const override {
        return std::make_unique<SplitMixRandom>(*this);
    }
    void Restore(const RandomSource& clone) override {
        if (const auto* same = dynamic_cast<const SplitMixRandom*>(&clone))
            state_ = same->state_;
    }

  private:
    std::uint64_t state_;
};

// The current calendar time in whole seconds, as used to seed the generator.
std::uint32_t CalendarSeconds();

}  // namespace robotsim
