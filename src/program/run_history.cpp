/*
 * Stores checkpoints of a run in step order and makes boards and pictures from them again. Add
 * appends and thins the list when it grows too long, and At finds the checkpoint a replay starts
 * from. ReplayPictures repeats the whole run on a board of its own, so the live run and its
 * history stay untouched. Callers must add checkpoints in ascending step order, because the search
 * depends on it.
 */
#include "program/run_history.h"

#include <algorithm>

#include "program/stepper.h"
#include "world/board.h"

namespace robotsim {

void RunHistory::Clear() {
    checkpoints_.clear();
    interval_ = kFirstInterval;
    furthest_ = 0;
}

void RunHistory::Add(RunCheckpoint checkpoint) {
    furthest_ = std::max(furthest_, checkpoint.Step);
    checkpoints_.push_back(std::move(checkpoint));
    if (checkpoints_.size() > kMaxCheckpoints)
        Thin();
}

void RunHistory::Thin() {
    // Going from 64 to 128 drops the checkpoints at 64 and 192 and keeps 128 and 256. Step 0 and
    // outside changes stay whatever their step, so many outside changes can keep the list above
    // the limit.
    interval_ *= 2;
    std::vector<RunCheckpoint> kept;
    kept.reserve(checkpoints_.size() / 2 + 1);
    for (RunCheckpoint& checkpoint : checkpoints_) {
        if (checkpoint.Outside || checkpoint.Step == 0 || checkpoint.Step % interval_ == 0)
            kept.push_back(std::move(checkpoint));
    }
    checkpoints_ = std::move(kept);
}

void RunHistory::ForgetAfter(std::int64_t step) {
    // Checkpoints at the step itself stay; only later ones go, and the furthest step moves back
    // with them.
    while (!checkpoints_.empty() && checkpoints_.back().Step > step)
        checkpoints_.pop_back();
    furthest_ = step;
}

const RunCheckpoint* RunHistory::At(std::int64_t step) const {
    // Finds the first checkpoint past the step and takes the one before it. With steps 0, 64, 64
    // and 128, asking for 100 gives the second 64. The pointer holds only until the list changes.
    const auto after = std::upper_bound(
        checkpoints_.begin(), checkpoints_.end(), step,
        [](std::int64_t s, const RunCheckpoint& checkpoint) { return s < checkpoint.Step; });
    return after == checkpoints_.begin() ? nullptr : &*(after - 1);
}

std::size_t RunHistory::Bytes() const {
    std::size_t bytes = checkpoints_.capacity() * sizeof(RunCheckpoint);
    const PictureDifference* shared = nullptr;
    for (const RunCheckpoint& checkpoint : checkpoints_) {
        // Checkpoints that share a picture follow one another, so comparing with the previous one
        // is enough to count it once.
        if (checkpoint.Picture && checkpoint.Picture.get() != shared) {
            shared = checkpoint.Picture.get();
            bytes += shared->Bytes();
        }
        // Both factors are widened before multiplying, so a large board does not overflow. Each
        // cell is then counted as two 32-bit values.
        const auto cells = static_cast<std::size_t>(checkpoint.Board.Cols) *
                           static_cast<std::size_t>(checkpoint.Board.Rows);
        bytes += 2 * cells * sizeof(std::int32_t) + sizeof(SplitMixRandom);
    }
    return bytes;
}

void RestoreBoard(Board& board, const RunCheckpoint& checkpoint) {
    if (checkpoint.Picture) {
        board.SetBoard(checkpoint.Board, *checkpoint.Picture);
    } else {
        board.SetBoard(checkpoint.Board);
    }
    // The random source is dereferenced unchecked, so a checkpoint must hold one.
    board.RestoreRandom(*checkpoint.Random, checkpoint.CoinFlips);
}

void ReplayPictures(const RunHistory& history, const ProgramStore& store, std::int64_t upTo,
                    const std::function<void(const Canvas& picture, std::int64_t step,
                                             std::uint32_t periodMs)>& frame) {
    const std::vector<RunCheckpoint>& checkpoints = history.Checkpoints();
    if (checkpoints.empty())
        return;
    upTo = std::min(upTo, history.Furthest());
    // Cloned so that the replay draws from its own source and leaves the checkpoint's as it was.
    // It is declared before the board and so outlives it.
    std::unique_ptr<RandomSource> random = checkpoints.front().Random->Clone();
    Board board(*random);
    ProgramState program;
    program.Store = store;
    Stepper stepper(program, board);
    std::uint32_t interval = 0;
    std::size_t next = 0;  // the next checkpoint to look at
    StepResult result;
    for (std::int64_t step = 0; step <= upTo; ++step) {
        if (step > 0) {
            // Follows the rule of RunControl::ApplyStep: a period holds until a step gives
            // another, and a failed step keeps its slot.
            stepper.ExecuteStep(program.ProgramCounter, result);
            if (result.Period)
                interval = *result.Period;
            if (result.End != StepEnd::Failed)
                program.ProgramCounter = result.Next;
        }
        // The board as the run found it: the start, and each change from outside, which came
        // after the step of its checkpoint.
        while (next < checkpoints.size() && checkpoints[next].Step <= step) {
            const RunCheckpoint& checkpoint = checkpoints[next++];
            // Ordinary checkpoints are passed over, since the replay reaches the same state
            // itself. If several outside changes share a step, they are applied in order and the
            // last one stands.
            if (checkpoint.Step == step && (step == 0 || checkpoint.Outside)) {
                RestoreBoard(board, checkpoint);
                program.ProgramCounter = checkpoint.Counter;
                program.StepInterval = checkpoint.StepInterval;
                interval = checkpoint.TimerInterval;
            }
        }
        // Called once for each step from 0 to upTo, so upTo 3 gives four pictures.
        frame(board.Picture(), step, interval);
    }
}

}  // namespace robotsim
