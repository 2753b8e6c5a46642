#include "program/run_speech.h"

#include "program/loop_watch.h"
#include "program/run_announcement.h"

namespace robotsim {

void RunSpeech::Stepped(const StepResult& step) {
    step_ = SteppedAnnouncement(step, program_.Store, board_, session_.Control().StepsRun(),
                                session_.State(), session_.NextSlot());
}

void RunSpeech::SteppedBack() {
    // Back on a step that ended the run, its change of state says it.
    if (session_.State() == RunState::Paused) {
        step_ = SteppedBackAnnouncement(board_, session_.Control().StepsRun(), session_.NextSlot());
    }
}

std::vector<std::string> RunSpeech::Take() {
    std::vector<std::string> said;
    if (session_.Loop() && !loopSaid_)
        said.push_back(LoopNotice(*session_.Loop()));
    loopSaid_ = session_.Loop().has_value();
    if (step_) {
        // The step said where the run stands: its change of state is not said again.
        said.push_back(std::move(*step_));
        step_.reset();
        announced_ = session_.State();
    } else if (session_.State() != announced_) {
        announced_ = session_.State();
        if (std::optional<std::string> text =
                RunAnnouncement(announced_, session_.NextSlot(), board_))
            said.push_back(std::move(*text));
    }
    return said;
}

}  // namespace robotsim
