#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/course_grading.h"
#include "world/course.h"

namespace robotsim {

// Reads hand-ins for a course: each file named as it is, and in each folder named its
// ".hand-in" files in the order of their names. What cannot be read or is not for this course
// is kept, with its reason, so that the teacher sees every hand-in. A learner is graded once
// (OneHandInEach).
std::vector<HandIn> ReadHandIns(const Course& course, const std::vector<std::string>& places);

// Each learner's newest hand-in alone, the others named in its notes, in the order of the
// hand-ins kept. Newer is the one written later; between two written at once (or with no time,
// as the page's), the one whose file's name sorts last.
std::vector<HandIn> OneHandInEach(std::vector<HandIn> handIns);

// What a first reading of a class's hand-ins finds, in their order: what tells each learner's
// newest hand-in, and the boards each one's grading takes. The texts are not kept.
class HandInSurvey {
  public:
    // What tells a learner's newest hand-in.
    struct Key {
        bool Graded = false;
        std::string Learner;
        std::optional<std::filesystem::file_time_type> Written;
        std::string File;
    };

    // The course must outlive the survey.
    explicit HandInSurvey(const Course& course);

    // The hand-ins surveyed so far.
    std::size_t Count() const { return keys_.size(); }
    void Add(const HandIn& handIn) { Set(keys_.size(), handIn); }

  private:
    friend class HandInStream;

    // The hand-in of that number, the survey growing to hold it.
    void Set(std::size_t hand, const HandIn& handIn);

    const Course* course_;
    std::vector<std::int64_t> lessonBoards_;
    std::vector<Key> keys_;
    std::vector<std::int64_t> boards_;
};

// A hand-in as a front end that holds no files gives it (the page's): its file's name and text,
// or that the file could not be read.
struct HandInText {
    std::string Name;
    std::string Text;
    bool Unreadable = false;
};
// Its hand-in, as HandInOfText reads it; one that could not be read says so as the runner does.
HandIn HandInOfFileText(const Course& course, const HandInText& text);

// Hand-ins that are no files of this program's (the page's, which the browser reads): how many,
// and each one's name and text, read again each time it is asked for; what a first reading of
// them found, where they were surveyed already as they were read once (the page's, read
// faster without waiting for each).
struct HandInTexts {
    std::size_t Count = 0;
    std::function<HandInText(std::size_t hand)> Read;
    std::optional<HandInSurvey> Surveyed = std::nullopt;
};

// A class's hand-ins as ReadHandIns gives them, a group at a time, so that a class of any size
// is graded holding one group's hand-ins: every file is read once when the stream is made, to
// know each learner's newest hand-in, and again when its group is taken. What is kept of the
// class meanwhile is each file's name and learner.
class HandInStream {
  public:
    // The files are read on up to `threads` threads.
    HandInStream(const Course& course, const std::vector<std::string>& places, int threads = 1);
    // The same of texts, on this thread alone (the page's are read by its script).
    HandInStream(const Course& course, HandInTexts texts);
    HandInStream(const HandInStream&) = delete;
    HandInStream& operator=(const HandInStream&) = delete;

    // How many hand-ins it gives in all, and the boards their grading takes.
    std::size_t Count() const { return count_; }
    std::int64_t Boards() const { return boards_; }
    // The next hand-ins, at most `most` of them; none once all have been taken.
    std::vector<HandIn> Next(std::size_t most);

  private:
    // A place to read: a hand-in file, or a folder that could not be read, with why.
    struct Place {
        std::string File;
        std::string Problem;
    };

    // Reads every hand-in once: what tells each learner's newest, and the boards to grade.
    HandInSurvey Survey();
    // Which hand-ins are left out for their learner's newer ones, and the notes of those.
    void Settle(const HandInSurvey& survey);

    const Course& course_;
    int threads_;
    std::size_t total_ = 0;                    // hand-ins to read, older ones among them
    std::function<HandIn(std::size_t)> read_;  // the one of that number
    std::vector<Place> places_;
    std::vector<bool> older_;  // a hand-in left out for its learner's newer one
    std::map<std::size_t, std::vector<std::string>> notes_;  // of the newer ones, by place
    std::size_t count_ = 0;
    std::int64_t boards_ = 0;
    std::size_t next_ = 0;
};

}  // namespace robotsim
