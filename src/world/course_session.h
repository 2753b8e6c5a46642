#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/course_progress.h"

namespace robotsim {

// What a front end must do after an event of a course session. The session touches no file,
// text box or screen: whoever shows the course applies this.
struct CourseUpdate {
    // The text box's new text, put in as one edit that Undo takes back; none: the text box
    // stays as it is.
    std::optional<std::string> Text;
    // The lesson whose challenge (its task and boards) to show, when one opens.
    std::optional<std::size_t> Lesson;
    // The lesson list and the open lesson's state are to be shown again.
    bool RowsChanged = false;
    // A hint can be opened now that could not before the event.
    bool HintReady = false;
    // The progress changed: the front end keeps ProgressText() where it keeps progress.
    bool KeepProgress = false;
    // The drafts changed: the front end keeps DraftsText() beside the progress.
    bool KeepDrafts = false;
    // The progress kept for the course cannot be read: the front end keeps it aside under the
    // name it gave, and never writes over it, before it keeps the fresh progress in its place
    // (KeepProgress). Message says so.
    bool SetAsideKept = false;
    // The course is left: the front end shows no course any more.
    bool Left = false;
    // A sentence to tell the learner (what an import or an export did), or "".
    std::string Message;
    // A prediction just judged, to show beside what the run did (Message says it in words).
    std::optional<JudgedPrediction> Prediction;
};

// A lesson as the course's list shows it, in the learner's language.
struct LessonRow {
    std::string Title;  // "Walk to a wall"
    std::string State;  // "locked", "not tried", "tried 2 times", "passed"
    std::string Text;   // "1. Walk to a wall: tried 2 times"
    LessonState Progress = LessonState::NotTried;
    bool Open = false;     // it may be opened
    bool Current = false;  // it is the open lesson
};

// The open lesson as it stands, in the learner's language.
struct OpenLessonView {
    std::size_t Lesson = 0;
    std::string Title;
    // "Lesson 1 of 3: Walk to a wall", and on a line of its own what comes next: passed, the
    // next lesson, or how many failed checks open the next hint.
    std::string State;
    // Each opened hint: "Hint 1: ...", then those keyed to a mistake a check found.
    std::vector<std::string> Hints;
    bool CanOpenHint = false;
    bool CanOpenNext = false;
    // The lesson asks for a prediction before each run (its course's "predict" line).
    bool AsksPrediction = false;
    // The predictions judged in the lesson, and the last one in words ("" for none).
    std::int32_t PredictionsRight = 0;
    std::int32_t PredictionsWrong = 0;
    std::string LastPrediction;
};

// The progress a front end kept for a course, as it read it.
struct KeptProgress {
    std::string Text;       // a progress file's text
    std::string ReadError;  // why the front end could not read it at all, or ""
    std::string AsideName;  // the name it is kept under if it cannot be read
};

// One learner following one course, the same in every front end: the open lesson, each
// lesson's draft and the text from before the course, the progress with its states, hints and
// next lesson, and the rule for progress that cannot be read. Each event gives what to show;
// the front end keeps the texts it is told to keep, shows the rows and the open lesson, and
// keeps no rule of its own. Texts come in the language chosen with UseLanguage.
class CourseSession {
  public:
    // Opens a course, with the progress kept for it (if any) and the drafts kept with it
    // (DraftsText(), or ""), while the text box holds textBox. Kept drafts of a course that was
    // open reopen its lesson with the text from before it; otherwise textBox is that text and
    // the first lesson to do opens. A course open before is left first.
    CourseUpdate Open(Course course, const std::optional<KeptProgress>& kept,
                      std::string_view keptDrafts, const std::string& textBox);
    bool IsOpen() const { return following_.has_value(); }

    // Opens a lesson: what the text box holds stays as the draft of the lesson left, and the
    // lesson's text comes in: its draft, else the program last checked, else its starter.
    // Throws RobotSimError for a lesson that is not open yet.
    CourseUpdate OpenLesson(std::size_t lesson, const std::string& textBox);
    // The first lesson after the open one that is open and not passed; nothing when none is.
    CourseUpdate OpenNextLesson(const std::string& textBox);
    // The learner typed: the text box's text is the open lesson's draft.
    CourseUpdate Typed(const std::string& textBox);
    // A check of a program on a lesson ended (a check made before another lesson opened still
    // counts for its own lesson), with the code of the likely mistake it found, if any: the
    // lesson's hint keyed to that mistake opens.
    CourseUpdate CheckFinished(std::size_t lesson, std::string_view program, bool passed,
                               std::string_view mistake = {});
    // A run of a lesson ended that the learner predicted: the prediction, judged against what
    // the run did, is kept with the lesson's progress (KeepProgress) and given back in
    // Prediction, with its sentence as Message. Throws RobotSimError for a cell off every
    // board (a column or row outside 0 to 29); a lesson the course has not changes nothing.
    CourseUpdate PredictionJudged(std::size_t lesson, const Prediction& said,
                                  const RunOutcome& did);
    // Opens the open lesson's next hint; throws RobotSimError when none can be opened yet.
    CourseUpdate OpenHint();
    // Brings in a progress file's or a hand-in's text (MergeProgress). Throws FileError with
    // the file, line and column for a text that cannot be read, and RobotSimError for another
    // course's progress. When the text box held only what the open lesson opened with, the
    // lesson's new program comes in.
    CourseUpdate Import(std::string_view file, std::string_view text, const std::string& textBox);
    // What an export to a file, or a hand-in, did, in words.
    CourseUpdate Exported(std::string_view file) const;
    CourseUpdate HandedIn(std::string_view file) const;
    // Leaves the course: the text from before it comes back, and the drafts stay.
    CourseUpdate Leave(const std::string& textBox);

    // The course's state. Throws RobotSimError while no course is open.
    const CourseFollowing& Following() const;
    std::optional<std::size_t> Lesson() const { return lesson_; }
    std::string Title() const;
    std::vector<LessonRow> Rows() const;
    // The open lesson, if any.
    std::optional<OpenLessonView> Current() const;
    // The progress as a progress file's text, without a learner's name.
    std::string ProgressText() const;
    // The progress with the learner's name, for a hand-in; throws RobotSimError for a name that
    // is no name (LearnerName).
    CourseProgress HandIn(std::string_view name) const;
    // The names offered for an export and a hand-in.
    std::string ExportFileName() const;
    static std::string HandInFileName(std::string_view name);
    // The drafts and, while a course is open, its open lesson and the text from before it, as
    // a text to keep beside the progress (it survives a course left, so nothing typed is
    // lost). A text it cannot read, given back, is no drafts.
    std::string DraftsText() const;

  private:
    void RequireCourse() const;
    std::string LessonName(std::size_t lesson) const;
    // What a lesson opens with, its draft left out: the program last checked, else its starter.
    std::string ProgramOf(std::size_t lesson) const;
    bool HintReady(std::size_t lesson) const;
    CourseUpdate Show(std::size_t lesson, const std::string& textBox);

    std::optional<CourseFollowing> following_;
    std::optional<std::size_t> lesson_;
    std::map<std::string, std::string> drafts_;  // by the lesson's challenge name
    std::string before_;                         // the text box before the course
};

}  // namespace robotsim
