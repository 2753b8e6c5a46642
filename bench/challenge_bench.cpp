// How many boards a second a challenge is graded on: as the window checks a program (the pool
// on all cores but one, beside the window's thread) and as robotsim-run grades it (all cores).
// The challenge is the shipped "Clean any room" with its sample solution: 200 boards of 15 x 9,
// each run until clean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "batch/batch_stop.h"
#include "batch/challenge_check.h"
#include "batch/class_grading.h"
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

// A failing program's check as the window makes it, its likely mistake named (1), against its
// boards graded alone (0). The wrong example of "Clean any room" fails from its first board and
// no rule is sure of it, so every rule and repair is tried: naming's dearest case.
void BM_ChallengeFailingCheck(benchmark::State& state) {
    const auto challenge = std::make_shared<const Challenge>(LoadChallengeFile(kChallenge));
    const std::string wrong =
        std::string(ROBOTSIM_CHALLENGES) + "/examples/4-clean-any-room.wrong.txt";
    const std::vector<std::string> lines = LineList::FromText(ReadProgramText(wrong)).Lines();
    ProgramStore program;
    LoadProgram(program, LineList(lines));
    const std::vector<ChallengeRun> runs = ChallengeRuns(*challenge);
    const int threads = std::max(1, Cores() - 1);
    for (auto _ : state) {
        if (state.range(0) == 1) {
            ChallengeCheck check(challenge, program, threads, lines);
            check.Run();
            benchmark::DoNotOptimize(check.Grade().LikelyMistake);
        } else {
            BatchStop stop;
            const ClassGrading grading =
                GradePrograms(*challenge, runs, {program}, {""}, threads, stop,
                              [](const GradedBoard&) { return true; });
            benchmark::DoNotOptimize(grading.Builders.front().Grade().Passed);
        }
    }
}
BENCHMARK(BM_ChallengeFailingCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// A class of 30 programs (the ten examples, three times) graded on the same 200 boards, as
// robotsim-run grades it, without the report (0) and with it (1); the report's size in bytes.
void BM_ClassGrade(benchmark::State& state) {
    const std::string examples = std::string(ROBOTSIM_CHALLENGES) + "/examples";
    std::vector<std::string> args{"--challenge", kChallenge};
    for (int round = 0; round < 3; ++round) {
        for (const auto& entry : std::filesystem::directory_iterator(examples)) {
            if (entry.path().extension() == ".txt")
                args.push_back(entry.path().string());
        }
    }
    const std::filesystem::path report =
        std::filesystem::temp_directory_path() / "robotsim-bench-class.html";
    if (state.range(0) == 1) {
        args.emplace_back("--report");
        args.push_back(report.string());
    }
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(RunnerMain(args, out, err));
    }
    // Every row of the CSV needs the same counters.
    state.counters["report_bytes"] = 0;
    if (state.range(0) == 1) {
        state.counters["report_bytes"] = static_cast<double>(std::filesystem::file_size(report));
        std::filesystem::remove(report);
    }
}
BENCHMARK(BM_ClassGrade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace robotsim
