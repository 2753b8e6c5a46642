// A run's history as the timeline uses it: jumps to random steps of a one-million-step run on
// a 30 x 30 board (the median of 21, drawn as the window draws), against one full redraw of
// the picture; and the memory the history holds after ten million steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "program/program_text.h"
#include "program/run_control.h"
#include "runtime/manual_timer.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "world/board.h"

namespace robotsim {
namespace {

struct LongRun {
    LongRun(std::int64_t steps, bool drawing) {
        board.SetDrawing(drawing);
        board.GenerateBoard(30, 30, 30);
        control.KeepHistory(true);
        control.Start(LineList::FromText(kDefaultProgram));
        for (std::int64_t i = 0; i < steps; ++i)
            control.Tick();
    }
    SplitMixRandom random{11};
    Board board{random};
    ProgramState program;
    ManualTimer timer;
    RunControl control{program, board, timer, nullptr};
};

void BM_HistoryJumpInMillionStepRun(benchmark::State& state) {
    static LongRun run(1'000'000, true);
    SplitMixRandom draws(5);
    std::vector<double> ms;
    for (auto _ : state) {
        const std::int64_t step = (std::int64_t{draws.Draw()} * 32768 + draws.Draw()) % 1'000'000;
        const auto start = std::chrono::steady_clock::now();
        run.control.JumpTo(step);
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        benchmark::DoNotOptimize(run.board.Picture().Indices());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}
BENCHMARK(BM_HistoryJumpInMillionStepRun)->Iterations(21)->Unit(benchmark::kMillisecond);

// One full redraw of a 30 x 30 board's picture, as the end of a jump draws it.
void BM_FullRedraw30x30(benchmark::State& state) {
    SplitMixRandom random(11);
    Board board(random);
    board.GenerateBoard(30, 30, 30);
    const BoardDescription description = board.Describe();
    for (auto _ : state) {
        board.SetBoard(description);
        benchmark::DoNotOptimize(board.Picture().Indices());
    }
}
BENCHMARK(BM_FullRedraw30x30)->Unit(benchmark::kMillisecond);

void BM_HistoryMemoryTenMillionSteps(benchmark::State& state) {
    for (auto _ : state) {
        LongRun run(10'000'000, false);
        state.counters["history_mb"] =
            static_cast<double>(run.control.History().Bytes()) / (1024.0 * 1024.0);
        state.counters["checkpoints"] = static_cast<double>(run.control.History().Count());
    }
}
BENCHMARK(BM_HistoryMemoryTenMillionSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace robotsim
