#include "ui/teacher_actions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>
#include "batch/grading_job.h"

#include "report/class_report_job.h"
#include "report/course_report_job.h"
#include "runtime/errors.h"
#include "runtime/translation.h"
#include "ui/course_actions.h"
#include "ui/report_saving.h"
#include "ui/teacher_window.h"
#include "ui/window_text.h"

namespace robotsim {

// A grading under way: its job, and the words of how far it has come and how it ended.
struct TeacherActions::Job {
    std::unique_ptr<GradingJob> Run;
    std::function<const std::optional<std::string>&()> Page;
    const char* Progress = "";  // "… %1 of %n boards", a numerus text
    std::function<QString(const QString& report)> Summary;
    // A large class's page, which the job writes itself as it grades: whether it did, and why
    // it could not.
    std::function<bool()> PageWritten = [] { return false; };
    std::function<std::string()> ReportProblem = [] { return std::string(); };
};

namespace {

QStringList ProgramFilters() {
    return {Window::Tr("Program files (*.txt)"), Window::Tr("All files (*)")};
}

// A course's hand-ins graded into its report a group at a time, as the runner grades them, a
// large class's page written to the report's file as the groups come.
std::unique_ptr<TeacherActions::Job> CourseJob(std::shared_ptr<const Course> course,
                                               const std::vector<std::string>& places,
                                               const QString& report) {
    CourseGradingSettings settings;
    settings.LearnersAtOnce = kCourseLearnersAtOnce;
    settings.Spools = [file = report.toStdString()] {
        return std::make_unique<FileReportSpools>(file);
    };
    auto made = std::make_unique<CourseReportJob>(std::move(course), places, GradingThreads(),
                                                  std::move(settings));
    const CourseReportJob& job = *made;
    auto graded = std::make_unique<TeacherActions::Job>();
    graded->Run = std::move(made);
    graded->Page = [&job]() -> const auto& {
        return job.Page();
    };
    graded->Progress = QT_TRANSLATE_N_NOOP("Window", "Grading the hand-ins: %1 of %n boards");
    graded->Summary = [&job](const QString& file) {
        return Window::Tr("Graded the hand-ins: %1 of %n passed every lesson; the report is %2.",
                          "Graded the hand-ins: %1 of %n passed every lesson; the report is %2.",
                          static_cast<int>(job.Learners()))
            .arg(job.PassedEveryLesson())
            .arg(file);
    };
    graded->PageWritten = [&job] { return job.PageWritten(); };
    graded->ReportProblem = [&job] { return job.ReportProblem(); };
    return graded;
}
}  // namespace

TeacherActions::TeacherActions(QWidget& window, Dialogs& dialogs, TimerFactory& timers,
                               WorkRunnerFactory work,
                               std::function<void(const std::function<void()>&)> handle)
    : mainWindow_(window),
      dialogs_(dialogs),
      makeWork_(std::move(work)),
      handle_(std::move(handle)),
      progressTimer_(timers.MakeTimer(TimerFactory::Purpose::Progress)) {
    progressTimer_->SetInterval(50);
    progressTimer_->SetOnTick([this] { FollowGrading(); });
}

TeacherActions::~TeacherActions() {
    EndGrading();
    delete window_;
}

void TeacherActions::Close() {
    EndGrading();
    if (window_)
        window_->close();
}

QString TeacherActions::Progress() const {
    // The English says "boards" for any count; a language's forms follow the count of boards.
    return QCoreApplication::translate("Window", job_->Progress, nullptr,
                                       static_cast<int>(job_->Run->Boards()))
        .arg(job_->Run->BoardsDone());
}

void TeacherActions::EndGrading() {
    if (job_)
        job_->Run->Cancel();
    if (work_)
        work_->Wait();
    progressTimer_->SetEnabled(false);
}

bool TeacherActions::Grading() const {
    return job_ != nullptr && !job_->Run->Finished();
}

void TeacherActions::ShowWindow() {
    if (!window_) {
        window_ = new TeacherWindow(&mainWindow_);
        const auto& handle = handle_;
        const auto on = [this, &handle](void (TeacherWindow::*signal)(),
                                        void (TeacherActions::*action)()) {
            QObject::connect(window_, signal, window_, [this, handle, action] {
                handle([this, action] { (this->*action)(); });
            });
        };
        on(&TeacherWindow::GradeClassRequested, &TeacherActions::GradeClass);
        on(&TeacherWindow::GradeFolderRequested, &TeacherActions::GradeFolder);
        on(&TeacherWindow::GradeHandInsRequested, &TeacherActions::GradeHandIns);
        on(&TeacherWindow::CancelRequested, &TeacherActions::CancelGrading);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TeacherActions::RefuseWhileGrading() const {
    if (Grading()) {
        throw RobotSimError(
            Window::Tr("A class is being graded: wait for its report, or cancel it").toStdString());
    }
}

QString TeacherActions::Folder() const {
    return lastFolder_.isEmpty() ? QDir::currentPath() : lastFolder_;
}

void TeacherActions::OfferOpen(std::function<std::shared_ptr<const Challenge>()> challenge,
                               std::function<std::shared_ptr<const Course>()> course) {
    openChallenge_ = std::move(challenge);
    openCourse_ = std::move(course);
}

TeacherActions::OpenAnswer TeacherActions::AskToTakeOpen(const QString& question) {
    switch (dialogs_.Ask(
        window_, question,
        {Window::Tr("Grade on it"), Window::Tr("Choose another…"), Window::Tr("Cancel")})) {
        case 0:
            return OpenAnswer::Yes;
        case 1:
            return OpenAnswer::Another;
        default:
            return OpenAnswer::Cancel;
    }
}

std::shared_ptr<const Challenge> TeacherActions::AskChallenge() {
    std::shared_ptr<const Challenge> open = openChallenge_ ? openChallenge_() : nullptr;
    const OpenAnswer answer =
        open ? AskToTakeOpen(Window::Tr("Grade on the challenge open in the window, “%1”?")
                                 .arg(QString::fromStdString(open->TitleIn(CurrentLanguage()))))
             : OpenAnswer::Another;
    if (answer != OpenAnswer::Another)
        return answer == OpenAnswer::Yes ? open : nullptr;
    const auto file = dialogs_.ChooseFileToOpen(window_, Window::Tr("Grade on the challenge"),
                                                Folder(), lastChallengeFile_, ChallengeFilters());
    if (!file)
        return nullptr;
    std::shared_ptr<const Challenge> challenge = ReadChallengeFile(file->toStdString());
    lastChallengeFile_ = *file;
    return challenge;
}

std::shared_ptr<const Course> TeacherActions::AskCourse() {
    std::shared_ptr<const Course> open = openCourse_ ? openCourse_() : nullptr;
    const OpenAnswer answer =
        open ? AskToTakeOpen(Window::Tr("Grade on the course open in the window, “%1”?")
                                 .arg(QString::fromStdString(open->TitleIn(CurrentLanguage()))))
             : OpenAnswer::Another;
    if (answer != OpenAnswer::Another)
        return answer == OpenAnswer::Yes ? open : nullptr;
    const auto file = dialogs_.ChooseFileToOpen(window_, Window::Tr("Grade on the course"),
                                                Folder(), lastCourseFile_, CourseFilters());
    if (!file)
        return nullptr;
    auto course = std::make_shared<const Course>(ReadCourseFile(file->toStdString()));
    lastCourseFile_ = *file;
    return course;
}

void TeacherActions::GradeClass() {
    RefuseWhileGrading();
    ShowWindow();
    const std::shared_ptr<const Challenge> challenge = AskChallenge();
    if (!challenge)
        return;
    const auto files =
        dialogs_.ChooseFiles(window_, Window::Tr("Grade a class"), Folder(), ProgramFilters());
    if (!files || files->isEmpty())
        return;
    lastFolder_ = QFileInfo(files->front()).absolutePath();
    GradeFiles(challenge, *files);
}

void TeacherActions::GradeFolder() {
    RefuseWhileGrading();
    ShowWindow();
    const std::shared_ptr<const Challenge> challenge = AskChallenge();
    if (!challenge)
        return;
    const auto folder = dialogs_.ChooseFolder(window_, Window::Tr("Grade a folder"), Folder());
    if (!folder)
        return;
    const QDir dir(*folder);
    QStringList files;
    for (const QString& name :
         dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name))
        files << dir.filePath(name);
    if (files.isEmpty()) {
        throw RobotSimError(Window::Tr("The folder %1 holds no program files (*.txt) to grade")
                                .arg(QDir::toNativeSeparators(*folder))
                                .toStdString());
    }
    lastFolder_ = *folder;
    GradeFiles(challenge, files);
}

void TeacherActions::GradeFiles(std::shared_ptr<const Challenge> challenge,
                                const QStringList& files) {
    std::vector<std::string> names;
    for (const QString& file : files)
        names.push_back(file.toStdString());
    Start(lastFolder_, Window::Tr("Save the class report"), QStringLiteral("class-report.html"),
          [&] {
        auto made = std::make_unique<ClassReportJob>(std::move(challenge), std::move(names),
                                                     GradingThreads());
        const ClassReportJob& job = *made;
              return std::make_unique<Job>(Job{
                  std::move(made), [&job]() -> const auto& { return job.Page(); },
                  QT_TRANSLATE_N_NOOP("Window", "Grading the class: %1 of %n boards"),
                  [&job](const QString& report) {
        std::int64_t passed = 0;
        for (const ProgramGrade& row : job.Table())
            passed += row.Passed ? 1 : 0;
        // The English says "programs" for any count.
        return Window::Tr("Graded %n programs, %1 passed: the report is %2.",
                          "Graded %n programs, %1 passed: the report is %2.",
                          static_cast<int>(job.Table().size()))
            .arg(passed)
            .arg(report);
                  }
});
});
}

void TeacherActions::GradeHandIns() {
    RefuseWhileGrading();
    ShowWindow();
    const std::shared_ptr<const Course> course = AskCourse();
    if (!course)
        return;
    const auto files =
        dialogs_.ChooseFiles(window_, Window::Tr("Grade hand-ins"), Folder(), HandInFilters());
    if (!files || files->isEmpty())
        return;
    lastFolder_ = QFileInfo(files->front()).absolutePath();
    std::vector<std::string> places;
    for (const QString& file : *files)
        places.push_back(file.toStdString());
    Start(lastFolder_, Window::Tr("Save the course report"), QStringLiteral("course-report.html"),
          [&] { return CourseJob(course, places, reportFile_); });
}

void TeacherActions::Start(const QString& folder, const QString& title, const QString& name,
                           const std::function<std::unique_ptr<Job>()>& make) {
    const auto report = dialogs_.ChooseFileToSave(window_, title, folder, name, ReportFilters(),
                                                  QStringLiteral("html"));
    if (!report)
        return;
    reportFile_ = *report;
    std::unique_ptr<Job> job = make();  // reads the hand-ins, which may throw
    EndGrading();
    work_.reset();
    job_ = std::move(job);
    window_->ShowProgress(Progress(), 0, job_->Run->Boards());
    work_ = makeWork_();
    work_->Start([job = job_->Run.get()] { job->Run(); });
    progressTimer_->SetEnabled(true);
}

void TeacherActions::CancelGrading() {
    if (job_)
        job_->Run->Cancel();
}

void TeacherActions::FollowGrading() {
    if (!job_ || !window_ || !work_)
        return;
    if (!job_->Run->Finished()) {
        window_->ShowProgress(Progress(), job_->Run->BoardsDone(), job_->Run->Boards());
        return;
    }
    progressTimer_->SetEnabled(false);
    work_->Wait();
    work_.reset();
    const std::unique_ptr<Job> job = std::move(job_);
    if (const std::string problem = job->ReportProblem(); !problem.empty()) {
        handle_([&problem] { throw FileError(problem); });
        window_->ShowResult(Window::Tr("The report could not be written."));
        return;
    }
    if (const auto unsaved =
            job->PageWritten() ? std::nullopt : SaveReportPage(handle_, job->Page(), reportFile_)) {
        window_->ShowResult(*unsaved);
        return;
    }
    window_->ShowResult(job->Summary(QDir::toNativeSeparators(reportFile_)));
    dialogs_.OpenInBrowser(reportFile_);
}

}  // namespace robotsim
