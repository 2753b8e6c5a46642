// The core as the browser page sees it, through embind: one run a board, its picture as the
// canvas's own bytes (each pixel R, G, B, A in memory, as the page's ImageData wants them).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "program/help_notice.h"
#include "program/run_details_text.h"
#include "program/program_text.h"
#include "step_measure.h"
#include "web_run.h"

namespace robotsim {
namespace {

emscripten::val PictureBytes(const WebRun& run) {
    const Canvas& picture = run.Picture();
    const auto size =
        static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4;
    return emscripten::val(emscripten::typed_memory_view(
        size, reinterpret_cast<const unsigned char*>(picture.Bits())));
}

std::uint32_t TimerInterval(const WebRun& run) {
    return run.RunTimer().Interval();
}
bool TimerEnabled(const WebRun& run) {
    return run.RunTimer().Enabled();
}
std::uint32_t TimerRestarts(const WebRun& run) {
    return run.RunTimer().Restarts();
}
// The run details as the page shows them: [caption, text] rows, then the timeline's end and
// the endless-loop sentence.
emscripten::val DetailsOf(const WebRun& run) {
    const RunDetails details = run.Details();
    emscripten::val rows = emscripten::val::array();
    for (const DetailRow& row : RunDetailRows(details)) {
        emscripten::val pair = emscripten::val::array();
        pair.call<void>("push", row.Caption);
        pair.call<void>("push", row.Text);
        rows.call<void>("push", pair);
    }
    emscripten::val result = emscripten::val::object();
    result.set("rows", rows);
    result.set("steps", static_cast<double>(details.Steps));
    result.set("furthest", static_cast<double>(details.Furthest));
    result.set("loop", details.LoopNotice.value_or(""));
    return result;
}

std::string DefaultProgram() {
    return std::string(kDefaultProgram);
}
std::string HelpNotice() {
    return std::string(kHelpNotice);
}

}  // namespace

EMSCRIPTEN_BINDINGS(robotsim) {
    emscripten::class_<WebRun>("WebRun")
        .constructor<std::uint32_t>()
        .function("generate", &WebRun::Generate)
        .function("start", &WebRun::Start)
        .function("tick", &WebRun::Tick)
        .function("reset", &WebRun::Reset)
        .function("step", &WebRun::Step)
        .function("stepBack", &WebRun::StepBack)
        .function("togglePause", &WebRun::TogglePause)
        .function("jumpTo", &WebRun::JumpTo)
        .function("details", &DetailsOf)
        .function("boardText", &WebRun::BoardText)
        .function("openBoardText", &WebRun::OpenBoardText)
        .function("faster", &WebRun::Faster)
        .function("slower", &WebRun::Slower)
        .function("textEdited", &WebRun::TextEdited)
        .function("clearBreakpoints", &WebRun::ClearBreakpoints)
        .function("addBreakpoint", &WebRun::AddBreakpoint)
        .function("takeMessage", &WebRun::TakeMessage)
        .function("state", &WebRun::State)
        .function("announcement", &WebRun::Announcement)
        .function("boardDescription", &WebRun::DescribeBoard)
        .function("runningLine", &WebRun::RunningLine)
        .function("failingLine", &WebRun::FailingLine)
        .function("stepInterval", &WebRun::StepInterval)
        .function("steps", &WebRun::Steps)
        .function("cols", &WebRun::Cols)
        .function("rows", &WebRun::Rows)
        .function("borders", &WebRun::Borders)
        .function("pictureBytes", &PictureBytes)
        .function("pictureWidth", &WebRun::PictureWidth)
        .function("pictureHeight", &WebRun::PictureHeight)
        .function("timerInterval", &TimerInterval)
        .function("timerEnabled", &TimerEnabled)
        .function("timerRestarts", &TimerRestarts);
    emscripten::function("defaultProgram", &DefaultProgram);
    emscripten::function("helpNotice", &HelpNotice);
    emscripten::function("defaultProgramStepsPerSecond", &DefaultProgramStepsPerSecond);
}

}  // namespace robotsim
