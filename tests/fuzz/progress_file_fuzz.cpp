// Feeds arbitrary bytes to the reader of progress files and hand-ins. It must either refuse
// them with a ProgressFileError or give progress whose file reads back to the same progress.
// Any crash, sanitizer report or other exception is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "world/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace robotsim;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CourseProgress progress;
    try {
        progress = ReadProgressText(text);
    } catch (const ProgressFileError&) {
        return 0;
    }
    if (!(ReadProgressText(WriteProgressText(progress)) == progress))
        __builtin_trap();
    return 0;
}
