#pragma once

#include <QString>
#include <optional>

#include "ui/progress_file_system.h"
#include "world/course.h"
#include "world/course_progress.h"
#include "world/course_session.h"

namespace robotsim {

// Where the window keeps each course's progress, a file for each course in a folder of the
// user's settings: named by the course's title, readable, and a short hash of its title and
// its list of lessons, so that two courses of one title keep apart. A file that cannot be read
// is set aside, never deleted nor written over: "….progress.unreadable", then
// "….unreadable-2" and on.
class ProgressStore {
  public:
    ProgressStore(ProgressFileSystem& files, QString folder);

    struct Kept {
        CourseProgress Progress;
        QString Problem;  // what became of a file that could not be read; empty when none
    };
    // The progress kept for the course (Find), or new progress; a kept file that cannot be
    // read is set aside (SetAsideUnreadable), and Problem says what became of it.
    Kept Load(const Course& course);
    // The text kept for the course: its own file, with the name it would be set aside under,
    // or where there is none yet, that of an earlier version of it (the same title, another
    // list of lessons, at least one lesson alike) or the one the window once named by the
    // title alone, which stays where it is. Nothing when there is none.
    std::optional<KeptProgress> Find(const Course& course) const;
    // Sets the course's own file, which cannot be read (why), aside under the name Find gave.
    // Gives nothing when it did; otherwise the sentence that says it could not, and from then
    // on nothing is saved over the file until it can be set aside.
    std::optional<QString> SetAsideUnreadable(const Course& course, const QString& why);
    // Writes the course's progress to its own file. Throws FileError, and never writes over
    // a file that could not be read and has not been set aside.
    void Save(const Course& course, const CourseProgress& progress);
    // The course's own file.
    QString FileOf(const Course& course) const;

  private:
    QString FreeAsideName(const QString& file) const;
    // Renames the file to the free name given; gives why it failed, or nothing.
    std::optional<QString> Rename(const QString& file, const QString& aside);

    ProgressFileSystem& files_;
    QString folder_;
    QString stuck_;  // a file that could not be read nor set aside
};

}  // namespace robotsim
