#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "world/course_session.h"

namespace robotsim {

// The challenge files a course's text names, for the page to fetch before it opens it.
std::vector<std::string> ChallengeFilesNamed(const std::string& text);

// A course's title in a language, for the page's chooser; "" when the text is no course.
std::string CourseTitleIn(const std::string& text, const std::string& language);

// A course read by the one reader, its challenge files and their board files looked up among
// the names and texts given (name, text, ...); each lesson's challenge text is added to
// lessonTexts. Throws CourseFileError, and FileError for a file not given.
Course ReadCourseWithFiles(const std::string& text, const std::vector<std::string>& files,
                           std::vector<std::string>* lessonTexts = nullptr);

// A course as the page follows it: read by the one reader, its lessons' challenges from the
// files the page fetched beside it, and followed by the core's CourseSession. The page keeps
// the progress and the drafts in the browser's storage and shows what each event gives.
class WebCourse {
  public:
    // Reads a course, which opens with Start (what the page keeps for it is found by its
    // title, so it is read first). The error, as the error box shows it, or "": a course that
    // cannot be read leaves the one open before as it was.
    std::string Read(const std::string& file, const std::string& text,
                     const std::vector<std::string>& files);
    // The title of the course read, as the course file gives it, by which the page keeps what
    // belongs to it.
    std::string KeptTitle() const;
    // Opens the course read, with the progress kept for it (none: nothing kept; set aside
    // under asideName when it cannot be read), the drafts kept with it, and the text box.
    CourseUpdate Start(const std::optional<std::string>& kept, const std::string& asideName,
                       const std::string& drafts, const std::string& textBox);

    CourseSession& Session() { return session_; }
    const CourseSession& Session() const { return session_; }
    // A lesson's challenge file, as the course names it, and its text as the page fetched it;
    // "" for a lesson the course has not.
    std::string LessonFile(std::size_t lesson) const;
    std::string LessonText(std::size_t lesson) const;
    // The course file and the files fetched beside it, for a grading of hand-ins.
    const std::string& CourseFile() const { return file_; }
    const std::string& CourseText() const { return text_; }
    const std::vector<std::string>& Files() const { return files_; }

  private:
    struct ReadCourse {
        Course Lessons;
        std::string File;
        std::string Text;
        std::vector<std::string> Files;
        std::vector<std::string> LessonTexts;
    };
    std::optional<ReadCourse> read_;
    CourseSession session_;
    std::string file_;
    std::string text_;
    std::vector<std::string> files_;
    std::vector<std::string> lessonTexts_;
};

}  // namespace robotsim
