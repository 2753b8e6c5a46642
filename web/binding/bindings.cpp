// The core as the browser page sees it, through embind: one run a board, its picture as the
// canvas's own bytes (each pixel R, G, B, A in memory, as the page's ImageData wants them).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <variant>
#include <vector>

#include "js_types.h"
#include "program/help_notice.h"
#include "program/instruction_set.h"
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

std::string OpenCourse(WebCourse& course, const std::string& file, const std::string& text,
                       const JsStrings& files) {
    return course.Open(file, text, emscripten::vecFromJSArray<std::string>(files));
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Each lesson as the page lists it, in the learner's language: its title, what the learner
// did, whether it is open, its hints opened (their texts) and how many failed checks open the
// next, its starter and the program last checked.
JsLessonRows LessonsOf(const WebCourse& course, const std::string& language) {
    emscripten::val lessons = emscripten::val::array();
    if (!course.IsOpen())
        return lessons;
    const CourseFollowing& following = course.Following();
    for (std::size_t l = 0; l < following.Lessons().Lessons.size(); ++l) {
        const CourseLesson& lesson = following.Lessons().Lessons[l];
        const LessonProgress& progress = following.Of(l);
        emscripten::val row = emscripten::val::object();
        row.set("title", lesson.Task.TitleIn(language));
        row.set("tries", progress.Tries);
        row.set("failures", progress.Failures);
        row.set("passed", progress.Passed);
        row.set("open", following.IsOpen(l));
        row.set("hintsAvailable", following.HintsAvailable(l));
        std::vector<std::string> hints;
        for (int h = 0; h < progress.HintsOpened && h < static_cast<int>(lesson.Hints.size());
             ++h) {
            hints.push_back(lesson.Hints[static_cast<std::size_t>(h)].TextIn(language));
        }
        row.set("hints", ArrayOf(hints));
        const auto next = static_cast<std::size_t>(progress.HintsOpened);
        row.set("nextHintAfter",
                next < lesson.Hints.size() ? lesson.Hints[next].AfterFailures : -1);
        row.set("starter", JoinedLines(lesson.Starter));
        row.set("program", JoinedLines(progress.Program));
        lessons.call<void>("push", row);
    }
    return lessons;
}

std::string CourseTitle(const WebCourse& course, const std::string& language) {
    return course.IsOpen() ? course.Following().Lessons().TitleIn(language) : std::string();
}
int NextLessonOf(const WebCourse& course, int lesson) {
    if (!course.IsOpen() || lesson < 0)
        return -1;
    const auto next = course.Following().NextLesson(static_cast<std::size_t>(lesson));
    return next ? static_cast<int>(*next) : -1;
}
int FirstToDoOf(const WebCourse& course) {
    return course.IsOpen() ? static_cast<int>(course.Following().FirstToDo()) : -1;
}
std::string LessonTextOf(const WebCourse& course, int lesson) {
    return lesson < 0 ? std::string() : course.LessonText(static_cast<std::size_t>(lesson));
}
void RecordCheckOf(WebCourse& course, int lesson, const std::string& program, bool passed) {
    if (lesson >= 0)
        course.RecordCheck(static_cast<std::size_t>(lesson), program, passed);
}
bool OpenHintOf(WebCourse& course, int lesson) {
    return lesson >= 0 && course.OpenHint(static_cast<std::size_t>(lesson));
}
// A hand-in's text, or the reason the name is no name.
JsHandIn HandInOf(const WebCourse& course, const std::string& name) {
    emscripten::val result = emscripten::val::object();
    try {
        result.set("text", course.HandInText(name));
        result.set("error", std::string());
    } catch (const RobotSimError& error) {
        result.set("text", std::string());
        result.set("error", std::string(error.what()));
    }
    return result;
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
        .function("Open", &OpenCourse)
        .function("Restore", &WebCourse::Restore)
        .function("Title", &CourseTitle)
        .function("Lessons", &LessonsOf)
        .function("LessonText", &LessonTextOf)
        .function("RecordCheck", &RecordCheckOf)
        .function("OpenHint", &OpenHintOf)
        .function("NextLesson", &NextLessonOf)
        .function("FirstToDo", &FirstToDoOf)
        .function("ProgressText", &WebCourse::ProgressText)
        .function("HandIn", &HandInOf)
        .function("Import", &WebCourse::Import);
    emscripten::function("BoardFilesNamed", &BoardFiles);
    emscripten::function("ChallengeFilesNamed", &ChallengeFiles);
    emscripten::function("ChallengeTitle", &ChallengeTitleIn);
    emscripten::function("CourseTitle", &CourseTitleIn);
    emscripten::function("CheckText", &CheckText);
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
