#include "world/course_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/file_bytes.h"
#include "runtime/inside_folder.h"
#include "runtime/numbered_lines.h"
#include "runtime/translation.h"
#include "runtime/utf8.h"
#include "world/board_file.h"
#include "world/challenge_file.h"
#include "world/language_tag.h"
#include "world/mistake_codes.h"

namespace robotsim {
namespace {

class Reader {
  public:
    Reader(std::string_view text, const ChallengeLoader& loadChallenge)
        : loadChallenge_(loadChallenge), lines_(NumberedLines(text)) {}

    Course Read() {
        ReadHeader();
        for (std::size_t next = 1; next < lines_.size(); ++next) {
            const NumberedLine& line = lines_[next];
            if (IsBlankOrComment(line))
                continue;
            RefuseStrayCharacters<CourseFileError>(line);
            ReadSetting(line);
        }
        const int end = lines_.empty() ? 1 : lines_.back().Number + 1;
        if (titleLine_ == 0)
            Fail(end, 0, Core::Tr("the course has no title; give one as 'title First steps'"));
        if (course_.Lessons.empty()) {
            Fail(end, 0,
                 Core::Tr("the course has no lessons; name one as 'lesson walk.challenge'"));
        }
        return std::move(course_);
    }

  private:
    // Every refusal names a line and a column, the whole line's at its column 1.
    [[noreturn]] void Fail(int line, int column, const std::string& reason) const {
        // Callers pass column 0 when the whole line is at fault, and it becomes 1 here.
        throw CourseFileError(line, std::max(column, 1), reason);
    }

    void ReadHeader() const {
        RefuseOtherHeader<CourseFileError>(
            lines_, kCourseFileHeader,
            Core::Tr("this course file is of version %1, and this program reads version 1"),
            Core::Tr("not a course file: the first line must be %1"));
    }

    void ReadSetting(const NumberedLine& line) {
        const std::vector<Word> words = Words(line.Text);
        const std::string_view key = words.front().Text;
        if (words.front().Column != 1)
            Fail(line.Number, 1, Core::Tr("a setting starts at the beginning of its line"));
        if (key == "title" || key.starts_with("title[")) {
            BeforeLessons(line, key);
            ReadTitle(line, key);
        } else if (key == "lessons") {
            BeforeLessons(line, key);
            ReadOrder(line, words);
        } else if (key == "lesson") {
            ReadLesson(line, words);
        } else if (key == "starter") {
            InLesson(line, key).Starter.emplace_back(RestAfter(line.Text, key));
            if (InLesson(line, key).Starter.size() > kMaxStarterLines) {
                Fail(line.Number, 1,
                     Fill(Core::Tr("a starter program has at most %1 lines"),
                          {std::to_string(kMaxStarterLines)}));
            }
        } else if (key == "hint") {
            ReadHint(line, words);
        } else if (key.starts_with("hint[")) {
            ReadHintTranslation(line, key);
        } else if (key == "predict") {
            ReadPredict(line, words);
        } else {
            Fail(line.Number, 1,
                 Fill(Core::Tr("%1 is no setting; use title, lessons, lesson, starter, hint or "
                               "predict"),
                      {Quoted(key)}));
        }
    }

    void BeforeLessons(const NumberedLine& line, std::string_view key) const {
        // A lesson already read is the sign that the course's own settings are over.
        if (!course_.Lessons.empty()) {
            Fail(line.Number, 1,
                 Fill(Core::Tr("%1 belongs to the course and comes before its first lesson, "
                               "on line %2"),
                      {Quoted(key), std::to_string(firstLessonLine_)}));
        }
    }

    CourseLesson& InLesson(const NumberedLine& line, std::string_view key) {
        if (course_.Lessons.empty()) {
            Fail(line.Number, 1,
                 Fill(Core::Tr("%1 belongs to a lesson; name the lesson above it first, as in "
                               "'lesson walk.challenge'"),
                      {Quoted(key)}));
        }
        // The reference points into the vector of lessons and holds only until the next lesson is
        // added.
        return course_.Lessons.back();
    }

    // The language of a setting written as "title[de]", in lower case.
    std::string LanguageOf(const NumberedLine& line, std::string_view key,
                           std::string_view setting) const {
        // The setting is passed with its opening bracket, so for "title[de]" and "title[" what is
        // parsed is "de]". The message below drops that bracket again to build its example,
        // "title[de]".
        const std::optional<std::string> language = BracketedLanguage(key.substr(setting.size()));
        if (!language) {
            Fail(line.Number, 1,
                 Fill(Core::Tr("a language is named by its tag in brackets, as in %1"),
                      {Quoted(std::string(setting.substr(0, setting.size() - 1)) + "[de]")}));
        }
        return *language;
    }

    void ReadTitle(const NumberedLine& line, std::string_view key) {
        const std::string text(RestAfter(line.Text, key));
        if (key == "title") {
            RefuseSecond<CourseFileError>(titleLine_, line, key);
            course_.Title = text;
        } else {
            const std::string language = LanguageOf(line, key, "title[");
            RefuseSecond<CourseFileError>(titleLines_[language], line, key);
            course_.Titles[language] = text;
        }
        if (text.empty())
            Fail(line.Number, 0, Core::Tr("the title is empty"));
    }

    void ReadOrder(const NumberedLine& line, const std::vector<Word>& words) {
        RefuseSecond<CourseFileError>(orderLine_, line, "lessons");
        if (words.size() == 2 && words[1].Text == "in-turn") {
            course_.Order = LessonOrder::InTurn;
        } else if (words.size() == 2 && words[1].Text == "any-order") {
            course_.Order = LessonOrder::AnyOrder;
        } else {
            Fail(line.Number, words.size() > 1 ? words[1].Column : 0,
                 Core::Tr("the lessons open one after another, written 'lessons in-turn', or all "
                          "at once, written 'lessons any-order'"));
        }
    }

    void ReadLesson(const NumberedLine& line, const std::vector<Word>& words) {
        if (words.size() < 2) {
            Fail(line.Number, 0,
                 Core::Tr("a lesson is written 'lesson NAME', as in 'lesson walk.challenge'"));
        }
        const Word& first = words[1];
        const std::string name(line.Text.substr(static_cast<std::size_t>(first.Column) - 1));
        if (!IsNameInsideFolder(name, kChallengeFileExtension)) {
            Fail(line.Number, first.Column,
                 Fill(Core::Tr("a lesson is named by its challenge file beside the course, as in "
                               "'lesson walk.challenge' or 'lesson lessons/walk.challenge'; %1 is "
                               "not such a name"),
                      {Quoted(name)}));
        }
        const auto [seen, added] = lessonLines_.emplace(name, line.Number);
        if (!added) {
            Fail(line.Number, first.Column,
                 Fill(Core::Tr("the lesson %1 is given twice; the first is on line %2"),
                      {Quoted(name), std::to_string(seen->second)}));
        }
        if (course_.Lessons.size() == kMaxCourseLessons) {
            Fail(line.Number, 1,
                 Fill(Core::Tr("a course has at most %1 lessons"),
                      {std::to_string(kMaxCourseLessons)}));
        }
        CourseLesson lesson;
        lesson.ChallengeName = name;
        try {
            lesson.Task = loadChallenge_(name);
        } catch (const ChallengeFileError& error) {
            Fail(line.Number, first.Column,
                 Fill(Core::Tr("the challenge file %1 cannot be read: at its line %2, column %3, "
                               "%4"),
                      {Quoted(name), std::to_string(error.FileLine()),
                       std::to_string(error.FileColumn()), error.Reason()}));
        } catch (const MissingFileError&) {
            Fail(line.Number, first.Column,
                 Fill(Core::Tr("the challenge file %1 cannot be opened"), {Quoted(name)}));
        } catch (const RobotSimError& error) {
            Fail(line.Number, first.Column, error.what());
        }
        lesson.Hash = LessonHash(lesson.Task);
        if (course_.Lessons.empty())
            firstLessonLine_ = line.Number;
        course_.Lessons.push_back(std::move(lesson));
        predictLine_ = 0;
        hintLines_.clear();
        lastHint_ = nullptr;
    }

    void ReadHint(const NumberedLine& line, const std::vector<Word>& words) {
        CourseLesson& lesson = InLesson(line, "hint");
        if (words.size() >= 2 && words[1].Text == "when") {
            ReadMistakeHint(line, words, lesson);
            return;
        }
        if (!lesson.MistakeHints.empty()) {
            Fail(line.Number, 1,
                 Core::Tr("the hints that open by count come before those that open on a "
                          "mistake"));
        }
        if (words.size() < 3) {
            Fail(line.Number, 0,
                 Core::Tr("a hint is written 'hint FAILURES TEXT', the failed checks after which "
                          "it opens and its text, as in 'hint 2 Turn before you go.'"));
        }
        const int failures = WholeNumberIn<CourseFileError>(
            line, words[1], 0, kMaxHintFailures, Core::Tr("the failed checks before a hint"));
        if (!lesson.Hints.empty() && failures < lesson.Hints.back().AfterFailures) {
            Fail(line.Number, words[1].Column,
                 Fill(Core::Tr("the hints open in their order, and the hint before this one opens "
                               "after %1 failed checks"),
                      {std::to_string(lesson.Hints.back().AfterFailures)}));
        }
        RoomForHint(line, lesson);
        CourseHint hint;
        hint.AfterFailures = failures;
        hint.Text = line.Text.substr(static_cast<std::size_t>(words[2].Column) - 1);
        lesson.Hints.push_back(std::move(hint));
        hintLines_.clear();
        lastHint_ = &lesson.Hints.back();
    }

    void RoomForHint(const NumberedLine& line, const CourseLesson& lesson) const {
        if (lesson.Hints.size() + lesson.MistakeHints.size() >= kMaxLessonHints) {
            Fail(
                line.Number, 1,
                Fill(Core::Tr("a lesson has at most %1 hints"), {std::to_string(kMaxLessonHints)}));
        }
    }

    void ReadMistakeHint(const NumberedLine& line, const std::vector<Word>& words,
                         CourseLesson& lesson) {
        if (words.size() < 4) {
            Fail(line.Number, 0,
                 Core::Tr("a hint on a mistake is written 'hint when CODE TEXT', the mistake's "
                          "code and its text, as in 'hint when clean-after-step Clean first.'"));
        }
        const std::string_view code = words[2].Text;
        if (!IsMistakeCode(code)) {
            std::string codes;
            for (const std::string_view known : MistakeCodes())
                codes += (codes.empty() ? "" : ", ") + std::string(known);
            Fail(line.Number, words[2].Column,
                 Fill(Core::Tr("%1 is no mistake's code; use one of %2"), {Quoted(code), codes}));
        }
        if (lesson.HintFor(code)) {
            Fail(line.Number, words[2].Column,
                 Fill(Core::Tr("the lesson has a hint on %1 already"), {Quoted(code)}));
        }
        RoomForHint(line, lesson);
        MistakeHint keyed;
        keyed.Mistake = std::string(code);
        keyed.Hint.AfterFailures = 0;
        keyed.Hint.Text = line.Text.substr(static_cast<std::size_t>(words[3].Column) - 1);
        lesson.MistakeHints.push_back(std::move(keyed));
        hintLines_.clear();
        lastHint_ = &lesson.MistakeHints.back().Hint;
    }

    void ReadPredict(const NumberedLine& line, const std::vector<Word>& words) {
        CourseLesson& lesson = InLesson(line, "predict");
        RefuseSecond<CourseFileError>(predictLine_, line, "predict");
        if (words.size() != 1) {
            Fail(line.Number, words[1].Column,
                 Core::Tr("a lesson asks for a prediction with 'predict' alone on its line"));
        }
        lesson.AsksPrediction = true;
    }

    void ReadHintTranslation(const NumberedLine& line, std::string_view key) {
        InLesson(line, key);  // a translation belongs to a lesson
        const std::string language = LanguageOf(line, key, "hint[");
        if (!lastHint_) {
            Fail(line.Number, 1,
                 Fill(Core::Tr("%1 gives a hint in another language, and goes below the hint it "
                               "translates"),
                      {Quoted(key)}));
        }
        RefuseSecond<CourseFileError>(hintLines_[language], line, key);
        const std::string text(RestAfter(line.Text, key));
        if (text.empty())
            Fail(line.Number, 0, Core::Tr("the hint is empty"));
        lastHint_->Languages[language] = text;
    }

    const ChallengeLoader& loadChallenge_;
    std::vector<NumberedLine> lines_;
    Course course_;
    int titleLine_ = 0;
    int orderLine_ = 0;
    int firstLessonLine_ = 0;
    int predictLine_ = 0;                                  // of the lesson being read
    std::map<std::string, int> titleLines_;                // by language
    std::map<std::string, int> hintLines_;                 // the last hint's, by language
    CourseHint* lastHint_ = nullptr;                       // of the lesson being read
    std::map<std::string, int, std::less<>> lessonLines_;  // by the challenge's name
};

}  // namespace

Course ReadCourseText(std::string_view text, const ChallengeLoader& loadChallenge) {
    if (text.size() > kCourseFileCapacity) {
        throw CourseFileError(LineAtOffset(text, kCourseFileCapacity), 1,
                              Core::Tr("the file goes on past 256 KiB"));
    }
    Course course = Reader(WithoutByteOrderMark(text), loadChallenge).Read();
    // Hashes the text as it was passed in; CourseTextHash drops a byte order mark itself, so a
    // file with or without one gets the same hash.
    course.Hash = CourseTextHash(text);
    return course;
}

std::string WriteCourseText(const Course& course) {
    std::string text;
    const auto line = [&text](std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts)
            text += part;
        text += '\n';
    };
    line({kCourseFileHeader});
    line({"title ", course.Title});
    for (const auto& [language, title] : course.Titles)
        line({"title[", language, "] ", title});
    line({course.Order == LessonOrder::InTurn ? "lessons in-turn" : "lessons any-order"});
    for (const CourseLesson& lesson : course.Lessons) {
        line({"lesson ", lesson.ChallengeName});
        for (const std::string& starter : lesson.Starter)
            line({"starter", starter.empty() ? "" : " ", starter});
        if (lesson.AsksPrediction)
            line({"predict"});
        for (const CourseHint& hint : lesson.Hints) {
            line({"hint ", std::to_string(hint.AfterFailures), " ", hint.Text});
            for (const auto& [language, translated] : hint.Languages)
                line({"hint[", language, "] ", translated});
        }
        for (const MistakeHint& keyed : lesson.MistakeHints) {
            line({"hint when ", keyed.Mistake, " ", keyed.Hint.Text});
            for (const auto& [language, translated] : keyed.Hint.Languages)
                line({"hint[", language, "] ", translated});
        }
    }
    return text;
}

std::string CourseTextHash(std::string_view text) {
    // FNV-1a over the text with its line ends made LF: a version's name, not a secret, for
    // grading never trusts what a hand-in says of its lessons anyway.
    text = WithoutByteOrderMark(text);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto add = [&hash](unsigned char c) {
        // FNV-1a mixes the byte in before it multiplies; swapping the two steps would give other
        // hashes. The product wraps at 64 bits, as unsigned arithmetic does.
        hash ^= c;
        hash *= 0x100000001b3ULL;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF and a lone CR each count as one LF, so "a\r\nb" hashes like "a\nb". The extra step
        // skips the LF of a pair, which would otherwise be added twice.
        if (text[i] == '\r') {
            add('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            add(static_cast<unsigned char>(text[i]));
        }
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills the digits from the right, four bits at a time, and runs through all 16 places so that
    // leading zeros stay: 0x1f gives fourteen zeros and then "1f".
    for (int i = 15; i >= 0; --i, hash >>= 4)
        hex[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
    return hex;
}

std::string LessonHash(const Challenge& task) {
    Challenge checked = task;
    checked.Title.clear();
    checked.Task.clear();
    checked.Languages.clear();
    std::string text = WriteChallengeText(checked);
    for (const ChallengeBoards& boards : task.Boards) {
        if (const auto* named = std::get_if<NamedBoard>(&boards))
            text += WriteBoardText(named->Board);
    }
    return CourseTextHash(text);
}

Course LoadCourseFile(const std::string& name) {
    const std::string text = ReadFileBytes(name, kCourseFileCapacity);
    // Empty when the name has no folder part; joining a lesson to it then leaves the lesson's name
    // as it is, relative to the current folder.
    const std::string folder = std::filesystem::path(name).parent_path().string();
    // Capturing the folder by reference is enough, since the loader is called only while
    // ReadCourseText runs.
    return ReadCourseText(text, [&](const std::string& lesson) {
        // As a challenge's boards, a course's lessons are only what it carries in its folder.
        if (LeadsOutsideFolder(folder, lesson)) {
            throw FileError(
                Fill(Core::Tr("the challenge file %1 leads outside the course's folder"),
                     {Quoted(lesson)}));
        }
        // The joined path is passed on, so a challenge in a subfolder looks for its board files
        // beside itself and not beside the course.
        return LoadChallengeFile((std::filesystem::path(folder) / lesson).string());
    });
}

}  // namespace robotsim
