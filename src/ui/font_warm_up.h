#pragma once

#include <thread>

namespace robotsim {

// Reads the system's font configuration on a thread of its own while the program connects to
// the display. Fontconfig parses every file of its configuration on first use, which costs
// about as much as the rest of the start together; Qt needs it only once the window lays out
// its first text, and then finds it read.
class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is read, so that Qt does not read it a second time beside.
    void Wait();

  private:
    std::thread thread_;
};

}  // namespace robotsim
