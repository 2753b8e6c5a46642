#include "ui/course_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "batch/ordered_pool.h"
#include "runtime/atomic_file.h"
#include "runtime/errors.h"
#include "runtime/file_name_of.h"
#include "runtime/file_position.h"
#include "runtime/text_lines.h"
#include "ui/course_window.h"
#include "ui/report_saving.h"
#include "ui/window_text.h"
#include "world/course_file.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

QStringList CourseFilters() {
    return {Window::Tr("Course files (*.course)"), Window::Tr("All files (*)")};
}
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

CourseActions::CourseActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers,
                             WorkRunnerFactory work, ChallengeActions& challenges,
                             QString progressFolder, WindowHooks hooks)
    : mainWindow_(window),
      dialogs_(dialogs),
      challenges_(challenges),
      kept_(disk_, std::move(progressFolder)),
      hooks_(std::move(hooks)),
      makeWork_(std::move(work)),
      progressTimer_(timers.MakeTimer(TimerFactory::Purpose::Progress)) {
    progressTimer_->SetInterval(50);
    progressTimer_->SetOnTick([this] { FollowGrading(); });
    challenges_.SetOnCheckEnd([this](const std::shared_ptr<const Challenge>& challenge,
                                     const QString& text,
                                     bool passed) { CheckEnded(challenge, text, passed); });
}

CourseActions::~CourseActions() {
    EndGrading();
    challenges_.SetOnCheckEnd(nullptr);
    delete window_;
}

void CourseActions::Close() {
    EndGrading();
    if (window_)
        window_->close();
}

void CourseActions::EndGrading() {
    if (grading_)
        grading_->Cancel();
    if (work_)
        work_->Wait();
    progressTimer_->SetEnabled(false);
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

void CourseActions::RefuseWhileGrading() const {
    if (Grading()) {
        throw RobotSimError(
            Window::Tr("Hand-ins are being graded: wait for the report, or cancel it")
                .toStdString());
    }
}

void CourseActions::OpenCourseFile(const std::string& file) {
    Course course;
    try {
        course = LoadCourseFile(file);
    } catch (const CourseFileError& error) {
        throw FileError(
            FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason()));
    }
    RefuseWhileGrading();
    ProgressStore::Kept kept = kept_.Load(course);
    std::vector<std::shared_ptr<const Challenge>> tasks;
    for (const CourseLesson& lesson : course.Lessons)
        tasks.push_back(std::make_shared<const Challenge>(lesson.Task));
    course_ = std::make_shared<const Course>(course);
    following_.emplace(std::move(course), kept.Progress);
    tasks_ = std::move(tasks);
    drafts_.clear();
    lesson_.reset();
    ShowWindow();
    OpenLesson(following_->FirstToDo());
    if (!kept.Problem.isEmpty())
        dialogs_.ShowError(window_, ErrorDisplayText(kept.Problem));
}

void CourseActions::RequireCourse() const {
    if (!following_)
        throw RobotSimError(
            Window::Tr("No course is open: open one with \"Open course…\" first").toStdString());
}

void CourseActions::OpenLesson(std::size_t lesson) {
    RequireCourse();
    if (lesson >= tasks_.size())
        return;
    if (!following_->IsOpen(lesson)) {
        throw RobotSimError(
            Window::Tr("This lesson opens once the lesson before it is passed").toStdString());
    }
    if (lesson_)
        drafts_[*lesson_] = hooks_.ProgramText();
    challenges_.OpenReadChallenge(tasks_[lesson]);
    lesson_ = lesson;
    const LessonProgress& progress = following_->Of(lesson);
    const auto draft = drafts_.find(lesson);
    const QString text =
        draft != drafts_.end() ? draft->second
        : !progress.Program.empty()
            ? QString::fromStdString(JoinedLines(progress.Program))
            : QString::fromStdString(JoinedLines(following_->Lessons().Lessons[lesson].Starter));
    if (text != hooks_.ProgramText())
        hooks_.ReplaceProgramText(text);
    Show();
}

void CourseActions::OpenHint() {
    RequireCourse();
    if (!lesson_ || !following_->OpenHint(*lesson_)) {
        throw RobotSimError(
            Window::Tr("No hint is open yet: check your program first").toStdString());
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

void CourseActions::CheckEnded(const std::shared_ptr<const Challenge>& challenge,
                               const QString& text, bool passed) {
    // A check of another challenge, opened meanwhile, is no check of the lesson.
    if (!following_ || !lesson_ || challenge != tasks_[*lesson_])
        return;
    following_->RecordCheck(*lesson_, LineList::FromText(text.toStdString()).Lines(), passed);
    drafts_.erase(*lesson_);
    hooks_.Handle([this] { SaveProgress(); });
    Show();
}

void CourseActions::SaveProgress() {
    if (!following_)
        return;
    kept_.Save(following_->Lessons(), following_->Progress());
}

void CourseActions::HandIn() {
    RequireCourse();
    const auto typed =
        dialogs_.AskText(window_, Window::Tr("Hand in"), Window::Tr("Your name:"), lastName_);
    if (!typed)
        return;
    CourseProgress handIn = following_->Progress();
    handIn.Learner = LearnerName(typed->toStdString());
    lastName_ = QString::fromStdString(*handIn.Learner);
    const auto file =
        dialogs_.ChooseFileToSave(window_, Window::Tr("Hand in"), QDir::currentPath(),
                                  OfferedName(lastName_, "hand-in") + QStringLiteral(".hand-in"),
                                  HandInFilters(), QStringLiteral("hand-in"));
    if (!file)
        return;
    SaveProgressFile(file->toStdString(), handIn);
    dialogs_.ShowMessage(window_, Window::Tr("Handed in as %1: give this file to your teacher.")
                                      .arg(QDir::toNativeSeparators(*file)));
}

void CourseActions::ExportProgress() {
    RequireCourse();
    const QString title = QString::fromStdString(following_->Lessons().Title);
    const auto file =
        dialogs_.ChooseFileToSave(window_, Window::Tr("Export progress"), QDir::currentPath(),
                                  OfferedName(title, "course") + QStringLiteral(".progress"),
                                  ProgressFilters(), QStringLiteral("progress"));
    if (!file)
        return;
    CourseProgress progress = following_->Progress();
    progress.Learner.reset();
    SaveProgressFile(file->toStdString(), progress);
}

void CourseActions::ImportProgress() {
    RequireCourse();
    const auto file = dialogs_.ChooseFileToOpen(window_, Window::Tr("Import progress"),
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
    Show();
}

void CourseActions::GradeHandIns() {
    RequireCourse();
    RefuseWhileGrading();
    const QString folder = lastHandInFolder_.isEmpty() ? QDir::currentPath() : lastHandInFolder_;
    const auto files =
        dialogs_.ChooseFiles(window_, Window::Tr("Grade hand-ins"), folder, HandInFilters());
    if (!files || files->isEmpty())
        return;
    lastHandInFolder_ = QFileInfo(files->front()).absolutePath();
    const auto report = dialogs_.ChooseFileToSave(
        window_, Window::Tr("Save the course report"), lastHandInFolder_,
        QStringLiteral("course-report.html"), ReportFilters(), QStringLiteral("html"));
    if (!report)
        return;
    std::vector<std::string> places;
    for (const QString& file : *files)
        places.push_back(file.toStdString());
    EndGrading();
    work_.reset();
    reportFile_ = *report;
    grading_ = std::make_unique<CourseReportJob>(course_, places, GradingThreads());
    ShowWindow();
    window_->ShowGradingProgress(0, grading_->Boards());
    work_ = makeWork_();
    work_->Start([job = grading_.get()] { job->Run(); });
    progressTimer_->SetEnabled(true);
}

void CourseActions::CancelGrading() {
    if (grading_)
        grading_->Cancel();
}

void CourseActions::FollowGrading() {
    if (!grading_ || !window_ || !work_)
        return;
    if (!grading_->Finished()) {
        window_->ShowGradingProgress(grading_->BoardsDone(), grading_->Boards());
        return;
    }
    progressTimer_->SetEnabled(false);
    work_->Wait();
    work_.reset();
    const std::unique_ptr<CourseReportJob> job = std::move(grading_);
    if (const auto unsaved = SaveReportPage(hooks_.Handle, job->Page(), reportFile_)) {
        window_->ShowGradingResult(*unsaved);
        return;
    }
    const std::int64_t passedAll = job->Grading().PassedEveryLesson(course_->Lessons.size());
    window_->ShowGradingResult(
        Window::Tr("Graded the hand-ins: %1 of %2 passed every lesson; the report is %3.")
            .arg(passedAll)
            .arg(job->Grading().Learners.size())
            .arg(QDir::toNativeSeparators(reportFile_)));
    dialogs_.OpenInBrowser(reportFile_);
}

void CourseActions::ShowWindow() {
    if (!window_) {
        window_ = new CourseWindow(&mainWindow_);
        const auto& handle = hooks_.Handle;
        QObject::connect(window_, &CourseWindow::LessonChosen, window_, [this, handle](int lesson) {
            handle([this, lesson] { OpenLesson(static_cast<std::size_t>(lesson)); });
        });
        QObject::connect(window_, &CourseWindow::HintRequested, window_,
                         [this, handle] { handle([this] { OpenHint(); }); });
        QObject::connect(window_, &CourseWindow::NextLessonRequested, window_,
                         [this, handle] { handle([this] { OpenNextLesson(); }); });
        QObject::connect(window_, &CourseWindow::HandInRequested, window_,
                         [this, handle] { handle([this] { HandIn(); }); });
        QObject::connect(window_, &CourseWindow::ExportRequested, window_,
                         [this, handle] { handle([this] { ExportProgress(); }); });
        QObject::connect(window_, &CourseWindow::ImportRequested, window_,
                         [this, handle] { handle([this] { ImportProgress(); }); });
        QObject::connect(window_, &CourseWindow::GradeHandInsRequested, window_,
                         [this, handle] { handle([this] { GradeHandIns(); }); });
        QObject::connect(window_, &CourseWindow::CancelGradingRequested, window_,
                         [this, handle] { handle([this] { CancelGrading(); }); });
    }
    if (!window_->isVisible()) {
        // Beside the main window, on its right where there is room (the challenge's window
        // takes its left), else below it.
        const QRect main = mainWindow_.frameGeometry();
        const QRect screen =
            mainWindow_.screen() ? mainWindow_.screen()->availableGeometry() : QRect();
        int x = main.right() + 8;
        int y = main.top();
        if (!screen.isNull() && x + window_->width() > screen.right()) {
            x = main.left();
            y = main.bottom() + 8;
        }
        window_->move(x, y);
    }
    window_->show();
    window_->raise();
}

void CourseActions::Show() {
    if (window_ && following_)
        window_->ShowCourse(*following_, lesson_);
}

}  // namespace robotsim
