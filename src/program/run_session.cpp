/*
 * Drives one run for a front end: Tick and Step both go through Watched, which puts the loop watch
 * around the run control's call and notes the line of a step that failed or crashed. Slots are
 * turned into source lines only while linesMatchRun_ holds, which a successful Load sets and
 * TextEdited clears. stoppedAt_ keeps a step count rather than a line, so a breakpoint lets the
 * run go on once and still stops it on a later pass.
 */
#include "program/run_session.h"

#include "program/sensed_test.h"
#include "program/stepper.h"
#include "runtime/errors.h"
#include "world/reachable_cells.h"

namespace robotsim {

RunSession::RunSession(ProgramState& program, Board& board, Timer& timer, ModalMessage* messages)
    : program_(program), board_(board), run_(program, board, timer, messages) {
    run_.KeepHistory(true);
}

void RunSession::Load(const TextLines& lines) {
    loops_.Stop();
    stoppedAt_.reset();
    failingLine_.reset();
    // Stays false if Start throws, so no slot is matched to a line of a text that did not load.
    linesMatchRun_ = false;
    try {
        run_.Start(lines);
    } catch (const RobotSimError& error) {
        if (error.HasLine())
            failingLine_ = error.Line();
        throw;
    }
    linesMatchRun_ = true;
}

void RunSession::Start(const TextLines& lines) {
    Load(lines);
}

template <typename StepCall>
const StepResult* RunSession::Watched(StepCall step) {
    // The watch gets the board and program before the step changes them, then again afterwards if
    // the run went on.
    loops_.BeforeStep(board_, program_, run_.StepsRun());
    const StepResult* result = step();
    if (result && result->End == StepEnd::WentOn)
        loops_.AfterStep(board_, program_, run_.StepsRun());
    else if (result)
        loops_.Stop();
    if (result && linesMatchRun_) {
        // A robot that had crashed before gives Crashed with Executed false; that step's line did
        // not cause the crash, so it is not marked.
        const bool crashed = result->End == StepEnd::Crashed && result->Executed;
        if (result->Failed() || crashed) {
            const int line = program_.Store.SourceLine(result->Slot);
            if (line != ProgramStore::kNoLine)
                failingLine_ = line;
        }
    }
    return result;
}

bool RunSession::BreakpointNext() const {
    const std::optional<int> line = RunningLine();
    return line && breakpoints_ && breakpoints_->HasBreakpoint(*line);
}

const StepResult* RunSession::Tick() {
    // With a breakpoint ahead at step count 12, the first tick pauses and stores 12; after
    // resuming, the count is still 12, so the instruction runs. Coming back at count 20 pauses
    // again.
    if (run_.State() == RunState::Running && BreakpointNext() && stoppedAt_ != run_.StepsRun()) {
        run_.Pause();
        stoppedAt_ = run_.StepsRun();
        return nullptr;
    }
    return Watched([this] { return run_.Tick(); });
}

const StepResult* RunSession::Step(const TextLines& lines) {
    if (run_.State() == RunState::Idle) {
        Load(lines);
        // Load leaves the run started, so it is paused before anything else; the step below is
        // then made by hand.
        run_.Pause();
        if (BreakpointNext()) {
            stoppedAt_ = run_.StepsRun();
            return nullptr;
        }
    }
    Watched([this, &lines] { return run_.StepOnce(lines); });
    // Paused before the next instruction: going on runs it, breakpoint or not.
    stoppedAt_ = run_.StepsRun();
    return run_.LastStep();
}

bool RunSession::StepBack() {
    // At step 0 this asks for -1, which JumpTo refuses.
    return JumpTo(run_.StepsRun() - 1);
}

bool RunSession::JumpTo(std::int64_t step) {
    // A refused jump returns before the loop watch, stoppedAt_ or the failing line is touched.
    if (step < 0 || !run_.JumpTo(step))
        return false;
    loops_.Stop();
    // Paused before the next instruction: going on runs it, breakpoint or not; the step that
    // failed or crashed is ahead again.
    stoppedAt_ = run_.StepsRun();
    failingLine_.reset();
    return true;
}

void RunSession::TogglePause() {
    if (run_.State() == RunState::Running) {
        run_.Pause();
    } else {
        run_.Resume();
    }
}

void RunSession::Reset() {
    run_.Reset();
    loops_.Stop();
}

void RunSession::TextEdited() {
    linesMatchRun_ = false;
    failingLine_.reset();
}

std::optional<int> RunSession::NextSlot() const {
    // After a failure the counter itself is the answer, with no search for a filled slot.
    if (run_.State() == RunState::Failed)
        return program_.ProgramCounter;
    if (!run_.Loaded() || run_.State() == RunState::Halted)
        return std::nullopt;
    // Empty slots are skipped: with the counter at 4 and slots 4 to 6 empty, a filled slot 7 is
    // given.
    const std::int32_t slot = NextFilledSlot(program_.Store, program_.ProgramCounter);
    return slot == kHalted ? std::nullopt : std::optional<int>(slot);
}

std::optional<int> RunSession::RunningLine() const {
    const std::optional<int> slot = NextSlot();
    if (!linesMatchRun_ || !run_.Loaded() || !slot)
        return std::nullopt;
    const int line = program_.Store.SourceLine(*slot);
    return line == ProgramStore::kNoLine ? std::nullopt : std::optional<int>(line);
}

RunDetails RunSession::Details() const {
    RunDetails details;
    details.State = run_.State();
    details.Steps = run_.StepsRun();
    if (run_.Loaded() && run_.State() != RunState::Halted) {
        const std::int32_t slot = NextFilledSlot(program_.Store, program_.ProgramCounter);
        if (slot != kHalted) {
            details.NextSlot = slot;
            details.NextInstruction = program_.Store.Slot(slot);
        }
    }
    details.StepInterval = program_.StepInterval;
    details.ClockMs = run_.ClockMs();
    details.Cleaned = board_.MarkedCellCount();
    details.Cells = board_.CellCount();
    // Without a robot on the board both counts stay unset, which differs from zero. With 100 cells
    // and 88 reachable, ShutOff is 12.
    if (const std::optional<Cell> robot = board_.RobotCell()) {
        const std::int32_t reachable =
            CountReachableCells(board_.Borders(), robot->Col, robot->Row);
        details.Reachable = reachable;
        details.ShutOff = details.Cells - reachable;
    }
    if (const StepResult* step = run_.LastStep(); step && linesMatchRun_)
        details.LastTest = SensedTestText(program_.Store, *step);
    if (const std::optional<FoundLoop>& loop = loops_.Found())
        details.LoopNotice = LoopNotice(*loop);
    details.Furthest = run_.History().Furthest();
    return details;
}

}  // namespace robotsim
