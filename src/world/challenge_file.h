#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/file_position.h"
#include "world/challenge.h"

namespace robotsim {

// A challenge file: plain text that a teacher writes in an editor. One line a setting, in any
// order after the first; '#' starts a comment line:
//
//     robotsim challenge 1
//     title Clean a corridor
//     task The robot stands at the left end of a corridor.
//     task Clean every cell of it, then stop.
//     goal clean
//     goal halts
//     step-limit 1000
//     median-steps 200
//     board corridor.board
//     generate 15 9 24 seeds 1 to 200
//     board
//     size 3 1
//     robot 0 0 east
//     +---+---+---+
//     |           |
//     +---+---+---+
//     end
//
// "board NAME" names a board file beside the challenge (or in a folder below it); "board"
// alone starts a board drawn as a board file draws it, up to the line "end". The goals are
// clean, halts, ends-at COLUMN ROW (or ends-at start), facing HEADING, wall-ahead, no-crash
// and max-steps N; every goal given must hold on every board.
inline constexpr std::string_view kChallengeFileHeader = "robotsim challenge 1";
inline constexpr std::string_view kChallengeFileExtension = ".challenge";
// Room for a task text and a hundred drawn boards of 15 x 9.
inline constexpr std::size_t kChallengeFileCapacity = std::size_t{256} * 1024;
// The most boards a challenge may check, generated ones included.
inline constexpr std::int64_t kMaxChallengeBoards = 100000;
inline constexpr std::int64_t kMaxChallengeStepLimit = 10'000'000;

// A challenge file that cannot be read, with the line and column at fault.
class ChallengeFileError : public TextFileError {
  public:
    using TextFileError::TextFileError;
};

// Gives the board of a board file that a challenge names; throws BoardFileError or
// RobotSimError (a file that cannot be opened) when it cannot.
using BoardFileLoader = std::function<BoardDescription(const std::string& name)>;

// The challenge a text describes; throws ChallengeFileError for anything it does not accept,
// a board file named in it that cannot be read included.
Challenge ReadChallengeText(std::string_view text, const BoardFileLoader& loadBoard);

// The text of a challenge; reading it gives the same challenge, and a file that was written
// so reads and writes back to the same bytes.
std::string WriteChallengeText(const Challenge& challenge);

// Reads a challenge file, with the board files it names taken from its folder. Throws FileError
// "Cannot open file <name>" when it cannot be read, and ChallengeFileError.
Challenge LoadChallengeFile(const std::string& name);
void SaveChallengeFile(const std::string& name, const Challenge& challenge);

// Whether a challenge may name this board file: a relative name in the challenge's folder or
// below it, never an absolute one or one that climbs out with "..", ending in ".board".
bool IsChallengeBoardName(std::string_view name);

}  // namespace robotsim
