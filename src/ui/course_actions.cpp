#include "ui/course_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <utility>

#include "runtime/errors.h"
#include "runtime/file_name_of.h"
#include "runtime/file_position.h"
#include "runtime/text_lines.h"
#include "ui/challenge_panel.h"
#include "ui/course_panel.h"
#include "ui/lesson_panel.h"
#include "ui/window_text.h"
#include "world/course_file.h"
#include "world/progress_file.h"

namespace robotsim {

QStringList CourseFilters() {
    return {Window::Tr("Course files (*.course)"), Window::Tr("All files (*)")};
}

Course ReadCourseFile(const std::string& file) {
    try {
        return LoadCourseFile(file);
    } catch (const CourseFileError& error) {
        throw FileError(
            FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason()));
    }
}

namespace {

QStringList HandInFilters() {
    return {Window::Tr("Hand-ins (*.hand-in)"), Window::Tr("All files (*)")};
}
QStringList ProgressFilters() {
    return {Window::Tr("Progress files (*.progress *.hand-in)"), Window::Tr("All files (*)")};
}

// The name offered for a file made of a title or a name.
QString OfferedName(const QString& text, const char* otherwise) {
    return QString::fromStdString(FileNameOf(text.toStdString(), otherwise));
}

}  // namespace

CourseActions::CourseActions(QWidget& window, Dialogs& dialogs, ChallengeActions& challenges,
                             LessonPanel& panel, QString progressFolder, LessonHooks hooks)
    : mainWindow_(window),
      dialogs_(dialogs),
      challenges_(challenges),
      panel_(panel),
      progressFolder_(std::move(progressFolder)),
      kept_(disk_, progressFolder_),
      hooks_(std::move(hooks)) {
    challenges_.SetOnCheckEnd([this](const std::shared_ptr<const Challenge>& challenge,
                                     const QString& text,
                                     bool passed) { return CheckEnded(challenge, text, passed); });
    challenges_.SetOnOwnChallenge([this] { Leave(); });
    CoursePanel& shown = panel_.Course();
    const auto& handle = hooks_.Handle;
    const auto on = [this, &shown, &handle](void (CoursePanel::*signal)(),
                                            void (CourseActions::*action)()) {
        QObject::connect(&shown, signal, &shown,
                         [this, handle, action] { handle([this, action] { (this->*action)(); }); });
    };
    on(&CoursePanel::HintRequested, &CourseActions::OpenHint);
    on(&CoursePanel::NextLessonRequested, &CourseActions::OpenNextLesson);
    on(&CoursePanel::HandInRequested, &CourseActions::HandIn);
    on(&CoursePanel::ExportRequested, &CourseActions::ExportProgress);
    on(&CoursePanel::ImportRequested, &CourseActions::ImportProgress);
    QObject::connect(&shown, &CoursePanel::LessonChosen, &shown, [this, handle](int lesson) {
        handle([this, lesson] { OpenLesson(static_cast<std::size_t>(lesson)); });
    });
}

CourseActions::~CourseActions() {
    challenges_.SetOnCheckEnd(nullptr);
    challenges_.SetOnOwnChallenge(nullptr);
}

void CourseActions::Close() {
    if (!following_)
        return;
    if (lesson_)
        drafts_[*lesson_] = hooks_.ProgramText();
    Remember(true);
}

void CourseActions::OpenCourse() {
    const auto file =
        dialogs_.ChooseFileToOpen(&mainWindow_, Window::Tr("Open course"), QDir::currentPath(),
                                  lastCourseFile_, CourseFilters());
    if (!file)
        return;
    OpenCourseFile(file->toStdString());
    lastCourseFile_ = *file;
}

QString CourseActions::ProgressFile() const {
    return following_ ? kept_.FileOf(following_->Lessons()) : QString();
}

QString CourseActions::RememberedFile() const {
    return QDir(progressFolder_).filePath(QStringLiteral("open-course.ini"));
}

void CourseActions::Remember(bool open) {
    if (courseFile_.isEmpty() || !QDir().mkpath(progressFolder_))
        return;  // nothing to lose: the course and its progress are kept apart from this
    QSettings kept(RememberedFile(), QSettings::IniFormat);
    kept.clear();
    kept.setValue(QStringLiteral("course"), courseFile_);
    kept.setValue(QStringLiteral("open"), open);
    if (lesson_)
        kept.setValue(QStringLiteral("lesson"), static_cast<qulonglong>(*lesson_));
    if (beforeCourse_)
        kept.setValue(QStringLiteral("before"), *beforeCourse_);
    for (const auto& [lesson, draft] : drafts_)
        kept.setValue(QStringLiteral("drafts/%1").arg(lesson), draft);
}

void CourseActions::Reopen() {
    const QSettings kept(RememberedFile(), QSettings::IniFormat);
    const QString file = kept.value(QStringLiteral("course")).toString();
    if (file.isEmpty() || !kept.value(QStringLiteral("open")).toBool())
        return;
    beforeCourse_ = kept.value(QStringLiteral("before")).toString();
    bool read = false;
    const qulonglong lesson = kept.value(QStringLiteral("lesson")).toULongLong(&read);
    try {
        OpenRead(file.toStdString(), read ? std::optional<std::size_t>(lesson) : std::nullopt);
    } catch (const RobotSimError&) {
        QFile::remove(RememberedFile());
        beforeCourse_.reset();
        throw;
    }
}

void CourseActions::OpenCourseFile(const std::string& file) {
    OpenRead(file, std::nullopt);
}

void CourseActions::OpenRead(const std::string& file, std::optional<std::size_t> lesson) {
    Course course = ReadCourseFile(file);
    ProgressStore::Kept kept = kept_.Load(course);
    std::vector<std::shared_ptr<const Challenge>> tasks;
    for (const CourseLesson& each : course.Lessons)
        tasks.push_back(std::make_shared<const Challenge>(each.Task));
    if (following_ && lesson_)
        drafts_[*lesson_] = hooks_.ProgramText();
    else if (!following_ && !beforeCourse_)
        beforeCourse_ = hooks_.ProgramText();
    const QString absolute = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    if (absolute != courseFile_)
        drafts_.clear();
    // The drafts of this course kept from an earlier time, where the window holds none.
    const QSettings remembered(RememberedFile(), QSettings::IniFormat);
    if (drafts_.empty() && remembered.value(QStringLiteral("course")).toString() == absolute) {
        for (std::size_t l = 0; l < tasks.size(); ++l) {
            const QVariant draft = remembered.value(QStringLiteral("drafts/%1").arg(l));
            if (draft.isValid())
                drafts_[l] = draft.toString();
        }
    }
    courseFile_ = absolute;
    following_.emplace(std::move(course), kept.Progress);
    tasks_ = std::move(tasks);
    lesson_.reset();
    const std::size_t first = following_->FirstToDo();
    OpenLesson(lesson && *lesson < tasks_.size() && following_->IsOpen(*lesson) ? *lesson : first);
    if (!kept.Problem.isEmpty())
        dialogs_.ShowError(&mainWindow_, ErrorDisplayText(kept.Problem));
}

void CourseActions::RequireCourse() const {
    if (!following_)
        throw RobotSimError(
            Window::Tr("No course is open: open one with \"Open course…\" first").toStdString());
}

void CourseActions::OpenLesson(std::size_t lesson) {
    RequireCourse();
    if (lesson >= tasks_.size() || lesson_ == lesson)
        return;
    if (!following_->IsOpen(lesson)) {
        throw RobotSimError(
            Window::Tr("This lesson opens once the lesson before it is passed").toStdString());
    }
    if (lesson_)
        drafts_[*lesson_] = hooks_.ProgramText();
    challenges_.OpenReadChallenge(tasks_[lesson]);
    lesson_ = lesson;
    ShowLessonText();
    Show();
    panel_.Open(true);
    Remember(true);
}

void CourseActions::ShowLessonText() {
    const std::size_t lesson = *lesson_;
    const LessonProgress& progress = following_->Of(lesson);
    const auto draft = drafts_.find(lesson);
    const QString text =
        draft != drafts_.end() ? draft->second
        : !progress.Program.empty()
            ? QString::fromStdString(JoinedLines(progress.Program))
            : QString::fromStdString(JoinedLines(following_->Lessons().Lessons[lesson].Starter));
    if (text != hooks_.ProgramText())
        hooks_.ReplaceProgramText(text);
}

void CourseActions::OpenHint() {
    RequireCourse();
    if (!lesson_)
        return;
    if (!following_->OpenHint(*lesson_)) {
        const bool allOpen = static_cast<std::size_t>(following_->Of(*lesson_).HintsOpened) >=
                             following_->Lessons().Lessons[*lesson_].Hints.size();
        throw RobotSimError((allOpen ? Window::Tr("Every hint of this lesson is open already")
                                     : Window::Tr("No hint is open yet: check your program first"))
                                .toStdString());
    }
    SaveProgress();
    Show();
}

void CourseActions::OpenNextLesson() {
    RequireCourse();
    if (!lesson_)
        return;
    if (const std::optional<std::size_t> next = following_->NextLesson(*lesson_))
        OpenLesson(*next);
}

void CourseActions::Leave() {
    if (!following_)
        return;
    if (lesson_)
        drafts_[*lesson_] = hooks_.ProgramText();
    Remember(false);
    following_.reset();
    tasks_.clear();
    lesson_.reset();
    if (beforeCourse_ && *beforeCourse_ != hooks_.ProgramText())
        hooks_.ReplaceProgramText(*beforeCourse_);
    beforeCourse_.reset();
}

QString CourseActions::CheckEnded(const std::shared_ptr<const Challenge>& challenge,
                                  const QString& text, bool passed) {
    // A check of another challenge, opened meanwhile, is no check of the lesson.
    if (!following_ || !lesson_ || challenge != tasks_[*lesson_])
        return {};
    const bool hintWasReady = !HintReadyText(*following_, *lesson_).isEmpty();
    following_->RecordCheck(*lesson_, LineList::FromText(text.toStdString()).Lines(), passed);
    drafts_.erase(*lesson_);
    hooks_.Handle([this] { SaveProgress(); });
    Show();
    Remember(true);
    return hintWasReady ? QString() : HintReadyText(*following_, *lesson_);
}

void CourseActions::SaveProgress() {
    if (!following_)
        return;
    kept_.Save(following_->Lessons(), following_->Progress());
}

void CourseActions::HandIn() {
    RequireCourse();
    const auto typed =
        dialogs_.AskText(&mainWindow_, Window::Tr("Hand in"), Window::Tr("Your name:"), lastName_);
    if (!typed)
        return;
    CourseProgress handIn = following_->Progress();
    handIn.Learner = LearnerName(typed->toStdString());
    lastName_ = QString::fromStdString(*handIn.Learner);
    const auto file =
        dialogs_.ChooseFileToSave(&mainWindow_, Window::Tr("Hand in"), QDir::currentPath(),
                                  OfferedName(lastName_, "hand-in") + QStringLiteral(".hand-in"),
                                  HandInFilters(), QStringLiteral("hand-in"));
    if (!file)
        return;
    SaveProgressFile(file->toStdString(), handIn);
    dialogs_.ShowMessage(&mainWindow_,
                         Window::Tr("Handed in as %1: give this file to your teacher.")
                             .arg(QDir::toNativeSeparators(*file)));
}

void CourseActions::ExportProgress() {
    RequireCourse();
    const QString title = QString::fromStdString(following_->Lessons().Title);
    const auto file =
        dialogs_.ChooseFileToSave(&mainWindow_, Window::Tr("Export progress"), QDir::currentPath(),
                                  OfferedName(title, "course") + QStringLiteral(".progress"),
                                  ProgressFilters(), QStringLiteral("progress"));
    if (!file)
        return;
    CourseProgress progress = following_->Progress();
    progress.Learner.reset();
    SaveProgressFile(file->toStdString(), progress);
    dialogs_.ShowMessage(&mainWindow_,
                         Window::Tr("Exported the progress to %1: import it on another computer "
                                    "to go on there.")
                             .arg(QDir::toNativeSeparators(*file)));
}

void CourseActions::ImportProgress() {
    RequireCourse();
    const auto file = dialogs_.ChooseFileToOpen(&mainWindow_, Window::Tr("Import progress"),
                                                QDir::currentPath(), {}, ProgressFilters());
    if (!file)
        return;
    CourseProgress other;
    try {
        other = LoadProgressFile(file->toStdString());
    } catch (const ProgressFileError& error) {
        throw FileError(FilePositionMessage(file->toStdString(), error.FileLine(),
                                            error.FileColumn(), error.Reason()));
    }
    following_->Import(other);
    SaveProgress();
    // The open lesson shows the program it now has; Undo brings back what was typed.
    if (lesson_) {
        drafts_.erase(*lesson_);
        ShowLessonText();
    }
    Show();
    Remember(true);
    std::size_t passed = 0;
    for (std::size_t l = 0; l < tasks_.size(); ++l)
        passed += following_->Of(l).Passed ? 1 : 0;
    dialogs_.ShowMessage(&mainWindow_, Window::Tr("Imported the progress from %1: %2 of %3 "
                                                  "lessons passed.")
                                           .arg(QDir::toNativeSeparators(*file))
                                           .arg(passed)
                                           .arg(tasks_.size()));
}

void CourseActions::Show() {
    if (following_)
        panel_.Course().ShowCourse(*following_, lesson_);
}

}  // namespace robotsim
