#include "web_course.h"

#include <exception>

#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "runtime/translation.h"
#include "web_check.h"
#include "world/board_file.h"
#include "world/challenge_file.h"
#include "world/course_file.h"
#include "world/progress_file.h"

namespace robotsim {

std::vector<std::string> ChallengeFilesNamed(const std::string& text) {
    std::vector<std::string> names;
    try {
        ReadCourseText(text, [&](const std::string& name) {
            names.push_back(name);
            return Challenge{};
        });
    } catch (const std::exception&) {
        // What is wrong with the text is said when it is opened with its challenges.
    }
    return names;
}

std::string CourseTitleIn(const std::string& text, const std::string& language) {
    try {
        return ReadCourseText(text, [](const std::string&) { return Challenge{}; })
            .TitleIn(language);
    } catch (const std::exception&) {
        return {};
    }
}

Course ReadCourseWithFiles(const std::string& text, const std::vector<std::string>& files,
                           std::vector<std::string>* lessonTexts) {
    return ReadCourseText(text, [&](const std::string& name) {
        const std::string& challenge = GivenFileText(files, name);
        if (lessonTexts)
            lessonTexts->push_back(challenge);
        return ReadChallengeText(challenge, [&](const std::string& board) {
            return ReadBoardText(GivenFileText(files, board));
        });
    });
}

std::string WebCourse::Read(const std::string& file, const std::string& text,
                            const std::vector<std::string>& files) {
    std::vector<std::string> lessonTexts;
    try {
        Course course = ReadCourseWithFiles(text, files, &lessonTexts);
        read_.emplace(ReadCourse{std::move(course), file, text, files, std::move(lessonTexts)});
        return "";
    } catch (const CourseFileError& error) {
        return FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason());
    } catch (const std::exception& error) {
        return file + ": " + error.what();
    }
}

std::string WebCourse::KeptTitle() const {
    if (read_)
        return read_->Lessons.Title;
    return session_.IsOpen() ? session_.Following().Lessons().Title : std::string();
}

CourseUpdate WebCourse::Start(const std::optional<std::string>& kept, const std::string& asideName,
                              const std::string& drafts, const std::string& textBox) {
    if (!read_)
        throw RobotSimError(Core::Tr("No course is open: open one with \"Open course…\" first"));
    std::optional<KeptProgress> progress;
    if (kept)
        progress = KeptProgress{*kept, "", asideName};
    ReadCourse read = std::move(*read_);
    read_.reset();
    CourseUpdate update = session_.Open(std::move(read.Lessons), progress, drafts, textBox);
    file_ = std::move(read.File);
    text_ = std::move(read.Text);
    files_ = std::move(read.Files);
    lessonTexts_ = std::move(read.LessonTexts);
    return update;
}

std::string WebCourse::LessonFile(std::size_t lesson) const {
    if (!session_.IsOpen() || lesson >= session_.Following().Lessons().Lessons.size())
        return "";
    return session_.Following().Lessons().Lessons[lesson].ChallengeName;
}

std::string WebCourse::LessonText(std::size_t lesson) const {
    return lesson < lessonTexts_.size() ? lessonTexts_[lesson] : std::string();
}

}  // namespace robotsim
