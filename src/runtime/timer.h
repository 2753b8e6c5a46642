#pragma once

#include <cstdint>

namespace robotsim {

// The periodic timer that paces a run. Assigning Interval or Enabled a value different from the
// current one restarts the period; assigning the current value changes nothing.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual std::uint32_t Interval() const = 0;
    virtual void SetInterval(std::uint32_t milliseconds) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace robotsim
