// Feeds arbitrary bytes as program text through the loader, then runs the program for up to a
// few thousand steps on a small board. Any crash, sanitizer report or read outside the store,
// the board or the marks is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "program/program_state.h"
#include "program/program_text.h"
#include "program/stepper.h"
#include "runtime/errors.h"
#include "runtime/manual_timer.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "world/board.h"

namespace {

class QuietMessages final : public robotsim::ModalMessage {
  public:
    void Show(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace robotsim;
    const std::string text(reinterpret_cast<const char*>(data), size);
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
    QuietMessages messages;
    Board board(random, messages);
    board.GenerateBoard(2 + static_cast<int>(seed % 5), 2 + static_cast<int>((seed >> 8) % 4),
                        static_cast<int>((seed >> 16) % 12));
    ManualTimer timer;
    Stepper stepper(program, board, timer, messages);

    std::int32_t counter = 0;
    for (int step = 0; step < 3000 && counter != kHalted; ++step) {
        try {
            counter = stepper.ExecuteStep(counter);
        } catch (const RobotSimError&) {
            break;
        }
        if (board.GameOver())
            break;
        if (!ProgramStore::IsSlot(counter) && counter != kHalted)
            __builtin_trap();
    }
    return 0;
}
