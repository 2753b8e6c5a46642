/*
 * Runs FcInit on a thread that is joined at most once, however often Wait is called.
 */
#include "ui/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace robotsim {

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

// Destroying a std::thread that is still joinable would end the program.
FontWarmUp::~FontWarmUp() {
    Wait();
}

void FontWarmUp::Wait() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace robotsim
