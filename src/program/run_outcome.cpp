#include "program/run_outcome.h"

namespace robotsim {
namespace {

std::optional<RunOutcome> Standing(RunStop end, const Board& board) {
    const std::optional<Cell> at = board.RobotCell();
    const std::optional<Heading> facing = board.RobotHeading();
    if (!at || !facing)
        return std::nullopt;
    return RunOutcome{end, *at, *facing};
}

}  // namespace

std::optional<RunOutcome> RunOutcomeOf(const RunSession& session, const Board& board) {
    switch (session.State()) {
        case RunState::Halted:
            return Standing(RunStop::Halted, board);
        case RunState::Failed:
            return Standing(RunStop::Failed, board);
        case RunState::Crashed:
            if (const std::optional<CrashSite> crash = board.Crash())
                return RunOutcome{RunStop::Crashed, crash->At, crash->Facing};
            return std::nullopt;
        case RunState::Running:
        case RunState::Paused:
            if (session.Loop())
                return Standing(RunStop::EndlessLoop, board);
            return std::nullopt;
        case RunState::Idle:
            break;
    }
    return std::nullopt;
}

}  // namespace robotsim
