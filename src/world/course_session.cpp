#include "world/course_session.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "runtime/errors.h"
#include "runtime/file_name_of.h"
#include "runtime/file_position.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "world/board_limits.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

// The drafts' text: the open lesson and the text from before the course while one is open,
// then each draft, every text as its count of lines and the lines themselves, cut at LF alone
// so that each text comes back byte for byte.
//
//     robotsim drafts 1
//     open 2-clean-a-corridor.challenge
//     before 2
//     00Go
//
//     draft 1 1-walk-to-a-wall.challenge
//     00Go
constexpr std::string_view kDraftsHeader = "robotsim drafts 1";

struct KeptDrafts {
    std::optional<std::string> Open;
    std::string Before;
    std::map<std::string, std::string> Drafts;
};

void AppendLines(std::string& out, const std::string& text) {
    out += text;
    out += '\n';
}

class DraftsReader {
  public:
    explicit DraftsReader(std::string_view text) {
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string_view::npos;
             end = text.find('\n', start)) {
            lines_.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        lines_.push_back(text.substr(start));
    }

    // The drafts, or none at all for a text that is not drafts as DraftsText writes them.
    KeptDrafts Read() {
        KeptDrafts kept;
        if (lines_.empty() || lines_[0] != kDraftsHeader)
            return {};
        for (next_ = 1; next_ < lines_.size();) {
            const std::string_view line = lines_[next_++];
            if (line.starts_with("open ")) {
                kept.Open = std::string(line.substr(5));
            } else if (line.starts_with("before ")) {
                if (!TextOf(line.substr(7), kept.Before))
                    return {};
            } else if (line.starts_with("draft ")) {
                std::string_view rest = line.substr(6);
                const std::size_t space = rest.find(' ');
                std::string draft;
                if (space == std::string_view::npos || !TextOf(rest.substr(0, space), draft))
                    return {};
                kept.Drafts[std::string(rest.substr(space + 1))] = std::move(draft);
            } else if (!line.empty()) {
                return {};
            }
        }
        return kept;
    }

  private:
    // The text of the count of lines that follow; false when they are not there.
    bool TextOf(std::string_view count, std::string& text) {
        std::size_t lines = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), lines);
        if (error != std::errc() || end != count.data() + count.size() || lines == 0 ||
            lines > lines_.size() - next_) {
            return false;
        }
        text.clear();
        for (std::size_t k = 0; k < lines; ++k) {
            if (k > 0)
                text += '\n';
            text += lines_[next_++];
        }
        return true;
    }

    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

std::string StateWord(const CourseFollowing& following, std::size_t lesson) {
    if (!following.IsOpen(lesson))
        return Core::Tr("locked");
    const LessonProgress& progress = following.Of(lesson);
    switch (progress.State()) {
        case LessonState::Passed:
            return Core::Tr("passed");
        case LessonState::NotTried:
            return Core::Tr("not tried");
        case LessonState::Tried:
            break;
    }
    return Core::Tr("tried %n times", "tried once", progress.Tries);
}

std::string TitleOf(const CourseFollowing& following, std::size_t lesson) {
    return following.Lessons().Lessons[lesson].Task.TitleIn(CurrentLanguage());
}

}  // namespace

CourseUpdate CourseSession::Open(Course course, const std::optional<KeptProgress>& kept,
                                 std::string_view keptDrafts, const std::string& textBox) {
    // Another course open before gives back nothing of its own: the text from before it is
    // still the text from before this one.
    std::string before = IsOpen() ? before_ : textBox;
    CourseUpdate update;
    CourseProgress progress = NewProgress(course);
    if (kept) {
        try {
            if (!kept->ReadError.empty())
                throw RobotSimError(kept->ReadError);
            progress = ReadProgressText(kept->Text);
        } catch (const RobotSimError& error) {
            update.SetAsideKept = true;
            update.Message = Fill(Core::Tr("The progress kept for this course cannot be read "
                                           "(%1); it is kept as %2, and the course starts afresh"),
                                  {error.what(), kept->AsideName});
        }
    }
    KeptDrafts drafts = DraftsReader(keptDrafts).Read();
    following_.emplace(std::move(course), progress);
    lesson_.reset();
    drafts_ = std::move(drafts.Drafts);
    before_ = drafts.Open ? std::move(drafts.Before) : std::move(before);
    std::size_t lesson = following_->FirstToDo();
    if (drafts.Open) {
        const auto& lessons = following_->Lessons().Lessons;
        const auto found = std::find_if(
            lessons.begin(), lessons.end(),
            [&](const CourseLesson& candidate) { return candidate.ChallengeName == *drafts.Open; });
        const auto index = static_cast<std::size_t>(found - lessons.begin());
        if (found != lessons.end() && following_->IsOpen(index))
            lesson = index;
    }
    CourseUpdate shown = Show(lesson, textBox);
    shown.SetAsideKept = update.SetAsideKept;
    // The fresh progress takes the place of the text set aside, so that the next opening does
    // not set it aside again.
    shown.KeepProgress = update.SetAsideKept;
    shown.Message = std::move(update.Message);
    return shown;
}

void CourseSession::RequireCourse() const {
    if (!following_) {
        throw RobotSimError(Core::Tr("No course is open: open one with \"Open course…\" first"));
    }
}

const CourseFollowing& CourseSession::Following() const {
    RequireCourse();
    return *following_;
}

std::string CourseSession::LessonName(std::size_t lesson) const {
    return following_->Lessons().Lessons[lesson].ChallengeName;
}

std::string CourseSession::ProgramOf(std::size_t lesson) const {
    const LessonProgress& progress = following_->Of(lesson);
    return JoinedLines(!progress.Program.empty() ? progress.Program
                                                 : following_->Lessons().Lessons[lesson].Starter);
}

bool CourseSession::HintReady(std::size_t lesson) const {
    return following_->HintsAvailable(lesson) > following_->Of(lesson).HintsOpened;
}

CourseUpdate CourseSession::Show(std::size_t lesson, const std::string& textBox) {
    if (lesson_)
        Typed(textBox);
    lesson_ = lesson;
    const auto draft = drafts_.find(LessonName(lesson));
    const std::string text = draft != drafts_.end() ? draft->second : ProgramOf(lesson);
    CourseUpdate update;
    if (text != textBox)
        update.Text = text;
    update.Lesson = lesson;
    update.RowsChanged = true;
    update.KeepDrafts = true;
    return update;
}

CourseUpdate CourseSession::OpenLesson(std::size_t lesson, const std::string& textBox) {
    RequireCourse();
    if (lesson >= following_->Lessons().Lessons.size())
        throw RobotSimError(Core::Tr("The course has no such lesson"));
    if (!following_->IsOpen(lesson)) {
        throw RobotSimError(Core::Tr("This lesson opens once the lesson before it is passed"));
    }
    return Show(lesson, textBox);
}

CourseUpdate CourseSession::OpenNextLesson(const std::string& textBox) {
    RequireCourse();
    if (!lesson_)
        return {};
    const std::optional<std::size_t> next = following_->NextLesson(*lesson_);
    return next ? Show(*next, textBox) : CourseUpdate{};
}

CourseUpdate CourseSession::Typed(const std::string& textBox) {
    if (!following_ || !lesson_)
        return {};
    // Text that is what the lesson opens with anyway is no draft, so that a later check or
    // import may bring its program in.
    const std::string name = LessonName(*lesson_);
    const auto draft = drafts_.find(name);
    if (textBox == ProgramOf(*lesson_)) {
        if (draft == drafts_.end())
            return {};
        drafts_.erase(draft);
    } else {
        if (draft != drafts_.end() && draft->second == textBox)
            return {};
        drafts_[name] = textBox;
    }
    CourseUpdate update;
    update.KeepDrafts = true;
    return update;
}

CourseUpdate CourseSession::CheckFinished(std::size_t lesson, std::string_view program, bool passed,
                                          std::string_view mistake) {
    RequireCourse();
    if (lesson >= following_->Lessons().Lessons.size())
        return {};
    const bool readyBefore = HintReady(lesson);
    following_->RecordCheck(lesson, LineList::FromText(program).Lines(), passed);
    // The program checked is kept with the progress; a draft that says the same is none.
    const auto draft = drafts_.find(LessonName(lesson));
    if (draft != drafts_.end() && draft->second == ProgramOf(lesson))
        drafts_.erase(draft);
    CourseUpdate update;
    update.RowsChanged = true;
    update.KeepProgress = true;
    update.KeepDrafts = true;
    if (lesson_ == lesson && !readyBefore && HintReady(lesson)) {
        update.HintReady = true;
        update.Message = Core::Tr("A hint is ready: press Hint to read it.");
    }
    // A hint keyed to the mistake the check found opens at once, beside those opened by count,
    // and stays open as the progress keeps it.
    if (!passed && following_->Lessons().Lessons[lesson].HintFor(mistake) &&
        following_->RecordMistake(lesson, mistake)) {
        if (lesson_ == lesson) {
            const std::string opened =
                Core::Tr("The check found a likely mistake: a hint on it is open.");
            update.Message =
                update.Message.empty() ? opened : Fill(Core::Tr("%1 %2"), {update.Message, opened});
        }
    }
    return update;
}

CourseUpdate CourseSession::PredictionJudged(std::size_t lesson, const Prediction& said,
                                             const RunOutcome& did) {
    RequireCourse();
    if (lesson >= following_->Lessons().Lessons.size())
        return {};
    const auto onSomeBoard = [](Cell cell) {
        return cell.Col >= 0 && cell.Row >= 0 && cell.Col < kMaxBoardSide &&
               cell.Row < kMaxBoardSide;
    };
    if (!onSomeBoard(said.At) || !onSomeBoard(did.At))
        throw RobotSimError(Core::Tr("A prediction names a cell of the board"));
    const JudgedPrediction judged{said, did};
    following_->RecordPrediction(lesson, judged);
    CourseUpdate update;
    update.RowsChanged = true;
    update.KeepProgress = true;
    update.Message = PredictionText(judged);
    update.Prediction = judged;
    return update;
}

CourseUpdate CourseSession::OpenHint() {
    RequireCourse();
    if (!lesson_ || following_->OpenHint(*lesson_) == nullptr)
        throw RobotSimError(Core::Tr("No hint is open yet: check your program first"));
    CourseUpdate update;
    update.RowsChanged = true;
    update.KeepProgress = true;
    return update;
}

CourseUpdate CourseSession::Import(std::string_view file, std::string_view text,
                                   const std::string& textBox) {
    RequireCourse();
    CourseProgress other;
    try {
        other = ReadProgressText(text);
    } catch (const ProgressFileError& error) {
        throw FileError(FilePositionMessage(std::string(file), error.FileLine(), error.FileColumn(),
                                            error.Reason()));
    }
    const std::optional<std::string> opening =
        lesson_ ? std::optional(ProgramOf(*lesson_)) : std::nullopt;
    const bool readyBefore = lesson_ && HintReady(*lesson_);
    following_->Import(other);
    CourseUpdate update;
    update.RowsChanged = true;
    update.KeepProgress = true;
    // Text the learner typed stays; a text box that holds only what the lesson opened with
    // shows the program imported.
    if (lesson_ && (textBox == *opening || textBox.empty())) {
        const std::string program = ProgramOf(*lesson_);
        if (program != textBox)
            update.Text = program;
        drafts_.erase(LessonName(*lesson_));
        update.KeepDrafts = true;
    }
    update.HintReady = lesson_ && !readyBefore && HintReady(*lesson_);
    const std::size_t lessons = following_->Lessons().Lessons.size();
    std::size_t passed = 0;
    for (std::size_t l = 0; l < lessons; ++l)
        passed += following_->Of(l).Passed ? 1 : 0;
    update.Message = Fill(Core::Tr("Imported the progress from %1: %2 of %n lessons passed.",
                                   "Imported the progress from %1: %2 of %n lessons passed.",
                                   static_cast<std::int64_t>(lessons)),
                          {file, std::to_string(passed)});
    return update;
}

CourseUpdate CourseSession::Exported(std::string_view file) const {
    CourseUpdate update;
    update.Message = Fill(Core::Tr("Exported the progress to %1."), {file});
    return update;
}

CourseUpdate CourseSession::HandedIn(std::string_view file) const {
    CourseUpdate update;
    update.Message = Fill(Core::Tr("Handed in as %1: give this file to your teacher."), {file});
    return update;
}

CourseUpdate CourseSession::Leave(const std::string& textBox) {
    if (!following_)
        return {};
    Typed(textBox);
    CourseUpdate update;
    if (before_ != textBox)
        update.Text = std::move(before_);
    update.Left = true;
    update.RowsChanged = true;
    update.KeepDrafts = true;
    following_.reset();
    lesson_.reset();
    before_.clear();
    return update;
}

std::string CourseSession::Title() const {
    return following_ ? following_->Lessons().TitleIn(CurrentLanguage()) : std::string();
}

std::vector<LessonRow> CourseSession::Rows() const {
    std::vector<LessonRow> rows;
    if (!following_)
        return rows;
    for (std::size_t l = 0; l < following_->Lessons().Lessons.size(); ++l) {
        LessonRow row;
        row.Title = TitleOf(*following_, l);
        row.State = StateWord(*following_, l);
        row.Text = Fill(Core::Tr("%1: %2"),
                        {Fill("%1. %2", {std::to_string(l + 1), row.Title}), row.State});
        row.Progress = following_->Of(l).State();
        row.Open = following_->IsOpen(l);
        row.Current = lesson_ == l;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<OpenLessonView> CourseSession::Current() const {
    if (!following_ || !lesson_)
        return std::nullopt;
    const std::size_t l = *lesson_;
    const std::string language(CurrentLanguage());
    const LessonProgress& progress = following_->Of(l);
    const CourseLesson& lesson = following_->Lessons().Lessons[l];
    OpenLessonView view;
    view.Lesson = l;
    view.Title = TitleOf(*following_, l);
    const auto opened = static_cast<std::size_t>(std::max(progress.HintsOpened, 0));
    for (std::size_t h = 0; h < lesson.Hints.size() && h < opened; ++h) {
        view.Hints.push_back(Fill(Core::Tr("Hint %1: %2"),
                                  {std::to_string(h + 1), lesson.Hints[h].TextIn(language)}));
    }
    for (const std::string& code : progress.MistakesFound) {
        if (const CourseHint* hint = lesson.HintFor(code))
            view.Hints.push_back(
                Fill(Core::Tr("Hint on your mistake: %1"), {hint->TextIn(language)}));
    }
    view.AsksPrediction = lesson.AsksPrediction;
    view.PredictionsRight = progress.PredictionsRight;
    view.PredictionsWrong = progress.PredictionsWrong;
    if (progress.LastPrediction)
        view.LastPrediction = PredictionText(*progress.LastPrediction);
    view.CanOpenHint = HintReady(l);
    const std::optional<std::size_t> next = following_->NextLesson(l);
    view.State = Fill(
        Core::Tr("Lesson %1 of %2: %3"),
        {std::to_string(l + 1), std::to_string(following_->Lessons().Lessons.size()), view.Title});
    if (progress.Passed && next) {
        view.State += '\n' + Fill(Core::Tr("Passed! Next: %1"), {TitleOf(*following_, *next)});
        view.CanOpenNext = true;
    } else if (progress.Passed) {
        view.State += '\n' + Core::Tr("Passed!");
    } else if (!view.CanOpenHint && lesson.Hints.size() > opened) {
        const CourseHint& hint = lesson.Hints[opened];
        const int more = hint.AfterFailures - progress.Failures;
        view.State += '\n' + Core::Tr("The next hint opens after %n more failed checks.",
                                      "The next hint opens after one more failed check.", more);
    }
    return view;
}

std::string CourseSession::ProgressText() const {
    CourseProgress progress = Following().Progress();
    progress.Learner.reset();
    return WriteProgressText(progress);
}

CourseProgress CourseSession::HandIn(std::string_view name) const {
    CourseProgress handIn = Following().Progress();
    handIn.Learner = LearnerName(name);
    return handIn;
}

std::string CourseSession::ExportFileName() const {
    return FileNameOf(following_ ? following_->Lessons().Title : std::string(), "course") +
           std::string(kProgressFileExtension);
}

std::string CourseSession::HandInFileName(std::string_view name) {
    return FileNameOf(name, "hand-in") + std::string(kHandInFileExtension);
}

std::string CourseSession::DraftsText() const {
    std::string text(kDraftsHeader);
    text += '\n';
    const auto append = [&text](std::string_view key, const std::string& value) {
        text += key;
        text += ' ';
        text += std::to_string(std::count(value.begin(), value.end(), '\n') + 1);
    };
    if (following_ && lesson_) {
        text += "open " + LessonName(*lesson_) + '\n';
        append("before", before_);
        text += '\n';
        AppendLines(text, before_);
    }
    for (const auto& [name, draft] : drafts_) {
        append("draft", draft);
        text += ' ' + name + '\n';
        AppendLines(text, draft);
    }
    return text;
}

}  // namespace robotsim
