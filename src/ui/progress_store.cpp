#include "ui/progress_store.h"

#include <QDir>
#include <algorithm>
#include <utility>

#include "runtime/errors.h"
#include "runtime/file_name_of.h"
#include "ui/window_text.h"
#include "world/course_file.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

constexpr int kMostSetAside = 1000;

QString ReadablePart(const Course& course) {
    return QString::fromStdString(FileNameOf(course.Title, "course"));
}

// The name every version of the window before this one gave the course's file.
QString TitleOnlyName(const Course& course) {
    return QString::fromStdString(CourseTextHash(course.Title)) + QStringLiteral(".progress");
}

bool SharesALesson(const CourseProgress& progress, const Course& course) {
    return std::any_of(progress.Lessons.begin(), progress.Lessons.end(),
                       [&course](const LessonProgress& kept) {
                           return std::any_of(course.Lessons.begin(), course.Lessons.end(),
                                              [&kept](const CourseLesson& lesson) {
                                                  return lesson.ChallengeName == kept.Lesson;
                                              });
                       });
}

}  // namespace

ProgressStore::ProgressStore(ProgressFileSystem& files, QString folder)
    : files_(files), folder_(std::move(folder)) {}

QString ProgressStore::FileOf(const Course& course) const {
    std::string identity = course.Title + '\n';
    for (const CourseLesson& lesson : course.Lessons)
        identity += lesson.ChallengeName + '\n';
    const QString hash = QString::fromStdString(CourseTextHash(identity)).left(8);
    return QDir(folder_).filePath(ReadablePart(course) + '-' + hash + QStringLiteral(".progress"));
}

QString ProgressStore::FreeAsideName(const QString& file) const {
    const QString first = file + QStringLiteral(".unreadable");
    if (!files_.Exists(first))
        return first;
    for (int n = 2; n <= kMostSetAside; ++n) {
        const QString next = first + '-' + QString::number(n);
        if (!files_.Exists(next))
            return next;
    }
    return {};
}

std::optional<QString> ProgressStore::Rename(const QString& file, const QString& aside) {
    if (aside.isEmpty())
        return Window::Tr("too many files are set aside already");
    return files_.Rename(file, aside);
}

std::optional<KeptProgress> ProgressStore::Find(const Course& course) const {
    const QString file = FileOf(course);
    if (files_.Exists(file)) {
        KeptProgress kept;
        kept.AsideName = FreeAsideName(file).toStdString();
        try {
            kept.Text = files_.Read(file);
        } catch (const RobotSimError& error) {
            kept.ReadError = error.what();
        }
        return kept;
    }
    // Kept under an earlier name: an earlier list of the course's lessons, or the title alone.
    QStringList earlier =
        files_.Files(folder_, ReadablePart(course) + QStringLiteral("-*.progress"));
    earlier << TitleOnlyName(course);
    for (const QString& name : earlier) {
        const QString path = QDir(folder_).filePath(name);
        if (!files_.Exists(path))
            continue;
        try {
            std::string text = files_.Read(path);
            const CourseProgress progress = ReadProgressText(text);
            if (progress.Course == course.Title && SharesALesson(progress, course))
                return KeptProgress{std::move(text), {}, {}};
        } catch (const RobotSimError&) {
            // Another version's file that cannot be read is left to that version.
        }
    }
    return std::nullopt;
}

std::optional<QString> ProgressStore::SetAsideUnreadable(const Course& course, const QString& why) {
    const QString file = FileOf(course);
    if (const std::optional<QString> failure = Rename(file, FreeAsideName(file))) {
        stuck_ = file;
        return Window::Tr(
                   "The progress kept for this course cannot be read (%1), and it cannot "
                   "be set aside (%2): it stays as it is in %3, the course starts "
                   "afresh, and its progress is not saved over that file")
            .arg(why, *failure, file);
    }
    return std::nullopt;
}

ProgressStore::Kept ProgressStore::Load(const Course& course) {
    const std::optional<KeptProgress> kept = Find(course);
    if (!kept)
        return {NewProgress(course), {}};
    try {
        if (!kept->ReadError.empty())
            throw RobotSimError(kept->ReadError);
        return {ReadProgressText(kept->Text), {}};
    } catch (const RobotSimError& error) {
        const QString why = QString::fromStdString(error.what());
        // Set aside, never deleted nor written over: the learner's work may yet be read by hand.
        if (std::optional<QString> failure = SetAsideUnreadable(course, why))
            return {NewProgress(course), std::move(*failure)};
        return {NewProgress(course),
                Window::Tr("The progress kept for this course cannot be read (%1); it is kept as "
                           "%2, and the course starts afresh")
                    .arg(why, QString::fromStdString(kept->AsideName))};
    }
}

void ProgressStore::Save(const Course& course, const CourseProgress& progress) {
    const QString file = FileOf(course);
    if (stuck_ == file && files_.Exists(file)) {
        if (const std::optional<QString> failure = Rename(file, FreeAsideName(file))) {
            throw FileError(Window::Tr("The progress kept in %1 cannot be read nor set aside "
                                       "(%2), so nothing is saved over it")
                                .arg(file, *failure)
                                .toStdString());
        }
    }
    stuck_.clear();
    if (!files_.MakeFolder(folder_)) {
        throw FileError(Window::Tr("Cannot make the folder %1 for the course's progress")
                            .arg(folder_)
                            .toStdString());
    }
    files_.Write(file, WriteProgressText(progress));
}

}  // namespace robotsim
