// How many boards a second a challenge is graded on: as the window checks a program (the pool
// on all cores but one, beside the window's thread) and as robotsim-run grades it (all cores).
// The challenge is the shipped "Clean any room" with its sample solution: 200 boards of 15 x 9,
// each run until clean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "batch/challenge_check.h"
#include "program/program_text.h"
#include "runner/challenge_batch.h"
#include "runner/runner_main.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

const std::string kChallenge = std::string(ROBOTSIM_CHALLENGES) + "/4-clean-any-room.challenge";
const std::string kSolution =
    std::string(ROBOTSIM_CHALLENGES) + "/examples/4-clean-any-room.solution.txt";

int Cores() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void BM_ChallengeCheckInWindow(benchmark::State& state) {
    const auto challenge = std::make_shared<const Challenge>(LoadChallengeFile(kChallenge));
    ProgramStore program;
    LoadProgram(program, LineList::FromText(ReadProgramText(kSolution)));
    std::int64_t boards = 0;
    for (auto _ : state) {
        ChallengeCheck check(challenge, program, std::max(1, Cores() - 1));
        ThreadWorkRunner work;
        work.Start([&check] { check.Run(); });
        work.Wait();
        boards += check.BoardsDone();
        benchmark::DoNotOptimize(check.Grade().Passed);
    }
    state.SetItemsProcessed(boards);  // items per second are boards per second
}
BENCHMARK(BM_ChallengeCheckInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChallengeGradeInRunner(benchmark::State& state) {
    std::int64_t boards = 0;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunnerMain({"--challenge", kChallenge, kSolution}, out, err);
        benchmark::DoNotOptimize(code);
        boards += 200;
    }
    state.SetItemsProcessed(boards);
}
BENCHMARK(BM_ChallengeGradeInRunner)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace robotsim
