#include "program/loop_watch.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

// A count with its thousands grouped as the language writes them: 1,204 in English.
std::string Grouped(std::int64_t value) {
    //: The mark between a number's thousands, as in 1,204.
    const std::string mark = Core::Tr(",");
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so positions still to come stay valid: "1204" gets its mark at 1,
    // while "204" starts at 0 and gets none.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), mark);
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string LoopNotice(const FoundLoop& loop) {
    return Fill(Core::Tr("Since step %1 this run repeats itself every %n steps: it will never "
                         "finish",
                         "Since step %1 this run repeats itself every %n step: it will never "
                         "finish",
                         loop.Length, Grouped(loop.Length)),
                {Grouped(loop.Start)});
}

std::string LoopMessage(std::int64_t start, std::int64_t length) {
    return Fill(Core::Tr("since step %1 it repeats itself every %n steps",
                         "since step %1 it repeats itself every %n step", length),
                {std::to_string(start)});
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
    // A step count other than the last one seen means the run was restarted or moved on unwatched.
    const bool sameStretch = watching_ && board.Revision() == revision_ && stepsRun == lastSteps_;
    if (!sameStretch && board.Exists() && board.RobotCell())
        Begin(board, program, stepsRun);
}

void LoopWatch::AfterStep(const Board& board, const ProgramState& program, std::int64_t stepsRun) {
    // Noted even when the rest is skipped; otherwise the next BeforeStep would begin again and
    // drop the loop found.
    lastSteps_ = stepsRun;
    if (!watching_ || found_ || board.Revision() != revision_)
        return;
    const std::optional<std::int64_t> length = finder_.Observe(board, program.ProgramCounter);
    if (!length)
        return;
    // Two copies from the point where the watch began, one a round ahead.
    std::unique_ptr<RandomSource> firstRandom = startRandom_->Clone();
    // Each copy draws from its own clone, and startRandom_ stays unused for a later candidate.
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
        // The replay counts from the watch's start: begun at 200 and repeating from 4 gives 204.
        found_ = FoundLoop{beganAt_ + *start, *length};
    }
}

void LoopWatch::Stop() {
    // found_ stays, so Found() still answers until the next Begin.
    watching_ = false;
    finder_.Stop();
}

}  // namespace robotsim
