// Feeds arbitrary bytes to the challenge file reader, with one board file beside it. It must
// either refuse them with a ChallengeFileError or give a challenge whose file reads back to the
// same challenge. Any crash, sanitizer report or other exception is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "world/board_file.h"
#include "world/challenge_file.h"

namespace {

robotsim::BoardDescription Beside(const std::string& name) {
    if (name != "room.board")
        throw robotsim::FileError("Cannot open file " + name);
    return robotsim::ReadBoardText(
        "robotsim board 1\nsize 2 2\nrobot 0 0 east\n+---+---+\n|   |   |\n+   +   +\n"
        "|       |\n+---+---+\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace robotsim;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Challenge challenge;
    try {
        challenge = ReadChallengeText(text, Beside);
    } catch (const ChallengeFileError&) {
        return 0;
    }
    if (!(ReadChallengeText(WriteChallengeText(challenge), Beside) == challenge))
        __builtin_trap();
    return 0;
}
