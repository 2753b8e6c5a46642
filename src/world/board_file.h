#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/file_position.h"
#include "world/board_description.h"

namespace robotsim {

// A board file: plain text that a person can read and write, and that shows up well in a
// diff. The walls are drawn, and a star marks a cleaned cell:
//
//     robotsim board 1
//     size 3 2
//     robot 0 1 east
//     +---+---+---+
//     |   |     * |
//     +   +---+   +
//     |           |
//     +---+---+---+
//
// The first line names the format and its version. Lines that begin with '#' before or after
// the drawing are comments; blanks at the end of a line do not count; any line end will do.
inline constexpr std::string_view kBoardFileHeader = "robotsim board 1";
inline constexpr std::string_view kBoardFileExtension = ".board";
// The most a board file may hold: a 30 x 30 drawing takes about 7 KiB.
inline constexpr std::size_t kBoardFileCapacity = std::size_t{64} * 1024;

// A board file that cannot be read, with the line and column at fault.
class BoardFileError : public TextFileError {
  public:
    using TextFileError::TextFileError;
};

// The board a text describes; throws BoardFileError for anything it does not accept, a text
// over kBoardFileCapacity included.
BoardDescription ReadBoardText(std::string_view text);

// The text of a board; reading it gives the same board.
std::string WriteBoardText(const BoardDescription& board);

// The same without its first line and the comment under it: from the size line to the end of
// the drawing, as a challenge draws its boards.
std::string WriteBoardBody(const BoardDescription& board);

// The same with files. Loading throws FileError "Cannot open file <name>" when the file
// cannot be read; saving replaces a file only once the new one is completely written, and
// throws FileError "Cannot write file <name>" when it cannot.
BoardDescription LoadBoardFile(const std::string& name);
void SaveBoardFile(const std::string& name, const BoardDescription& board);

}  // namespace robotsim
