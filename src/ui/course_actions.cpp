#include "ui/course_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <utility>

#include "runtime/errors.h"
#include "runtime/file_position.h"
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

QStringList HandInFilters() {
    return {Window::Tr("Hand-ins (*.hand-in)"), Window::Tr("All files (*)")};
}

namespace {

QStringList ProgressFilters() {
    return {Window::Tr("Progress files (*.progress *.hand-in)"), Window::Tr("All files (*)")};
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
                                     const QString& text, bool passed, const std::string& mistake) {
        return CheckEnded(challenge, text, passed, mistake);
    });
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

QString CourseActions::ProgramText() const {
    return hooks_.ProgramText();
}

void CourseActions::Close() {
    if (!session_.IsOpen())
        return;
    Apply(session_.Typed(ProgramText().toStdString()));
    Remember(true);
}

void CourseActions::OpenCourse() {
    ChooseAndOpen(dialogs_, &mainWindow_, Window::Tr("Open course"), lastCourseFile_,
                  CourseFilters(), [this](const std::string& file) { OpenCourseFile(file); });
}

QString CourseActions::ProgressFile() const {
    return session_.IsOpen() ? kept_.FileOf(session_.Following().Lessons()) : QString();
}

QString CourseActions::DraftsFile() const {
    return ProgressFile() + QStringLiteral(".drafts");
}

QString CourseActions::RememberedFile() const {
    return QDir(progressFolder_).filePath(QStringLiteral("open-course.ini"));
}

void CourseActions::Remember(bool open) {
    if (courseFile_.isEmpty() || !QDir().mkpath(progressFolder_))
        return;  // nothing to lose: the course's progress and drafts are kept apart from this
    QSettings kept(RememberedFile(), QSettings::IniFormat);
    kept.setValue(QStringLiteral("course"), courseFile_);
    kept.setValue(QStringLiteral("open"), open);
}

void CourseActions::Reopen() {
    const QSettings kept(RememberedFile(), QSettings::IniFormat);
    const QString file = kept.value(QStringLiteral("course")).toString();
    if (file.isEmpty() || !kept.value(QStringLiteral("open")).toBool())
        return;
    try {
        OpenRead(file.toStdString());
    } catch (const RobotSimError&) {
        QFile::remove(RememberedFile());
        throw;
    }
}

void CourseActions::OpenCourseFile(const std::string& file) {
    OpenRead(file);
}

void CourseActions::OpenRead(const std::string& file) {
    Course course = ReadCourseFile(file);
    const ProgressStore::Kept kept = kept_.Load(course);
    std::vector<std::shared_ptr<const Challenge>> tasks;
    for (const CourseLesson& each : course.Lessons)
        tasks.push_back(std::make_shared<const Challenge>(each.Task));
    const QString drafts = kept_.FileOf(course) + QStringLiteral(".drafts");
    std::string keptDrafts;
    if (disk_.Exists(drafts)) {
        try {
            keptDrafts = disk_.Read(drafts);
        } catch (const RobotSimError&) {
            keptDrafts.clear();  // drafts that cannot be read are none; the progress is apart
        }
    }
    // Another course open before keeps its drafts.
    if (session_.IsOpen())
        Apply(session_.Typed(ProgramText().toStdString()));
    tasks_ = std::move(tasks);
    courseFile_ = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    const CourseUpdate update =
        session_.Open(std::move(course), KeptProgress{WriteProgressText(kept.Progress), {}, {}},
                      keptDrafts, ProgramText().toStdString());
    Apply(update);
    Remember(true);
    if (!kept.Problem.isEmpty())
        dialogs_.ShowError(&mainWindow_, ErrorDisplayText(kept.Problem));
}

void CourseActions::Apply(const CourseUpdate& update) {
    if (update.Lesson && *update.Lesson < tasks_.size())
        challenges_.OpenReadChallenge(tasks_[*update.Lesson]);
    if (update.Text)
        hooks_.ReplaceProgramText(QString::fromStdString(*update.Text));
    if (update.KeepProgress)
        kept_.Save(session_.Following().Lessons(), session_.Following().Progress());
    if (update.KeepDrafts && !courseFile_.isEmpty()) {
        const QString drafts = session_.IsOpen() ? DraftsFile() : QString();
        if (!drafts.isEmpty() && disk_.MakeFolder(progressFolder_))
            disk_.Write(drafts, session_.DraftsText());
    }
    if (update.RowsChanged || update.Lesson)
        panel_.Course().ShowCourse(session_);
    if (update.Lesson)
        panel_.Open(true);
}

void CourseActions::OpenLesson(std::size_t lesson) {
    if (session_.Lesson() == lesson)
        return;  // a second click on the lesson open changes nothing
    Apply(session_.OpenLesson(lesson, ProgramText().toStdString()));
}

void CourseActions::OpenHint() {
    Apply(session_.OpenHint());
}

void CourseActions::OpenNextLesson() {
    Apply(session_.OpenNextLesson(ProgramText().toStdString()));
}

void CourseActions::Leave() {
    if (!session_.IsOpen())
        return;
    // The drafts are written while the course is still open, where they belong.
    const QString drafts = DraftsFile();
    const CourseUpdate update = session_.Leave(ProgramText().toStdString());
    if (disk_.MakeFolder(progressFolder_))
        disk_.Write(drafts, session_.DraftsText());
    Remember(false);
    tasks_.clear();
    if (update.Text)
        hooks_.ReplaceProgramText(QString::fromStdString(*update.Text));
}

QString CourseActions::CheckEnded(const std::shared_ptr<const Challenge>& challenge,
                                  const QString& text, bool passed, const std::string& mistake) {
    // A check of a challenge of its own, opened meanwhile, is no check of the course.
    const auto task = std::find(tasks_.begin(), tasks_.end(), challenge);
    if (!session_.IsOpen() || task == tasks_.end())
        return {};
    const CourseUpdate update = session_.CheckFinished(
        static_cast<std::size_t>(task - tasks_.begin()), text.toStdString(), passed, mistake);
    hooks_.Handle([this, &update] { Apply(update); });
    return update.Message.empty() ? QString() : QString::fromStdString(update.Message);
}

bool CourseActions::LessonAsksPrediction() const {
    const std::optional<std::size_t> lesson = session_.Lesson();
    if (!session_.IsOpen() || !lesson)
        return false;
    const std::vector<CourseLesson>& lessons = session_.Following().Lessons().Lessons;
    return *lesson < lessons.size() && lessons[*lesson].AsksPrediction;
}

void CourseActions::PredictionJudged(const Prediction& said, const RunOutcome& did) {
    const std::optional<std::size_t> lesson = session_.Lesson();
    if (session_.IsOpen() && lesson)
        Apply(session_.PredictionJudged(*lesson, said, did));
}

std::optional<LessonPredictions> CourseActions::Predictions() const {
    const std::optional<std::size_t> lesson = session_.Lesson();
    if (!session_.IsOpen() || !lesson || *lesson >= session_.Following().Progress().Lessons.size())
        return std::nullopt;
    const LessonProgress& kept = session_.Following().Progress().Lessons[*lesson];
    return LessonPredictions{kept.PredictionsRight, kept.PredictionsWrong};
}

void CourseActions::HandIn() {
    const CourseProgress& progress = session_.Following().Progress();
    static_cast<void>(progress);  // throws while no course is open
    const auto typed =
        dialogs_.AskText(&mainWindow_, Window::Tr("Hand in"), Window::Tr("Your name:"), lastName_);
    if (!typed)
        return;
    const CourseProgress handIn = session_.HandIn(typed->toStdString());
    lastName_ = QString::fromStdString(*handIn.Learner);
    const auto file = dialogs_.ChooseFileToSave(
        &mainWindow_, Window::Tr("Hand in"), QDir::currentPath(),
        QString::fromStdString(CourseSession::HandInFileName(*handIn.Learner)), HandInFilters(),
        QStringLiteral("hand-in"));
    if (!file)
        return;
    SaveProgressFile(file->toStdString(), handIn);
    dialogs_.ShowMessage(
        &mainWindow_,
        QString::fromStdString(
            session_.HandedIn(QDir::toNativeSeparators(*file).toStdString()).Message));
}

void CourseActions::ExportProgress() {
    const std::string name = session_.ExportFileName();  // throws while no course is open
    const auto file = dialogs_.ChooseFileToSave(&mainWindow_, Window::Tr("Export progress"),
                                                QDir::currentPath(), QString::fromStdString(name),
                                                ProgressFilters(), QStringLiteral("progress"));
    if (!file)
        return;
    disk_.Write(*file, session_.ProgressText());
    dialogs_.ShowMessage(
        &mainWindow_,
        QString::fromStdString(
            session_.Exported(QDir::toNativeSeparators(*file).toStdString()).Message));
}

void CourseActions::ImportProgress() {
    static_cast<void>(session_.Following());  // throws while no course is open
    const auto file = dialogs_.ChooseFileToOpen(&mainWindow_, Window::Tr("Import progress"),
                                                QDir::currentPath(), {}, ProgressFilters());
    if (!file)
        return;
    const std::string text = disk_.Read(*file);
    const CourseUpdate update = session_.Import(QDir::toNativeSeparators(*file).toStdString(), text,
                                                ProgramText().toStdString());
    Apply(update);
    dialogs_.ShowMessage(&mainWindow_, QString::fromStdString(update.Message));
}

}  // namespace robotsim
