#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "world/course_progress.h"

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
// files the page fetched beside it, and the learner's progress as a progress file's text,
// which the page keeps in the browser's storage.
class WebCourse {
  public:
    // Reads the course, with no progress yet; its challenge files and their board files are
    // looked up among the names and texts given (name, text, name, text, ...). The error, as
    // the error box shows it, or "".
    std::string Open(const std::string& file, const std::string& text,
                     const std::vector<std::string>& files);
    bool IsOpen() const { return following_.has_value(); }
    const CourseFollowing& Following() const { return *following_; }
    // Takes up the progress the page kept for the open course, as a progress file's text. Why
    // it could not be read, when it could not, and the progress stays as it was; else "".
    std::string Restore(const std::string& kept);
    // The challenge file's text of a lesson, as the page fetched it.
    std::string LessonText(std::size_t lesson) const;

    void RecordCheck(std::size_t lesson, const std::string& program, bool passed);
    // Opens the lesson's next hint; false when none is available.
    bool OpenHint(std::size_t lesson);
    // The progress as a progress file's text, for the page to keep.
    std::string ProgressText() const;
    // A hand-in's text with the learner's name, or throws RobotSimError for a name that is no
    // name.
    std::string HandInText(const std::string& name) const;
    // Brings a progress file's or a hand-in's text in; the error, as the error box shows it,
    // or "".
    std::string Import(const std::string& file, const std::string& text);

  private:
    std::optional<CourseFollowing> following_;
    std::vector<std::string> lessonTexts_;
};

}  // namespace robotsim
