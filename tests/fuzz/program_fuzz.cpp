// Feeds arbitrary bytes as program text through the loader, then runs the program for a few
// hundred steps on a small board that the input chooses, driven by the run control as the
// runner drives it. Any crash, sanitizer report or read outside the store, the board or the
// marks is a finding. An input that starts with '!' is also drawn, as the window draws it;
// the rest run without a picture, which is most of the work and reaches no other code.
// The same bytes as blocks must give back the bytes, and a block inserted and deleted where
// the input chooses must neither crash nor leave the text unreadable as blocks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "program/program_blocks.h"
#include "program/program_state.h"
#include "program/program_text.h"
#include "program/run_control.h"
#include "runtime/errors.h"
#include "runtime/manual_timer.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "world/board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace robotsim;
    constexpr int kSteps = 200;
    const bool draw = size > 0 && data[0] == '!';
    const std::string text(reinterpret_cast<const char*>(data) + (draw ? 1 : 0),
                           size - (draw ? 1 : 0));
    if (TextOfBlocks(BlocksOfText(text)) != text)
        __builtin_trap();
    const std::size_t at = size > 1 ? data[size - 1] % 8 : 0;
    const BlockEdit inserted =
        InsertBlock(text, at, InstructionSet()[at % InstructionSet().size()], -1, 99);
    if (!inserted.Refusal && BlocksOfText(DeleteBlock(inserted.Text, at).Text).Blocks.size() !=
                                 BlocksOfText(text).Blocks.size())
        __builtin_trap();

    ProgramState program;
    try {
        LoadProgram(program.Store, LineList::FromText(text));
    } catch (const RobotSimError&) {
        // A text that does not load still leaves the lines before its fault to run.
    }

    // The board depends on the input, so the fuzzer explores walls and placements too.
    std::uint32_t seed = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        seed = (seed ^ data[i]) * 16777619u;
    SplitMixRandom random(seed);
    Board board(random);
    board.SetDrawing(draw);
    board.GenerateBoard(2 + static_cast<int>(seed % 5), 2 + static_cast<int>((seed >> 8) % 4),
                        static_cast<int>((seed >> 16) % 12));
    ManualTimer timer;
    RunControl run(program, board, timer, nullptr);
    run.Begin();
    for (int step = 0; step < kSteps && run.State() == RunState::Running; ++step) {
        run.Tick();
        const std::int32_t counter = program.ProgramCounter;
        if (!ProgramStore::IsSlot(counter) && counter != kHalted)
            __builtin_trap();
    }
    return 0;
}
