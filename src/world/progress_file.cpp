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
#include "world/challenge_file.h"
#include "world/course_file.h"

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
        for (const LessonProgress& lesson : progress_.Lessons)
            CheckCounts(lesson);
        return std::move(progress_);
    }

  private:
    [[noreturn]] void Fail(int line, const std::string& reason, int column = 1) const {
        throw ProgressFileError(line, std::max(column, 1), reason);
    }

    void ReadHeader() {
        const std::string_view first = lines_.empty() ? std::string_view() : lines_[0].Text;
        if (first == kProgressFileHeader || first == kHandInFileHeader) {
            handIn_ = first == kHandInFileHeader;
            return;
        }
        for (const std::string_view kind : {"robotsim progress ", "robotsim hand-in "}) {
            if (first.starts_with(kind) && first.size() > kind.size()) {
                Fail(1,
                     Fill(Core::Tr("this file is of version %1, and this program reads version 1"),
                          {first.substr(kind.size())}));
            }
        }
        Fail(1, Fill(Core::Tr("not a progress file or a hand-in: the first line must be %1 or %2"),
                     {Quoted(kProgressFileHeader), Quoted(kHandInFileHeader)}));
    }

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
        } else {
            Fail(line.Number,
                 Fill(Core::Tr("%1 is no setting; use course, course-hash, name, lesson, "
                               "lesson-hash, tries, failures, hints, passed or program"),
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
        const std::string name(line.Text.substr(static_cast<std::size_t>(words[1].Column) - 1));
        if (!IsNameInsideFolder(name, kChallengeFileExtension)) {
            Fail(line.Number,
                 Fill(Core::Tr("a lesson is named by its challenge file, as in 'lesson "
                               "walk.challenge'; %1 is not such a name"),
                      {Quoted(name)}),
                 words[1].Column);
        }
        const auto [seen, added] = lessonLines_.emplace(name, line.Number);
        if (!added) {
            Fail(line.Number,
                 Fill(Core::Tr("the lesson %1 is given twice; the first is on line %2"),
                      {Quoted(name), std::to_string(seen->second)}),
                 words[1].Column);
        }
        if (progress_.Lessons.size() == kMaxProgressLessons) {
            Fail(line.Number, Fill(Core::Tr("the file holds at most %1 lessons"),
                                   {std::to_string(kMaxProgressLessons)}));
        }
        if (progress_.Lessons.empty())
            firstLessonLine_ = line.Number;
        progress_.Lessons.emplace_back();
        progress_.Lessons.back().Lesson = name;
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

    // What the counts of a lesson say must fit together.
    void CheckCounts(const LessonProgress& lesson) const {
        if (lesson.Failures > lesson.Tries) {
            Misfit(lessonLines_.find(lesson.Lesson)->second, lesson,
                   Core::Tr("the lesson %1 has more failed tries than tries"));
        } else if (lesson.Passed && lesson.Failures == lesson.Tries) {
            Misfit(passedLines_.find(lesson.Lesson)->second, lesson,
                   Core::Tr("the lesson %1 is passed, yet none of its tries passed"));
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
    std::map<std::string, int> lessonSettings_;  // the lesson's own settings, by key
};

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
    line({progress.Learner ? kHandInFileHeader : kProgressFileHeader});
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
