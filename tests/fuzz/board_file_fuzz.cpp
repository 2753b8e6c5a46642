// Feeds arbitrary bytes to the board file reader. It must either refuse them with a
// BoardFileError that names the line and the column at fault, or give a board that stands,
// whose file reads back to the same board. Any crash, sanitizer report or other exception is
// a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/random_source.h"
#include "world/board.h"
#include "world/board_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace robotsim;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BoardDescription board;
    try {
        board = ReadBoardText(text);
    } catch (const BoardFileError& error) {
        if (error.FileLine() < 1 || error.FileColumn() < 1)
            __builtin_trap();
        return 0;
    }
    if (!(ReadBoardText(WriteBoardText(board)) == board))
        __builtin_trap();
    SplitMixRandom random(1);
    Board made(random);
    made.SetDrawing(false);
    made.SetBoard(board);  // a board that was read must stand
    if (!(made.Describe() == board))
        __builtin_trap();
    return 0;
}
