// The cost of the board's drawing and generation, each against a plain loop that writes the
// same pixels, so that the ratios hold on any machine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "runtime/modal_message.h"
#include "runtime/random_source.h"
#include "view/board_drawing.h"
#include "world/board.h"

namespace robotsim {
namespace {

class SilentMessages final : public ModalMessage {
  public:
    void Show(const std::string&) override {}
};

// Writes one cell's 24 x 24 interior into a picture-sized buffer, row by row.
void BM_PlainCellFill(benchmark::State& state) {
    BoardSettings s;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(PictureWidth(s)) * PictureHeight(s));
    std::uint32_t color = 0xFFFFFFFFu;
    for (auto _ : state) {
        for (int y = 101; y <= 124; ++y) {
            std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * PictureWidth(s);
            for (int x = 176; x <= 199; ++x)
                row[x] = color;
        }
        color ^= 0x00FF00u;
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCellFill);

// PaintCell of an unmarked cell: one bounded flood fill of the same interior.
void BM_PaintCell(benchmark::State& state) {
    BoardSettings s;
    Canvas canvas;
    PrepareBoardPicture(canvas, s);
    for (auto _ : state) {
        PaintCell(canvas, s, 7, 4, false);
        benchmark::DoNotOptimize(canvas.Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintCell);

// Writes every pixel of the 751 x 751 picture once.
void BM_PlainPictureFill(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(751u * 751u);
    std::uint32_t color = 0xFFFFFFFFu;
    for (auto _ : state) {
        for (auto& p : pixels)
            p = color;
        color ^= 0x00FF00u;
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainPictureFill);

void BM_GenerateBoard30x30(benchmark::State& state) {
    SplitMixRandom random(1);
    SilentMessages messages;
    Board board(random, messages);
    for (auto _ : state) {
        board.GenerateBoard(30, 30, 30);
        benchmark::DoNotOptimize(board.Picture().Bits());
    }
}
BENCHMARK(BM_GenerateBoard30x30);

}  // namespace
}  // namespace robotsim
