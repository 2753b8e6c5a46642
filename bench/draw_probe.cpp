// Runs one drawing operation a given number of times, for counting its instructions under
// valgrind --tool=callgrind, which do not change when the machine is busy: the count of a run
// of N less that of a run of 0, divided by N, is the operation's cost.
// Usage: draw_probe fill|plain-fill|step|generate|plain-picture N
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "program/program_text.h"
#include "program/run_control.h"
#include "runtime/manual_timer.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "view/board_drawing.h"
#include "world/board.h"

namespace {

using namespace robotsim;

// The same operations as the benchmarks of figures 1 to 3, against the same plain loops.
void Fill(long n) {
    const BoardStyle s = StyleOf(BoardSettings{});
    Canvas canvas;
    PrepareBoardPicture(canvas, s, kDefaultCols, kDefaultRows);
    // One repaint before the count, in runs of 0 too, as a board has had before any step: what
    // the canvas works out once for a picture is not a repaint's cost. The picture is read
    // after each repaint, as the window shows it: a repaint the canvas holds back is written
    // then.
    PaintCell(canvas, s, Cell{7, 4}, true);
    for (long i = 0; i < n; ++i) {
        PaintCell(canvas, s, Cell{7, 4}, (i & 1) != 0);
        asm volatile("" : : "r"(canvas.Indices()) : "memory");
    }
}

void PlainFill(long n) {
    const BoardStyle s = StyleOf(BoardSettings{});
    const int width = PictureWidth(s, kDefaultCols);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      PictureHeight(s, kDefaultRows));
    std::uint32_t color = 0xFFFFFFFFu;
    for (long i = 0; i < n; ++i) {
        for (int y = 101; y <= 124; ++y) {
            std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
            for (int x = 176; x <= 199; ++x)
                row[x] = color;
        }
        color ^= 0x00FF00u;
        asm volatile("" : : "r"(pixels.data()) : "memory");
    }
}

void Steps(long n) {
    SplitMixRandom random(11);
    ManualTimer timer;
    Board board(random);
    board.GenerateBoard(30, 30, 30);
    ProgramState program;
    RunControl run(program, board, timer, nullptr);
    run.Start(LineList::FromText(kDefaultProgram));
    for (long i = 0; i < n; ++i) {
        run.Tick();
        board.Picture().TakeDirtyRect();
    }
}

void Generate(long n) {
    SplitMixRandom random(1);
    Board board(random);
    for (long i = 0; i < n; ++i)
        board.GenerateBoard(30, 30, 30);
}

void PlainPicture(long n) {
    std::vector<std::uint32_t> pixels(751u * 751u);
    std::uint32_t color = 0xFFFFFFFFu;
    for (long i = 0; i < n; ++i) {
        for (std::uint32_t& p : pixels)
            p = color;
        color ^= 0x00FF00u;
        asm volatile("" : : "r"(pixels.data()) : "memory");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    const long n = std::strtol(argv[2], nullptr, 10);
    const struct {
        const char* Name;
        void (*Run)(long);
    } operations[] = {{"fill", Fill},
                      {"plain-fill", PlainFill},
                      {"step", Steps},
                      {"generate", Generate},
                      {"plain-picture", PlainPicture}};
    for (const auto& operation : operations) {
        if (std::strcmp(argv[1], operation.Name) == 0) {
            operation.Run(n);
            return 0;
        }
    }
    return 2;
}
