#include "program/loop_watch.h"

namespace robotsim {
namespace {

// A count with its thousands grouped as English writes them: 1,204.
std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return value < 0 ? "-" + digits : digits;
}

const char* Steps(std::int64_t length) {
    return length == 1 ? " step" : " steps";
}

}  // namespace

std::string LoopNotice(const FoundLoop& loop) {
    return "Since step " + Grouped(loop.Start) + " this run repeats itself every " +
           Grouped(loop.Length) + Steps(loop.Length) + ": it will never finish";
}

std::string LoopMessage(std::int64_t start, std::int64_t length) {
    return "since step " + std::to_string(start) + " it repeats itself every " +
           std::to_string(length) + Steps(length);
}

void LoopWatch::Begin(const Board& board, const ProgramState& program, std::int64_t stepsRun) {
    startBoard_ = board.Describe();
    startRandom_ = board.CloneRandom();
    startProgram_ = program;
    revision_ = board.Revision();
    beganAt_ = stepsRun;
    found_.reset();
    finder_.Begin(board, program.ProgramCounter);
    watching_ = true;
}

void LoopWatch::BeforeStep(const Board& board, const ProgramState& program, std::int64_t stepsRun) {
    const bool sameStretch = watching_ && board.Revision() == revision_ && stepsRun == lastSteps_;
    if (!sameStretch && board.Exists() && board.RobotCell())
        Begin(board, program, stepsRun);
}

void LoopWatch::AfterStep(const Board& board, const ProgramState& program, std::int64_t stepsRun) {
    lastSteps_ = stepsRun;
    if (!watching_ || found_ || board.Revision() != revision_)
        return;
    const std::optional<std::int64_t> length = finder_.Observe(board, program.ProgramCounter);
    if (!length)
        return;
    // Two copies from the point where the watch began, one a round ahead.
    std::unique_ptr<RandomSource> firstRandom = startRandom_->Clone();
    std::unique_ptr<RandomSource> aheadRandom = startRandom_->Clone();
    Board first(*firstRandom);
    Board ahead(*aheadRandom);
    first.SetDrawing(false);
    ahead.SetDrawing(false);
    first.SetBoard(startBoard_);
    ahead.SetBoard(startBoard_);
    ProgramState firstProgram = startProgram_;
    ProgramState aheadProgram = startProgram_;
    if (const std::optional<std::int64_t> start =
            FindLoopStart(first, firstProgram, ahead, aheadProgram, *length, stepsRun - beganAt_)) {
        found_ = FoundLoop{beganAt_ + *start, *length};
    }
}

void LoopWatch::Stop() {
    watching_ = false;
    finder_.Stop();
}

}  // namespace robotsim
