// The cost of the board's drawing and generation, each against a plain loop that writes the
// same pixels, so that the ratios hold on any machine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "batch/board_run.h"
#include "program/program_blocks.h"
#include "program/program_check.h"
#include "program/program_text.h"
#include "program/run_control.h"
#include "runtime/manual_timer.h"
#include "runtime/program_file.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "view/board_drawing.h"
#include "world/board.h"

namespace robotsim {
namespace {

// One tick of the default program on a 30 x 30 board: the instruction and its repaints, as
// the window's timer runs it.
void DefaultProgramSteps(benchmark::State& state, bool drawing) {
    SplitMixRandom random(11);
    ManualTimer timer;
    Board board(random);
    board.SetDrawing(drawing);
    board.GenerateBoard(30, 30, 30);
    ProgramState program;
    RunControl run(program, board, timer, nullptr);
    run.Start(LineList::FromText(kDefaultProgram));
    for (auto _ : state) {
        run.Tick();
        board.Picture().TakeDirtyRect();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DefaultProgramStep(benchmark::State& state) {
    DefaultProgramSteps(state, true);
}
BENCHMARK(BM_DefaultProgramStep);

// The same ticks without drawing, as robotsim-run runs them.
void BM_DefaultProgramStepWithoutDrawing(benchmark::State& state) {
    DefaultProgramSteps(state, false);
}
BENCHMARK(BM_DefaultProgramStepWithoutDrawing);

// Whole runs as robotsim-run makes them, without drawing: a shipped program on fresh 15 x 9
// boards, timed per step.
void RunnerSteps(benchmark::State& state, const char* file) {
    ProgramStore store;
    LoadProgram(store,
                LineList::FromText(ReadProgramText(std::string(ROBOTSIM_PROGRAMS) + "/" + file)));
    BoardRunSettings settings;
    settings.MaxSteps = 20000;
    std::uint32_t seed = 1;
    std::int64_t steps = 0;
    for (auto _ : state) {
        const BoardResult result = RunOnBoard(store, settings, seed++);
        steps += result.Steps;
        benchmark::DoNotOptimize(result.Marked);
    }
    state.SetItemsProcessed(steps);  // items per second are steps per second
}
void BM_RunnerProg1(benchmark::State& state) {
    RunnerSteps(state, "prog1.txt");
}
void BM_RunnerProg2(benchmark::State& state) {
    RunnerSteps(state, "prog2.txt");
}
void BM_RunnerProg3(benchmark::State& state) {
    RunnerSteps(state, "prog3.txt");
}
BENCHMARK(BM_RunnerProg1);
BENCHMARK(BM_RunnerProg2);
BENCHMARK(BM_RunnerProg3);

// Writes one cell's 24 x 24 interior into a picture-sized buffer, row by row.
void BM_PlainCellFill(benchmark::State& state) {
    const BoardStyle s = StyleOf(BoardSettings{});
    const int width = PictureWidth(s, kDefaultCols);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      PictureHeight(s, kDefaultRows));
    std::uint32_t color = 0xFFFFFFFFu;
    for (auto _ : state) {
        for (int y = 101; y <= 124; ++y) {
            std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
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
    const BoardStyle s = StyleOf(BoardSettings{});
    Canvas canvas;
    PrepareBoardPicture(canvas, s, kDefaultCols, kDefaultRows);
    for (auto _ : state) {
        PaintCell(canvas, s, Cell{7, 4}, false);
        benchmark::DoNotOptimize(canvas.Indices());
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
    Board board(random);
    for (auto _ : state) {
        board.GenerateBoard(30, 30, 30);
        benchmark::DoNotOptimize(board.Picture().Indices());
    }
}
BENCHMARK(BM_GenerateBoard30x30);

// A program of 100 lines, every slot filled, with tests, jumps and a few names that are none.
std::string Program100Lines() {
    std::string text;
    const char* names[] = {"Go", "Turn", "Clean", "Trun"};
    for (int s = 0; s < 100; ++s) {
        char line[32];
        if (s % 3 == 0)
            std::snprintf(line, sizeof line, "%02dCan(%02d,%02d)\n", s, (s + 7) % 100, s);
        else
            std::snprintf(line, sizeof line, "%02d%s\n", s, names[s % 4]);
        text += line;
    }
    return text;
}

// The checker on it: what the window does after a pause in typing.
void BM_CheckProgram100Lines(benchmark::State& state) {
    const LineList lines = LineList::FromText(Program100Lines());
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckProgram(lines));
}
BENCHMARK(BM_CheckProgram100Lines);

// The same program cut into blocks, as the block view shows it after an edit, and a block
// inserted at its top, which moves every slot and jump.
void BM_Blocks100Lines(benchmark::State& state) {
    const std::string text = Program100Lines();
    for (auto _ : state)
        benchmark::DoNotOptimize(BlocksOfText(text));
}
BENCHMARK(BM_Blocks100Lines);

void BM_InsertBlock99Lines(benchmark::State& state) {
    std::string text = Program100Lines();
    text.erase(text.rfind("99"));  // a slot left to move into
    for (auto _ : state)
        benchmark::DoNotOptimize(InsertBlock(text, 0, *FindInstruction("Go")));
}
BENCHMARK(BM_InsertBlock99Lines);

}  // namespace
}  // namespace robotsim
