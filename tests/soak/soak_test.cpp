// A million steps of random programs on random boards, with "Generate Grid", "Reset" and
// "Start" mixed in, as a restless class of learners would. Nothing may crash or trip the
// sanitizers, and resident memory must stay flat once warmed up.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>

#include "program/instruction_set.h"
#include "program/run_control.h"
#include "runtime/errors.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "support/fakes.h"
#include "world/board.h"

namespace robotsim {
namespace {

// The second field of statm is the resident size in pages; with pages of 4096 bytes, 500 pages
// make 2000 kB. If the file cannot be opened or read, the result is 0.
long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Makes random program texts, partly faulty on purpose, from a fixed seed. Its random source is
// separate from the board's, so the two sequences do not disturb each other.
class Soak {
  public:
    explicit Soak(std::uint32_t seed) : pick_(seed) {}

    // Both ends are included, and high must not be below low. Pick(0, 9) with a draw of 18565
    // gives 5.
    int Pick(int low, int high) { return low + pick_.Draw() % (high - low + 1); }

    std::string Target() {
        // Seven targets in ten are plain numbers from 0 to 15; the rest are -1, a number from the
        // wider range -5 to 120, or no number at all.
        switch (Pick(0, 9)) {
            case 0:
                return "-1";
            case 1:
                return std::to_string(Pick(-5, 120));
            case 2:
                return "x";
            default:
                return std::to_string(Pick(0, 15));
        }
    }

    // Every instruction of the language, and a name that is none.
    std::string_view Name() {
        const auto set = InstructionSet();
        // The upper end is one past the last instruction, and that extra value stands for "Jump".
        const int pick = Pick(0, static_cast<int>(set.size()));
        return pick < static_cast<int>(set.size()) ? set[static_cast<std::size_t>(pick)].Name
                                                   : "Jump";
    }

    // Built by appending, one piece at a time.
    std::string Line() {
        std::string line;
        const int slot = Pick(0, 15);
        if (Pick(0, 200) == 0) {
            line.append(Pick(0, 1) ? "-1" : "5G");
        } else {
            // Slots are written with two digits, so 7 becomes "07". About one line in 201 gets a
            // bad slot instead.
            if (slot < 10)
                line.push_back('0');
            line += std::to_string(slot);
        }
        line += Name();
        // Shapes 0 to 5 give two targets, as in "(3,12)", 6 gives one, and 7 to 9 give none.
        const int shape = Pick(0, 9);
        if (shape <= 6) {
            line += '(';
            line += Target();
            if (shape < 6) {
                line += ',';
                line += Target();
            }
            line += ')';
        }
        return line;
    }

    LineList Program() {
        std::vector<std::string> lines;
        const int count = Pick(1, 20);
        for (int i = 0; i < count; ++i)
            lines.push_back(Line());
        return LineList(std::move(lines));
    }

  private:
    SplitMixRandom pick_;
};

TEST(SoakTest, AMillionRandomStepsOnRandomBoards) {
    Soak soak(2026);
    SplitMixRandom random(7);
    testing::RecordingMessages messages;
    testing::FakeTimer timer;
    Board board(random);
    ProgramState program;
    RunControl run(program, board, timer, &messages);
    board.GenerateBoard(15, 9, 24);

    const auto start = [&] {
        // Many programs are faulty, so a refused start is expected. If the timer is then off, the
        // next step tries another program.
        try {
            run.Start(soak.Program());
        } catch (const RobotSimError&) {
        }
    };
    start();
    [[maybe_unused]] long warmedUp = 0;
    constexpr long kSteps = 1'000'000;
    for (long step = 0; step < kSteps; ++step) {
        // Memory is first measured after 100,000 steps, so that early growth to a working size
        // does not count.
        if (step == kSteps / 10)
            warmedUp = ResidentKilobytes();
        // Each of the three actions comes about once in 3000 steps, so some 333 times in the whole
        // run.
        switch (soak.Pick(0, 2999)) {
            case 0:
                board.GenerateBoard(soak.Pick(2, 30), soak.Pick(2, 30), soak.Pick(1, 30));
                break;
            case 1:
                run.Reset();
                break;
            case 2:
                start();
                break;
            default:
                break;
        }
        // With the timer off there is nothing to tick: this step goes to starting a new program,
        // on a new board if the game is over.
        if (!timer.Enabled()) {
            if (board.GameOver())
                board.GenerateBoard(soak.Pick(2, 30), soak.Pick(2, 30), 24);
            start();
            continue;
        }
        try {
            run.Tick();
        } catch (const RobotSimError&) {
        }
        // Emptied after each tick, or the recorded messages would pile up and look like a leak.
        messages.shown.clear();
        board.Picture().TakeDirtyRect();
        // This must hold even after a tick that threw.
        ASSERT_TRUE(program.ProgramCounter == kHalted ||
                    ProgramStore::IsSlot(program.ProgramCounter));
    }
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back on purpose, so the figure is only
    // meaningful without it.
    const long grown = ResidentKilobytes() - warmedUp;
    // Over the 900,000 steps since the first measurement, a leak of two bytes a step would add
    // about 1757 kB and fail here.
    EXPECT_LT(grown, 1024) << "resident memory grew by " << grown << " kB after warm-up";
#endif
}

}  // namespace
}  // namespace robotsim
