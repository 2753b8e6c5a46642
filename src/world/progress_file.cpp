#include "world/progress_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "runtime/atomic_file.h"
#include "runtime/file_bytes.h"
#include "runtime/inside_folder.h"
#include "runtime/numbered_lines.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "runtime/utf8.h"
#include "world/board_limits.h"
#include "world/challenge_file.h"
#include "world/course_file.h"
#include "world/mistake_codes.h"

namespace robotsim {
namespace {

// A hash as the writer gives it: one word of sixteen lower-case hexadecimal digits.
bool IsShortHash(const std::vector<Word>& words, std::string_view text) {
    return words.size() == 2 && text.size() == 16 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

class Reader {
  public:
    Reader(std::string_view text, std::vector<CountMisfit>* misfits)
        : raw_(SplitLines(text)), lines_(NumberedLines(text)), misfits_(misfits) {}

    CourseProgress Read() {
        ReadHeader();
        for (std::size_t next = 1; next < lines_.size(); ++next) {
            const NumberedLine& line = lines_[next];
            // A program's lines are the learner's text, kept as they were typed.
            if (line.Text == "program" || line.Text.starts_with("program ")) {
                InLesson(line, "program")
                    .Program.emplace_back(
                        RestAfter(raw_[static_cast<std::size_t>(line.Number) - 1], "program"));
                continue;
            }
            if (IsBlankOrComment(line))
                continue;
            RefuseStrayCharacters<ProgressFileError>(line);
            ReadSetting(line);
        }
        const int end = lines_.empty() ? 1 : lines_.back().Number + 1;
        if (courseLine_ == 0)
            Fail(end, Core::Tr("the file names no course; give its title as 'course First steps'"));
        if (hashLine_ == 0)
            Fail(end, Core::Tr("the file gives no 'course-hash' of the course's text"));
        if (handIn_ && nameLine_ == 0)
            Fail(end, Core::Tr("the hand-in has no learner's name; give it as 'name Ada'"));
        for (const LessonProgress& lesson : progress_.Lessons) {
            CheckLastPrediction(lesson, end);
            CheckCounts(lesson);
        }
        return std::move(progress_);
    }

  private:
    [[noreturn]] void Fail(int line, const std::string& reason, int column = 1) const {
        throw ProgressFileError(line, std::max(column, 1), reason);
    }

    void ReadHeader() {
        const std::string_view first = lines_.empty() ? std::string_view() : lines_[0].Text;
        for (const std::string_view known :
             {kProgressFileHeader, kHandInFileHeader, kProgressFileHeader2, kHandInFileHeader2}) {
            if (first == known) {
                handIn_ = first == kHandInFileHeader || first == kHandInFileHeader2;
                return;
            }
        }
        for (const std::string_view kind : {"robotsim progress ", "robotsim hand-in "}) {
            if (first.starts_with(kind) && first.size() > kind.size()) {
                Fail(1, Fill(Core::Tr("this file is of version %1, and this program reads "
                                      "versions 1 and 2"),
                             {first.substr(kind.size())}));
            }
        }
        Fail(1, Fill(Core::Tr("not a progress file or a hand-in: the first line must be %1 or %2"),
                     {Quoted(kProgressFileHeader), Quoted(kHandInFileHeader)}));
    }

    // The reference is to the newest lesson and holds until ReadLesson adds another, which may
    // move the list.
    LessonProgress& InLesson(const NumberedLine& line, std::string_view key) {
        if (progress_.Lessons.empty()) {
            Fail(line.Number, Fill(Core::Tr("%1 belongs to a lesson; name the lesson above it "
                                            "first, as in 'lesson walk.challenge'"),
                                   {Quoted(key)}));
        }
        return progress_.Lessons.back();
    }

    std::int32_t Count(const NumberedLine& line, const std::vector<Word>& words, std::int32_t high,
                       const std::string& what) const {
        if (words.size() != 2)
            Fail(line.Number,
                 Fill(Core::Tr("written %1"), {"'" + std::string(words[0].Text) + " N'"}));
        return WholeNumberIn<ProgressFileError>(line, words[1], std::int32_t{0}, high, what);
    }

    void ReadSetting(const NumberedLine& line) {
        const std::vector<Word> words = Words(line.Text);
        const std::string_view key = words.front().Text;
        if (words.front().Column != 1)
            Fail(line.Number, Core::Tr("a setting starts at the beginning of its line"));
        if (key == "course" || key == "course-hash" || key == "name") {
            if (!progress_.Lessons.empty()) {
                Fail(line.Number, Fill(Core::Tr("%1 comes before the first lesson, on line %2"),
                                       {Quoted(key), std::to_string(firstLessonLine_)}));
            }
            ReadCourseSetting(line, words, key);
        } else if (key == "lesson") {
            ReadLesson(line, words);
        } else if (key == "tries" || key == "failures" || key == "hints" || key == "passed" ||
                   key == "lesson-hash") {
            ReadLessonSetting(line, words, key);
        } else if (key == "predictions-right" || key == "predictions-wrong" ||
                   key == "last-prediction" || key == "last-run" || key == "mistake-hints") {
            ReadPredictionSetting(line, words, key);
        } else {
            Fail(line.Number,
                 Fill(Core::Tr("%1 is no setting; use course, course-hash, name, lesson, "
                               "lesson-hash, tries, failures, hints, passed, predictions-right, "
                               "predictions-wrong, last-prediction, last-run, mistake-hints or "
                               "program"),
                      {Quoted(key)}));
        }
    }

    void ReadCourseSetting(const NumberedLine& line, const std::vector<Word>& words,
                           std::string_view key) {
        const std::string text(RestAfter(line.Text, key));
        if (key == "course") {
            RefuseSecond<ProgressFileError>(courseLine_, line, key);
            if (text.empty())
                Fail(line.Number, Core::Tr("the course's title is empty"));
            progress_.Course = text;
        } else if (key == "course-hash") {
            RefuseSecond<ProgressFileError>(hashLine_, line, key);
            if (!IsShortHash(words, text)) {
                Fail(line.Number,
                     Core::Tr("the course's hash is sixteen digits of 0 to 9 and a to f"),
                     words.size() > 1 ? words[1].Column : 1);
            }
            progress_.CourseHash = text;
        } else {
            RefuseSecond<ProgressFileError>(nameLine_, line, key);
            if (!handIn_) {
                Fail(line.Number,
                     Core::Tr("a progress file has no learner's name; only a hand-in gives one"));
            }
            try {
                progress_.Learner = LearnerName(text);
            } catch (const RobotSimError& error) {
                Fail(line.Number, error.what(), words.size() > 1 ? words[1].Column : 1);
            }
        }
    }

    void ReadLesson(const NumberedLine& line, const std::vector<Word>& words) {
        if (words.size() < 2) {
            Fail(line.Number,
                 Core::Tr("a lesson is written 'lesson NAME', as in 'lesson walk.challenge'"));
        }
        // Columns count from 1, hence the - 1. The name runs from the second word to the end of
        // the line, so a file name with blanks in it stays whole.
        const std::string name(line.Text.substr(static_cast<std::size_t>(words[1].Column) - 1));
        if (!IsNameInsideFolder(name, kChallengeFileExtension)) {
            Fail(line.Number,
                 Fill(Core::Tr("a lesson is named by its challenge file, as in 'lesson "
                               "walk.challenge'; %1 is not such a name"),
                      {Quoted(name)}),
                 words[1].Column);
        }
        // emplace leaves an existing entry as it is, so for a repeated lesson seen->second is
        // still the line of the first one.
        const auto [seen, added] = lessonLines_.emplace(name, line.Number);
        if (!added) {
            Fail(line.Number,
                 Fill(Core::Tr("the lesson %1 is given twice; the first is on line %2"),
                      {Quoted(name), std::to_string(seen->second)}),
                 words[1].Column);
        }
        // Tested before the lesson is added, so 1000 lessons are accepted and the next one fails.
        if (progress_.Lessons.size() == kMaxProgressLessons) {
            Fail(line.Number, Fill(Core::Tr("the file holds at most %1 lessons"),
                                   {std::to_string(kMaxProgressLessons)}));
        }
        if (progress_.Lessons.empty())
            firstLessonLine_ = line.Number;
        progress_.Lessons.emplace_back();
        progress_.Lessons.back().Lesson = name;
        // Without this, the "tries" of a second lesson would be reported as a repeat of the first
        // lesson's.
        lessonSettings_.clear();
    }

    void ReadLessonSetting(const NumberedLine& line, const std::vector<Word>& words,
                           std::string_view key) {
        LessonProgress& lesson = InLesson(line, key);
        RefuseSecond<ProgressFileError>(lessonSettings_[std::string(key)], line, key);
        if (key == "tries") {
            lesson.Tries = Count(line, words, kMaxProgressCount, Core::Tr("the tries"));
        } else if (key == "failures") {
            lesson.Failures = Count(line, words, kMaxProgressCount, Core::Tr("the failed tries"));
        } else if (key == "hints") {
            lesson.HintsOpened = Count(line, words, static_cast<std::int32_t>(kMaxLessonHints),
                                       Core::Tr("the hints opened"));
        } else if (key == "lesson-hash") {
            const std::string text(RestAfter(line.Text, key));
            if (!IsShortHash(words, text)) {
                Fail(line.Number,
                     Core::Tr("the lesson's hash is sixteen digits of 0 to 9 and a to f"),
                     words.size() > 1 ? words[1].Column : 1);
            }
            lesson.Hash = text;
        } else if (words.size() == 2 && (words[1].Text == "yes" || words[1].Text == "no")) {
            lesson.Passed = words[1].Text == "yes";
            passedLines_[lesson.Lesson] = line.Number;
        } else {
            Fail(line.Number, Core::Tr("written 'passed yes' or 'passed no'"));
        }
    }

    void ReadPredictionSetting(const NumberedLine& line, const std::vector<Word>& words,
                               std::string_view key) {
        LessonProgress& lesson = InLesson(line, key);
        RefuseSecond<ProgressFileError>(lessonSettings_[std::string(key)], line, key);
        if (key == "predictions-right") {
            lesson.PredictionsRight =
                Count(line, words, kMaxProgressCount, Core::Tr("the right predictions"));
        } else if (key == "predictions-wrong") {
            lesson.PredictionsWrong =
                Count(line, words, kMaxProgressCount, Core::Tr("the wrong predictions"));
        } else if (key == "mistake-hints") {
            ReadMistakeHints(line, words, lesson);
        } else {
            ReadLastPrediction(line, words, key, lesson);
        }
    }

    // "last-prediction 3 4 east" and "last-run halted 5 4 north", which go together.
    void ReadLastPrediction(const NumberedLine& line, const std::vector<Word>& words,
                            std::string_view key, LessonProgress& lesson) {
        const bool run = key == "last-run";
        const std::size_t first = run ? 2 : 1;
        if (words.size() != first + 3) {
            Fail(line.Number, run ? Core::Tr("written 'last-run END COLUMN ROW FACING', as in "
                                             "'last-run halted 5 4 north'")
                                  : Core::Tr("written 'last-prediction COLUMN ROW FACING', as in "
                                             "'last-prediction 3 4 east'"));
        }
        const auto coordinate = [&](std::size_t word, const std::string& what) {
            return WholeNumberIn<ProgressFileError>(line, words[word], std::int32_t{0},
                                                    kMaxBoardSide - 1, what);
        };
        const Cell at{coordinate(first, Core::Tr("the column")),
                      coordinate(first + 1, Core::Tr("the row"))};
        const Heading facing = HeadingIn(line, words[first + 2]);
        if (!lesson.LastPrediction)
            lesson.LastPrediction.emplace();
        JudgedPrediction& last = *lesson.LastPrediction;
        if (!run) {
            last.Said = Prediction{at, facing};
            saidLines_[lesson.Lesson] = line.Number;
            return;
        }
        const std::optional<RunStop> end = RunStopNamed(words[1].Text);
        if (!end) {
            Fail(line.Number,
                 Core::Tr(
                     "a run's end is written halted, crashed, failed, endless-loop or step-limit"),
                 words[1].Column);
        }
        last.Did = RunOutcome{*end, at, facing};
        runLines_[lesson.Lesson] = line.Number;
    }

    Heading HeadingIn(const NumberedLine& line, const Word& word) const {
        for (const Heading heading : Heading::All()) {
            if (heading.Name() == word.Text)
                return heading;
        }
        Fail(line.Number, Core::Tr("a facing is written north, east, south or west"), word.Column);
    }

    void ReadMistakeHints(const NumberedLine& line, const std::vector<Word>& words,
                          LessonProgress& lesson) const {
        if (words.size() < 2 || words.size() > kMaxLessonHints + 1)
            Fail(line.Number, Fill(Core::Tr("written 'mistake-hints CODE …', at most %1 codes"),
                                   {std::to_string(kMaxLessonHints)}));
        for (std::size_t w = 1; w < words.size(); ++w) {
            const std::string code(words[w].Text);
            if (!IsMistakeCode(code)) {
                Fail(line.Number, Fill(Core::Tr("%1 is no mistake's code"), {Quoted(code)}),
                     words[w].Column);
            }
            if (std::find(lesson.MistakesFound.begin(), lesson.MistakesFound.end(), code) !=
                lesson.MistakesFound.end())
                Fail(line.Number, Fill(Core::Tr("the mistake %1 is given twice"), {Quoted(code)}),
                     words[w].Column);
            lesson.MistakesFound.push_back(code);
        }
    }

    // What the counts of a lesson say must fit together.
    void CheckCounts(const LessonProgress& lesson) const {
        if (lesson.Failures > lesson.Tries) {
            Misfit(lessonLines_.find(lesson.Lesson)->second, lesson,
                   Core::Tr("the lesson %1 has more failed tries than tries"));
        } else if (lesson.Passed && lesson.Failures == lesson.Tries) {
            Misfit(passedLines_.find(lesson.Lesson)->second, lesson,
                   Core::Tr("the lesson %1 is passed, yet none of its tries passed"));
        } else if (lesson.LastPrediction &&
                   (lesson.LastPrediction->Right() ? lesson.PredictionsRight
                                                   : lesson.PredictionsWrong) == 0) {
            Misfit(saidLines_.find(lesson.Lesson)->second, lesson,
                   Core::Tr("the lesson %1 keeps a last prediction that its counts leave out"));
        }
    }

    // A last prediction is both lines or neither.
    void CheckLastPrediction(const LessonProgress& lesson, int end) const {
        if (!lesson.LastPrediction)
            return;
        const auto said = saidLines_.find(lesson.Lesson);
        const auto run = runLines_.find(lesson.Lesson);
        if (said == saidLines_.end() || run == runLines_.end()) {
            Fail(said != saidLines_.end() ? said->second
                 : run != runLines_.end() ? run->second
                                          : end,
                 Fill(Core::Tr("the lesson %1 gives 'last-prediction' and 'last-run' together or "
                               "neither"),
                      {Quoted(lesson.Lesson)}));
        }
    }

    void Misfit(int line, const LessonProgress& lesson, const std::string& reason) const {
        std::string text = Fill(reason, {Quoted(lesson.Lesson)});
        if (!misfits_)
            Fail(line, text);
        misfits_->push_back(CountMisfit{lesson.Lesson, std::move(text)});
    }

    std::vector<std::string_view> raw_;  // the lines as they are, blanks at their ends kept
    std::vector<NumberedLine> lines_;
    std::vector<CountMisfit>* misfits_;
    CourseProgress progress_;
    bool handIn_ = false;
    int courseLine_ = 0;
    int hashLine_ = 0;
    int nameLine_ = 0;
    int firstLessonLine_ = 0;
    std::map<std::string, int, std::less<>> lessonLines_;
    std::map<std::string, int, std::less<>> passedLines_;
    std::map<std::string, int, std::less<>> saidLines_;  // each lesson's last-prediction
    std::map<std::string, int, std::less<>> runLines_;   // and its last-run
    std::map<std::string, int> lessonSettings_;          // the lesson's own settings, by key
};

template <typename Line>
void WritePredictions(const LessonProgress& lesson, const Line& line) {
    if (lesson.PredictionsRight > 0)
        line({"predictions-right ", std::to_string(lesson.PredictionsRight)});
    if (lesson.PredictionsWrong > 0)
        line({"predictions-wrong ", std::to_string(lesson.PredictionsWrong)});
    if (const std::optional<JudgedPrediction>& last = lesson.LastPrediction) {
        const auto place = [](Cell at, Heading facing) {
            return std::to_string(at.Col) + " " + std::to_string(at.Row) + " " +
                   std::string(facing.Name());
        };
        line({"last-prediction ", place(last->Said.At, last->Said.Facing)});
        line({"last-run ", RunStopName(last->Did.End), " ", place(last->Did.At, last->Did.Facing)});
    }
    if (!lesson.MistakesFound.empty()) {
        std::string codes;
        for (const std::string& code : lesson.MistakesFound)
            codes += " " + code;
        line({"mistake-hints", codes});
    }
}

}  // namespace

CourseProgress ReadProgressText(std::string_view text, std::vector<CountMisfit>* misfits) {
    if (text.size() > kProgressFileCapacity) {
        throw ProgressFileError(LineAtOffset(text, kProgressFileCapacity), 1,
                                Core::Tr("the file goes on past 2 MiB"));
    }
    return Reader(WithoutByteOrderMark(text), misfits).Read();
}

std::string WriteProgressText(const CourseProgress& progress) {
    std::string text;
    const auto line = [&text](std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts)
            text += part;
        text += '\n';
    };
    // Version 1 for what it can hold, so that builds from before it read the file still.
    const bool second = std::any_of(
        progress.Lessons.begin(), progress.Lessons.end(), [](const LessonProgress& lesson) {
            return lesson.PredictionsRight > 0 || lesson.PredictionsWrong > 0 ||
                   lesson.LastPrediction || !lesson.MistakesFound.empty();
        });
    line({progress.Learner ? (second ? kHandInFileHeader2 : kHandInFileHeader)
                           : (second ? kProgressFileHeader2 : kProgressFileHeader)});
    line({"course ", progress.Course});
    line({"course-hash ", progress.CourseHash});
    if (progress.Learner)
        line({"name ", *progress.Learner});
    for (const LessonProgress& lesson : progress.Lessons) {
        line({"lesson ", lesson.Lesson});
        if (!lesson.Hash.empty())
            line({"lesson-hash ", lesson.Hash});
        line({"tries ", std::to_string(lesson.Tries)});
        line({"failures ", std::to_string(lesson.Failures)});
        line({"hints ", std::to_string(lesson.HintsOpened)});
        line({"passed ", lesson.Passed ? "yes" : "no"});
        WritePredictions(lesson, line);
        for (const std::string& program : lesson.Program)
            line({"program", program.empty() ? "" : " ", program});
    }
    return text;
}

CourseProgress LoadProgressFile(const std::string& name, std::vector<CountMisfit>* misfits) {
    return ReadProgressText(ReadFileBytes(name, kProgressFileCapacity), misfits);
}

void SaveProgressFile(const std::string& name, const CourseProgress& progress) {
    WriteFileAtomically(name, WriteProgressText(progress));
}

std::string LearnerName(std::string_view typed) {
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
        typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t'))
        typed.remove_suffix(1);
    if (typed.empty())
        throw RobotSimError(Core::Tr("the name is empty"));
    if (StrayCharacterColumn(typed, LineCharacters::Text) > 0) {
        throw RobotSimError(Core::Tr("a name is letters, digits, blanks and punctuation"));
    }
    // Characters, not bytes: every byte but the continuations of UTF-8 starts one.
    const auto characters = std::count_if(typed.begin(), typed.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (static_cast<std::size_t>(characters) > kMaxLearnerName) {
        throw RobotSimError(
            Fill(Core::Tr("a name has at most %1 characters"), {std::to_string(kMaxLearnerName)}));
    }
    return std::string(typed);
}

}  // namespace robotsim
