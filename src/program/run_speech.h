#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program/program_state.h"
#include "program/run_session.h"
#include "program/run_state.h"
#include "program/step_result.h"
#include "world/board.h"

namespace robotsim {

// What a screen reader hears of a run, by the rule every front end keeps: a step by hand, or
// back, is heard whole with where the run stands; otherwise each change of the run's state,
// and an endless loop once, when it is found. A going run is never heard step by step: at
// 10 ms a step that would drown everything else.
class RunSpeech {
  public:
    RunSpeech(const RunSession& session, const ProgramState& program, const Board& board)
        : session_(session), program_(program), board_(board) {}

    // "Step" made this step; "Step back" or the timeline went back.
    void Stepped(const StepResult& step);
    void SteppedBack();
    // What to say now, each text once; nothing when nothing changed since the last call.
    std::vector<std::string> Take();

  private:
    const RunSession& session_;
    const ProgramState& program_;
    const Board& board_;
    std::optional<std::string> step_;  // said by the next Take instead of the change of state
    RunState announced_ = RunState::Idle;
    bool loopSaid_ = false;
};

}  // namespace robotsim
