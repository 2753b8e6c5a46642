#include "web_course.h"

#include <exception>

#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "runtime/text_lines.h"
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

std::string WebCourse::Open(const std::string& file, const std::string& text,
                            const std::vector<std::string>& files) {
    std::vector<std::string> lessonTexts;
    try {
        Course course = ReadCourseWithFiles(text, files, &lessonTexts);
        const CourseProgress progress = NewProgress(course);
        following_.emplace(std::move(course), progress);
        lessonTexts_ = std::move(lessonTexts);
        return "";
    } catch (const CourseFileError& error) {
        return FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason());
    } catch (const std::exception& error) {
        return file + ": " + error.what();
    }
}

std::string WebCourse::Restore(const std::string& kept) {
    if (!following_)
        return "";
    try {
        const CourseProgress progress = ReadProgressText(kept);
        following_.emplace(Course(following_->Lessons()), progress);
        return "";
    } catch (const RobotSimError& error) {
        return error.what();
    }
}

std::string WebCourse::LessonText(std::size_t lesson) const {
    return lesson < lessonTexts_.size() ? lessonTexts_[lesson] : std::string();
}

void WebCourse::RecordCheck(std::size_t lesson, const std::string& program, bool passed) {
    if (following_ && lesson < following_->Lessons().Lessons.size())
        following_->RecordCheck(lesson, LineList::FromText(program).Lines(), passed);
}

bool WebCourse::OpenHint(std::size_t lesson) {
    return following_ && lesson < following_->Lessons().Lessons.size() &&
           following_->OpenHint(lesson) != nullptr;
}

std::string WebCourse::ProgressText() const {
    return following_ ? WriteProgressText(following_->Progress()) : std::string();
}

std::string WebCourse::HandInText(const std::string& name) const {
    if (!following_)
        return "";
    CourseProgress handIn = following_->Progress();
    handIn.Learner = LearnerName(name);
    return WriteProgressText(handIn);
}

std::string WebCourse::Import(const std::string& file, const std::string& text) {
    if (!following_)
        return "";
    try {
        following_->Import(ReadProgressText(text));
        return "";
    } catch (const ProgressFileError& error) {
        return FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason());
    } catch (const RobotSimError& error) {
        return error.what();
    }
}

}  // namespace robotsim
