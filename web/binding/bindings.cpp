// The core as the browser page sees it, through embind: one run a board, its picture as the
// canvas's own bytes (each pixel R, G, B, A in memory, as the page's ImageData wants them).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "js_types.h"
#include "program/help_notice.h"
#include "program/instruction_set.h"
#include "program/program_blocks.h"
#include "program/program_check.h"
#include "program/program_text.h"
#include "program/run_details_text.h"
#include "runtime/bidi_isolates.h"
#include "runtime/errors.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "step_measure.h"
#include "web_check.h"
#include "web_course.h"
#include "web_run.h"
#include "world/board_file.h"
#include "world/challenge.h"
#include "world/challenge_file.h"
#include "world/course_session.h"
#include "world/prediction.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

// A list as a JavaScript array.
template <typename T>
emscripten::val ArrayOf(const std::vector<T>& values) {
    emscripten::val array = emscripten::val::array();
    for (const T& value : values)
        array.call<void>("push", value);
    return array;
}

// A picture's pixels as the bytes R, G, B, A an ImageData takes, in memory the page copies
// before it calls again.
emscripten::val BytesOf(const Canvas& picture) {
    static std::vector<std::uint32_t> words;
    words = picture.Words();
    return emscripten::val(emscripten::typed_memory_view(
        words.size() * 4, reinterpret_cast<const unsigned char*>(words.data())));
}

JsBytes PictureBytes(const WebRun& run) {
    return BytesOf(run.Picture());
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
JsRunDetails DetailsOf(const WebRun& run) {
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

// Each entry of a challenge's boards, for the page to list: a board file's name, a board
// drawn in the challenge, or generated ones by their size and seeds; each with the index of
// its first run, by which the page opens it.
emscripten::val BoardEntriesOf(const Challenge& challenge) {
    emscripten::val entries = emscripten::val::array();
    double firstRun = 0;
    for (const ChallengeBoards& boards : challenge.Boards) {
        emscripten::val entry = emscripten::val::object();
        entry.set("firstRun", firstRun);
        if (const auto* named = std::get_if<NamedBoard>(&boards)) {
            entry.set("kind", std::string("file"));
            entry.set("name", named->Name);
            ++firstRun;
        } else if (std::holds_alternative<DrawnBoard>(boards)) {
            entry.set("kind", std::string("drawn"));
            ++firstRun;
        } else {
            const auto& generated = std::get<GeneratedBoards>(boards);
            entry.set("kind", std::string("generated"));
            entry.set("cols", generated.Cols);
            entry.set("rows", generated.Rows);
            entry.set("borders", generated.Borders);
            entry.set("firstSeed", static_cast<double>(generated.FirstSeed));
            entry.set("lastSeed", static_cast<double>(generated.LastSeed));
            firstRun += static_cast<double>(generated.Count());
        }
        entries.call<void>("push", entry);
    }
    return entries;
}

// The challenge's title and its task's lines in the learner's language (the browser's), and
// its count of boards, for the page.
JsChallenge ChallengeOf(const WebCheck& check, const std::string& language) {
    emscripten::val result = emscripten::val::object();
    const Challenge& challenge = check.Task();
    result.set("title", challenge.TitleIn(language));
    result.set("task", ArrayOf(challenge.TaskIn(language)));
    result.set("boards", static_cast<double>(check.Boards()));
    result.set("entries", BoardEntriesOf(challenge));
    return result;
}

std::string OpenChallenge(WebCheck& check, const std::string& file, const std::string& text,
                          const JsStrings& boardFiles) {
    return check.Open(file, text, emscripten::vecFromJSArray<std::string>(boardFiles));
}

std::string CheckWithChallenge(WebCheck& check, const std::string& program,
                               const JsProgress& progress) {
    return check.Check(program,
                       [&progress](std::int64_t done) { progress(static_cast<double>(done)); });
}

// The last check: its sentence, and each failing board's line ("seed 17: crashed at step 5").
JsCheckResult ResultOf(const WebCheck& check) {
    const ChallengeCheck& last = check.Last();
    emscripten::val result = emscripten::val::object();
    result.set("text", CheckResultText(last.Grade(), last.Cancelled(), last.Boards(),
                                       check.Task().MedianStepsBar));
    result.set("passed", last.Grade().Passed);
    // The likely mistake's code, for the hint a course keys to it; "" when none was named.
    result.set("mistake",
               last.Grade().LikelyMistake ? last.Grade().LikelyMistake->Code : std::string());
    std::vector<std::string> failures;
    for (const FailedBoard& failed : last.Failures())
        failures.push_back(FailedBoardText(failed));
    result.set("failures", ArrayOf(failures));
    return result;
}

std::string FailingBoard(const WebCheck& check, int failure) {
    return failure < 0 ? std::string() : check.FailingBoardText(static_cast<std::size_t>(failure));
}

std::string BoardTextOf(const WebCheck& check, double run) {
    return check.BoardTextAt(static_cast<std::int64_t>(run));
}

std::string ReadCourse(WebCourse& course, const std::string& file, const std::string& text,
                       const JsStrings& files) {
    return course.Read(file, text, emscripten::vecFromJSArray<std::string>(files));
}

// What the page must do after an event of the course, as CourseUpdate says it: text is null
// when the text box stays, lesson -1 when no lesson opens; error is the reason an event was
// refused, which changed nothing.
emscripten::val PlaceValue(Cell at, Heading facing) {
    emscripten::val place = emscripten::val::object();
    place.set("col", at.Col);
    place.set("row", at.Row);
    place.set("facing", std::string(facing.Name()));
    return place;
}

emscripten::val OutcomeValue(const RunOutcome& did) {
    emscripten::val outcome = PlaceValue(did.At, did.Facing);
    outcome.set("end", std::string(RunStopName(did.End)));
    return outcome;
}

JsJudgedPrediction JudgedValue(const JudgedPrediction& judged) {
    emscripten::val value = emscripten::val::object();
    value.set("right", judged.Right());
    value.set("text", PredictionText(judged));
    value.set("said", PlaceValue(judged.Said.At, judged.Said.Facing));
    value.set("did", OutcomeValue(judged.Did));
    return value;
}

bool IsObject(const emscripten::val& value) {
    return !value.isNull() && value.typeOf().as<std::string>() == "object";
}

// A cell and a facing as the page gives them, or nothing for values that are none.
std::optional<std::pair<Cell, Heading>> PlaceFrom(const emscripten::val& value) {
    if (!IsObject(value) || !value["col"].isNumber() || !value["row"].isNumber() ||
        !value["facing"].isString())
        return std::nullopt;
    const double col = value["col"].as<double>();
    const double row = value["row"].as<double>();
    const std::string facing = value["facing"].as<std::string>();
    if (col != std::floor(col) || row != std::floor(row) || std::abs(col) > 1e6 ||
        std::abs(row) > 1e6)
        return std::nullopt;
    for (const Heading heading : Heading::All()) {
        if (heading.Name() == facing)
            return std::pair(Cell{static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)},
                             heading);
    }
    return std::nullopt;
}

// A prediction and a run's outcome as the page gives them; throws RobotSimError for either
// that is not one.
JudgedPrediction JudgedFrom(const JsPredictedCell& said, const JsRunOutcomeIn& did) {
    const auto cell = PlaceFrom(said);
    const auto ended = PlaceFrom(did);
    const std::optional<RunStop> end = IsObject(did) && did["end"].isString()
                                           ? RunStopNamed(did["end"].as<std::string>())
                                           : std::nullopt;
    if (!cell)
        throw RobotSimError("a prediction is { col, row, facing }");
    if (!ended || !end)
        throw RobotSimError("a run's outcome is { end, col, row, facing }, as Outcome() gives it");
    return JudgedPrediction{Prediction{cell->first, cell->second},
                            RunOutcome{*end, ended->first, ended->second}};
}

JsRunOutcome OutcomeOf(const WebRun& run) {
    const std::optional<RunOutcome> did = run.Outcome();
    return did ? OutcomeValue(*did) : emscripten::val::null();
}

// A prediction judged against a run's outcome, outside a course; null for values that are none.
JsJudgedPrediction JudgeRunPrediction(const JsPredictedCell& said, const JsRunOutcomeIn& did) {
    try {
        return JudgedValue(JudgedFrom(said, did));
    } catch (const RobotSimError&) {
        return emscripten::val::null();
    }
}

JsCourseUpdate UpdateOf(const CourseUpdate& update, const std::string& error = "") {
    emscripten::val result = emscripten::val::object();
    result.set("text", update.Text ? emscripten::val(*update.Text) : emscripten::val::null());
    result.set("lesson", update.Lesson ? static_cast<int>(*update.Lesson) : -1);
    result.set("rowsChanged", update.RowsChanged);
    result.set("hintReady", update.HintReady);
    result.set("keepProgress", update.KeepProgress);
    result.set("keepDrafts", update.KeepDrafts);
    result.set("setAside", update.SetAsideKept);
    result.set("left", update.Left);
    result.set("message", update.Message);
    result.set("error", error);
    result.set("prediction",
               update.Prediction ? JudgedValue(*update.Prediction) : emscripten::val::null());
    return result;
}

template <typename Event>
JsCourseUpdate Handled(Event event) {
    try {
        return UpdateOf(event());
    } catch (const RobotSimError& error) {
        return UpdateOf({}, error.what());
    }
}

std::size_t LessonIndex(int lesson) {
    return lesson < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(lesson);
}

JsCourseUpdate StartCourse(WebCourse& course, const JsKeptProgress& kept,
                           const std::string& asideName, const std::string& drafts,
                           const std::string& textBox) {
    const std::optional<std::string> progress =
        kept.isString() ? std::optional(kept.as<std::string>()) : std::nullopt;
    return Handled([&] { return course.Start(progress, asideName, drafts, textBox); });
}
JsCourseUpdate OpenLessonOf(WebCourse& course, int lesson, const std::string& textBox) {
    return Handled([&] { return course.Session().OpenLesson(LessonIndex(lesson), textBox); });
}
JsCourseUpdate OpenNextLessonOf(WebCourse& course, const std::string& textBox) {
    return Handled([&] { return course.Session().OpenNextLesson(textBox); });
}
JsCourseUpdate TypedIn(WebCourse& course, const std::string& textBox) {
    return Handled([&] { return course.Session().Typed(textBox); });
}
JsCourseUpdate CheckFinishedOf(WebCourse& course, int lesson, const std::string& program,
                               bool passed, const std::string& mistake) {
    return Handled([&] {
        return course.Session().CheckFinished(LessonIndex(lesson), program, passed, mistake);
    });
}
JsCourseUpdate PredictionJudgedOf(WebCourse& course, int lesson, const JsPredictedCell& said,
                                  const JsRunOutcomeIn& did) {
    return Handled([&] {
        const JudgedPrediction judged = JudgedFrom(said, did);
        return course.Session().PredictionJudged(LessonIndex(lesson), judged.Said, judged.Did);
    });
}
JsCourseUpdate OpenHintOf(WebCourse& course) {
    return Handled([&] { return course.Session().OpenHint(); });
}
JsCourseUpdate ImportInto(WebCourse& course, const std::string& file, const std::string& text,
                          const std::string& textBox) {
    return Handled([&] { return course.Session().Import(file, text, textBox); });
}
JsCourseUpdate ExportedOf(const WebCourse& course, const std::string& file) {
    return Handled([&] { return course.Session().Exported(file); });
}
JsCourseUpdate LeaveCourse(WebCourse& course, const std::string& textBox) {
    return Handled([&] { return course.Session().Leave(textBox); });
}
// A hand-in's text, the file name offered for it and what handing it in did; or the reason
// the name is no name.
JsHandIn HandInOf(const WebCourse& course, const std::string& name) {
    emscripten::val result = emscripten::val::object();
    result.set("text", std::string());
    result.set("file", std::string());
    result.set("message", std::string());
    result.set("error", std::string());
    try {
        const CourseProgress handIn = course.Session().HandIn(name);
        const std::string file = CourseSession::HandInFileName(*handIn.Learner);
        result.set("text", WriteProgressText(handIn));
        result.set("file", file);
        result.set("message", course.Session().HandedIn(file).Message);
    } catch (const RobotSimError& error) {
        result.set("error", std::string(error.what()));
    }
    return result;
}
std::string CourseTitle(const WebCourse& course) {
    return course.Session().Title();
}
int LessonOf(const WebCourse& course) {
    const auto lesson = course.Session().Lesson();
    return lesson ? static_cast<int>(*lesson) : -1;
}
std::string LessonStateName(LessonState state) {
    switch (state) {
        case LessonState::NotTried:
            return "not-tried";
        case LessonState::Tried:
            return "tried";
        case LessonState::Passed:
            break;
    }
    return "passed";
}
// Each lesson as the list shows it, in the learner's language.
JsLessonRows RowsOf(const WebCourse& course) {
    emscripten::val rows = emscripten::val::array();
    for (const LessonRow& row : course.Session().Rows()) {
        emscripten::val shown = emscripten::val::object();
        shown.set("title", row.Title);
        shown.set("state", row.State);
        shown.set("text", row.Text);
        shown.set("progress", LessonStateName(row.Progress));
        shown.set("open", row.Open);
        shown.set("current", row.Current);
        rows.call<void>("push", shown);
    }
    return rows;
}
// The open lesson: its state sentence, its opened hints and which buttons work; null for none.
JsOpenLesson CurrentOf(const WebCourse& course) {
    const std::optional<OpenLessonView> view = course.Session().Current();
    if (!view)
        return emscripten::val::null();
    emscripten::val shown = emscripten::val::object();
    shown.set("lesson", static_cast<int>(view->Lesson));
    shown.set("title", view->Title);
    shown.set("state", view->State);
    shown.set("hints", ArrayOf(view->Hints));
    shown.set("canOpenHint", view->CanOpenHint);
    shown.set("canOpenNext", view->CanOpenNext);
    shown.set("asksPrediction", view->AsksPrediction);
    shown.set("predictionsRight", view->PredictionsRight);
    shown.set("predictionsWrong", view->PredictionsWrong);
    shown.set("lastPrediction", view->LastPrediction);
    return shown;
}
std::string LessonFileOf(const WebCourse& course, int lesson) {
    return lesson < 0 ? std::string() : course.LessonFile(static_cast<std::size_t>(lesson));
}
std::string LessonTextOf(const WebCourse& course, int lesson) {
    return lesson < 0 ? std::string() : course.LessonText(static_cast<std::size_t>(lesson));
}
std::string ProgressTextOf(const WebCourse& course) {
    return course.Session().IsOpen() ? course.Session().ProgressText() : std::string();
}
std::string DraftsTextOf(const WebCourse& course) {
    return course.Session().DraftsText();
}
std::string ExportFileNameOf(const WebCourse& course) {
    return course.Session().ExportFileName();
}
std::string CourseFileOf(const WebCourse& course) {
    return course.CourseFile();
}
std::string CourseTextOf(const WebCourse& course) {
    return course.CourseText();
}
JsStrings FilesOf(const WebCourse& course) {
    return ArrayOf(course.Files());
}
JsStrings ChallengeFiles(const std::string& text) {
    return ArrayOf(ChallengeFilesNamed(text));
}

JsStrings BoardFiles(const std::string& text) {
    return ArrayOf(BoardFilesNamed(text));
}

// What the checker finds in a text, each with its line and column (from 1), its length, its
// kind and its sentence.
JsFindings CheckText(const std::string& text) {
    emscripten::val findings = emscripten::val::array();
    for (const Finding& finding : CheckProgram(LineList::FromText(text))) {
        emscripten::val item = emscripten::val::object();
        item.set("line", finding.Line);
        item.set("column", finding.Column);
        item.set("length", finding.Length);
        item.set("kind", std::string(FindingKindName(finding.Kind)));
        item.set("message", finding.Message);
        findings.call<void>("push", item);
    }
    return findings;
}

// A program's text as blocks, one a line, for the block view; joined, the lines and their
// ends give back the text.
JsProgramBlocks ProgramBlocksOf(const std::string& text) {
    const ProgramBlocks program = BlocksOfText(text);
    emscripten::val blocks = emscripten::val::array();
    for (const ProgramBlock& block : program.Blocks) {
        emscripten::val item = emscripten::val::object();
        item.set("line", block.Line);
        item.set("lineEnd", block.LineEnd);
        item.set("slot", block.Slot ? emscripten::val(*block.Slot) : emscripten::val::null());
        item.set("instruction", block.Kind ? emscripten::val(std::string(block.Kind->Name))
                                           : emscripten::val::null());
        item.set("first", block.First);
        item.set("second", block.Second);
        item.set("reason", block.Reason);
        blocks.call<void>("push", item);
    }
    emscripten::val result = emscripten::val::object();
    result.set("byteOrderMark", program.ByteOrderMark);
    result.set("blocks", blocks);
    return result;
}

JsBlockEdit EditOf(const BlockEdit& edit) {
    emscripten::val result = emscripten::val::object();
    result.set("text", edit.Text);
    result.set("refusal", edit.Refusal ? emscripten::val(*edit.Refusal) : emscripten::val::null());
    emscripten::val jumps = emscripten::val::array();
    for (const std::size_t at : edit.JumpsToDeleted)
        jumps.call<void>("push", static_cast<double>(at));
    result.set("jumpsToDeleted", jumps);
    return result;
}

// The page's edit refused before the core sees it, the text unchanged: a block before the
// first is no line, and a name that is no instruction is worded as the checker words it.
JsBlockEdit NoLine(const std::string& text, int at) {
    return EditOf({text, Fill(Core::Tr("there is no line %1"), {std::to_string(at + 1)})});
}

JsBlockEdit NoInstruction(const std::string& text, const std::string& name) {
    return EditOf({text, Fill(Core::Tr("%1 is no instruction, so this line does nothing"),
                              {"'" + name + "'"})});
}

// Inserts an instruction (by its name) as a line before block `at`, renumbering the slots
// after it.
JsBlockEdit InsertProgramBlock(const std::string& text, int at, const std::string& name, int first,
                               int second) {
    const InstructionKind* kind = FindInstruction(name);
    if (!kind)
        return NoInstruction(text, name);
    if (at < 0)
        return NoLine(text, at);
    return EditOf(InsertBlock(text, static_cast<std::size_t>(at), *kind, first, second));
}

// Deletes block `at`; the blocks whose jump led to the slot it emptied are named.
JsBlockEdit DeleteProgramBlock(const std::string& text, int at) {
    if (at < 0)
        return NoLine(text, at);
    return EditOf(DeleteBlock(text, static_cast<std::size_t>(at)));
}

// Rewrites block `at` as an instruction (by its name) in the slot its line has; nothing moves.
JsBlockEdit ReplaceProgramBlock(const std::string& text, int at, const std::string& name, int first,
                                int second) {
    const InstructionKind* kind = FindInstruction(name);
    if (!kind)
        return NoInstruction(text, name);
    if (at < 0)
        return NoLine(text, at);
    return EditOf(ReplaceBlock(text, static_cast<std::size_t>(at), *kind, first, second));
}

// Puts a raw block's line, edited as text, in place of block `at`'s line.
JsBlockEdit ReplaceProgramLine(const std::string& text, int at, const std::string& line) {
    if (at < 0)
        return NoLine(text, at);
    return EditOf(ReplaceBlockLine(text, static_cast<std::size_t>(at), line));
}

// "Save animation…": each frame's pixels (copied by the page before the next), its size and
// its period, to the page's encoder.
std::string ReplayFrames(const WebRun& run, const JsFrameSink& frame) {
    return run.Replay([&frame](const Canvas& picture, std::uint32_t period) {
        frame(BytesOf(picture), picture.Width(), picture.Height(), period);
    });
}

JsNumbers ShutOffRects(const WebRun& run) {
    return ArrayOf(run.ShutOff());
}

std::string DefaultProgram() {
    return std::string(kDefaultProgram);
}
// A task, a hint or a message as the page shows it in the language's direction.
std::string InLanguageDirection(const std::string& text) {
    return ShownInLanguageDirection(text);
}

std::string HelpNotice() {
    return std::string(kHelpNotice);
}

// Puts the core's texts (errors, run details, the checker, what is said) in the language of a
// browser's locale ("de-DE"), when the core speaks it; answers the language chosen.
std::string UseLocaleLanguage(const std::string& locale) {
    UseLanguage(LanguageOfLocale(locale));
    return std::string(CurrentLanguage());
}

// A language's texts as the page fetched them (an object of English to translation): the
// page's core carries none, so that a visit downloads one language's, not every one's.
void AddLanguageTexts(const std::string& code, const JsTexts& texts) {
    const emscripten::val entries =
        emscripten::val::global("Object").call<emscripten::val>("entries", texts);
    const auto count = entries["length"].as<unsigned>();
    std::vector<std::pair<std::string, std::string>> list;
    list.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const emscripten::val entry = entries[i];
        list.emplace_back(entry[0].as<std::string>(), entry[1].as<std::string>());
    }
    AddTexts(code, std::move(list));
}

// The languages the core speaks, each by its own name, for the page's "Language".
JsLanguages LanguageList() {
    emscripten::val list = emscripten::val::array();
    for (const Language& language : Languages()) {
        emscripten::val entry = emscripten::val::object();
        entry.set("code", std::string(language.Code));
        entry.set("name", std::string(language.NativeName));
        entry.set("rtl", language.RightToLeft);
        list.call<void>("push", entry);
    }
    return list;
}

// The most a file may hold, so that the page refuses a larger one before reading it whole.
JsFileCapacities FileCapacities() {
    emscripten::val capacities = emscripten::val::object();
    capacities.set("text", static_cast<double>(kTextCapacity));
    capacities.set("board", static_cast<double>(kBoardFileCapacity));
    capacities.set("challenge", static_cast<double>(kChallengeFileCapacity));
    return capacities;
}

// The instruction names, for the text box's colours and completion.
JsStrings InstructionNames() {
    std::vector<std::string> names;
    for (const InstructionKind& kind : InstructionSet())
        names.emplace_back(kind.Name);
    return ArrayOf(names);
}

}  // namespace

EMSCRIPTEN_BINDINGS(robotsim) {
    emscripten::class_<WebRun>("WebRun")
        .constructor<std::uint32_t>()
        .function("Generate", &WebRun::Generate)
        .function("Start", &WebRun::Start)
        .function("Tick", &WebRun::Tick)
        .function("Reset", &WebRun::Reset)
        .function("Step", &WebRun::Step)
        .function("StepBack", &WebRun::StepBack)
        .function("TogglePause", &WebRun::TogglePause)
        .function("JumpTo", &WebRun::JumpTo)
        .function("Details", &DetailsOf)
        .function("BoardText", &WebRun::BoardText)
        .function("OpenBoardText", &WebRun::OpenBoardText)
        .function("Click", &WebRun::Click)
        .function("Replay", &ReplayFrames)
        .function("KeyWall", &WebRun::KeyWall)
        .function("KeyCell", &WebRun::KeyCell)
        .function("ShutOff", &ShutOffRects)
        .function("CellSize", &WebRun::CellSize)
        .function("Undo", &WebRun::Undo)
        .function("Redo", &WebRun::Redo)
        .function("BoardChanges", &WebRun::BoardChanges)
        .function("CanUndo", &WebRun::CanUndo)
        .function("CanRedo", &WebRun::CanRedo)
        .function("Faster", &WebRun::Faster)
        .function("Slower", &WebRun::Slower)
        .function("TextEdited", &WebRun::TextEdited)
        .function("ClearBreakpoints", &WebRun::ClearBreakpoints)
        .function("AddBreakpoint", &WebRun::AddBreakpoint)
        .function("TakeMessage", &WebRun::TakeMessage)
        .function("State", &WebRun::State)
        .function("Outcome", &OutcomeOf)
        .function("StateText", &WebRun::StateText)
        .function("TakeSpeech", &WebRun::TakeSpeech)
        .function("BoardDescription", &WebRun::DescribeBoard)
        .function("CellText", &WebRun::DescribeCell)
        .function("RobotReport", &WebRun::RobotReport)
        .function("RunningLine", &WebRun::RunningLine)
        .function("FailingLine", &WebRun::FailingLine)
        .function("StepInterval", &WebRun::StepInterval)
        .function("Steps", &WebRun::Steps)
        .function("Cols", &WebRun::Cols)
        .function("Rows", &WebRun::Rows)
        .function("Borders", &WebRun::Borders)
        .function("PictureBytes", &PictureBytes)
        .function("PictureWidth", &WebRun::PictureWidth)
        .function("PictureHeight", &WebRun::PictureHeight)
        .function("TimerInterval", &TimerInterval)
        .function("TimerEnabled", &TimerEnabled)
        .function("TimerRestarts", &TimerRestarts);
    emscripten::class_<WebCheck>("WebCheck")
        .constructor<>()
        .function("Open", &OpenChallenge)
        .function("Challenge", &ChallengeOf)
        .function("Check", &CheckWithChallenge)
        .function("Result", &ResultOf)
        .function("FailingBoard", &FailingBoard)
        .function("BoardText", &BoardTextOf);
    emscripten::class_<WebCourse>("WebCourse")
        .constructor<>()
        .function("Read", &ReadCourse)
        .function("KeptTitle", &WebCourse::KeptTitle)
        .function("Start", &StartCourse)
        .function("OpenLesson", &OpenLessonOf)
        .function("OpenNextLesson", &OpenNextLessonOf)
        .function("Typed", &TypedIn)
        .function("CheckFinished", &CheckFinishedOf)
        .function("PredictionJudged", &PredictionJudgedOf)
        .function("OpenHint", &OpenHintOf)
        .function("Import", &ImportInto)
        .function("Exported", &ExportedOf)
        .function("HandIn", &HandInOf)
        .function("Leave", &LeaveCourse)
        .function("Title", &CourseTitle)
        .function("Lesson", &LessonOf)
        .function("Rows", &RowsOf)
        .function("Current", &CurrentOf)
        .function("LessonFile", &LessonFileOf)
        .function("LessonText", &LessonTextOf)
        .function("ProgressText", &ProgressTextOf)
        .function("DraftsText", &DraftsTextOf)
        .function("ExportFileName", &ExportFileNameOf)
        .function("CourseFile", &CourseFileOf)
        .function("CourseText", &CourseTextOf)
        .function("Files", &FilesOf);
    emscripten::function("BoardFilesNamed", &BoardFiles);
    emscripten::function("ChallengeFilesNamed", &ChallengeFiles);
    emscripten::function("ChallengeTitle", &ChallengeTitleIn);
    emscripten::function("CourseTitle", &CourseTitleIn);
    emscripten::function("CheckText", &CheckText);
    emscripten::function("JudgePrediction", &JudgeRunPrediction);
    emscripten::function("BlocksOfText", &ProgramBlocksOf);
    emscripten::function("InsertProgramBlock", &InsertProgramBlock);
    emscripten::function("DeleteProgramBlock", &DeleteProgramBlock);
    emscripten::function("ReplaceProgramBlock", &ReplaceProgramBlock);
    emscripten::function("ReplaceProgramLine", &ReplaceProgramLine);
    emscripten::function("DefaultProgram", &DefaultProgram);
    emscripten::function("HelpNotice", &HelpNotice);
    emscripten::function("InLanguageDirection", &InLanguageDirection);
    emscripten::function("InstructionNames", &InstructionNames);
    emscripten::function("UseLanguage", &UseLocaleLanguage);
    emscripten::function("Languages", &LanguageList);
    emscripten::function("FileCapacities", &FileCapacities);
    emscripten::function("AddTexts", &AddLanguageTexts);
    emscripten::function("DefaultProgramStepsPerSecond", &DefaultProgramStepsPerSecond);
    emscripten::function("DefaultProgramCheckStepsPerSecond", &DefaultProgramCheckStepsPerSecond);
}

}  // namespace robotsim
