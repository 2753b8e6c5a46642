#include "ui/course_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "runtime/translation.h"
#include "ui/accessible_texts.h"
#include "ui/window_text.h"

namespace robotsim {
namespace {

QString LessonTitle(const CourseFollowing& following, std::size_t lesson) {
    return QString::fromStdString(
        following.Lessons().Lessons[lesson].Task.TitleIn(std::string(CurrentLanguage())));
}

}  // namespace

QString LessonLineText(const CourseFollowing& following, std::size_t lesson) {
    const QString title =
        QStringLiteral("%1. %2").arg(lesson + 1).arg(LessonTitle(following, lesson));
    const LessonProgress& progress = following.Of(lesson);
    QString state;
    if (!following.IsOpen(lesson))
        state = Window::Tr("locked");
    else if (progress.Passed)
        state = Window::Tr("passed");
    else if (progress.Tries == 0)
        state = Window::Tr("not tried");
    else
        state = progress.Tries == 1 ? Window::Tr("tried once")
                                    : Window::Tr("tried %1 times").arg(progress.Tries);
    return Window::Tr("%1: %2").arg(title, state);
}

CourseWindow::CourseWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("frmCourse"));
    resize(420, 520);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lblCourseTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    title_->setTextFormat(Qt::PlainText);
    lessonsLabel_ = new QLabel(this);
    lessons_ = new QListWidget(this);
    lessons_->setObjectName(QStringLiteral("lstLessons"));
    // A lesson's long title wraps within the list rather than hiding behind a scroll bar.
    lessons_->setWordWrap(true);
    lessons_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("lblLessonState"));
    state_->setTextFormat(Qt::PlainText);
    state_->setWordWrap(true);
    hints_ = new QLabel(this);
    hints_->setObjectName(QStringLiteral("lblHints"));
    hints_->setTextFormat(Qt::PlainText);
    hints_->setWordWrap(true);
    hints_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const auto button = [this](const char* name) {
        auto* made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    hint_ = button("btnHint");
    next_ = button("btnNextLesson");
    handIn_ = button("btnHandIn");
    export_ = button("btnExportProgress");
    import_ = button("btnImportProgress");
    gradeHandIns_ = button("btnGradeHandIns");
    cancelGrading_ = button("btnCancelGrading");
    cancelGrading_->setEnabled(false);
    grading_ = new QLabel(this);
    grading_->setObjectName(QStringLiteral("lblGrading"));
    grading_->setTextFormat(Qt::PlainText);
    grading_->setWordWrap(true);

    auto* lessonButtons = new QHBoxLayout;
    lessonButtons->addWidget(hint_);
    lessonButtons->addWidget(next_);
    lessonButtons->addStretch(1);
    auto* progressButtons = new QHBoxLayout;
    progressButtons->addWidget(handIn_);
    progressButtons->addWidget(export_);
    progressButtons->addWidget(import_);
    progressButtons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(lessonsLabel_);
    layout->addWidget(lessons_, 1);
    layout->addWidget(state_);
    layout->addLayout(lessonButtons);
    layout->addWidget(hints_);
    layout->addLayout(progressButtons);
    auto* teacher = new QHBoxLayout;
    teacher->addWidget(gradeHandIns_);
    teacher->addWidget(cancelGrading_);
    teacher->addStretch(1);
    layout->addLayout(teacher);
    layout->addWidget(grading_);

    connect(lessons_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit LessonChosen(lessons_->row(item)); });
    connect(hint_, &QPushButton::clicked, this, &CourseWindow::HintRequested);
    connect(next_, &QPushButton::clicked, this, &CourseWindow::NextLessonRequested);
    connect(handIn_, &QPushButton::clicked, this, &CourseWindow::HandInRequested);
    connect(export_, &QPushButton::clicked, this, &CourseWindow::ExportRequested);
    connect(import_, &QPushButton::clicked, this, &CourseWindow::ImportRequested);
    connect(gradeHandIns_, &QPushButton::clicked, this, &CourseWindow::GradeHandInsRequested);
    connect(cancelGrading_, &QPushButton::clicked, this, &CourseWindow::CancelGradingRequested);
    Translate();
}

void CourseWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Translate();
}

void CourseWindow::ShowCourse(const CourseFollowing& following, std::optional<std::size_t> lesson) {
    following_ = &following;
    lesson_ = lesson;
    Translate();
}

// Every caption in the language in use, and the course's own titles and hints in it where it
// has them.
void CourseWindow::Translate() {
    lessonsLabel_->setText(Window::Tr("Lessons (choose one to open it):"));
    lessons_->setAccessibleName(Window::Tr("Lessons of the course"));
    hint_->setText(Window::Tr("Hint"));
    next_->setText(Window::Tr("Next lesson"));
    handIn_->setText(Window::Tr("Hand in…"));
    handIn_->setToolTip(Window::Tr("Write the progress with your name, for the teacher"));
    export_->setText(Window::Tr("Export progress…"));
    import_->setText(Window::Tr("Import progress…"));
    gradeHandIns_->setText(Window::Tr("Grade hand-ins…"));
    gradeHandIns_->setToolTip(
        Window::Tr("Grade the learners' hand-ins of this course and open the course's report"));
    cancelGrading_->setText(Window::Tr("Cancel"));
    if (!following_) {
        setWindowTitle(Window::Tr("Course"));
        return;
    }
    const CourseFollowing& following = *following_;
    const std::string language(CurrentLanguage());
    const QString title = QString::fromStdString(following.Lessons().TitleIn(language));
    setWindowTitle(Window::Tr("Course: %1").arg(title));
    title_->setText(title);
    const int current = lessons_->currentRow();
    lessons_->clear();
    for (std::size_t l = 0; l < following.Lessons().Lessons.size(); ++l) {
        auto* item = new QListWidgetItem(LessonLineText(following, l), lessons_);
        if (!following.IsOpen(l))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    lessons_->setCurrentRow(lesson_ ? static_cast<int>(*lesson_) : current);

    hints_->clear();
    hint_->setEnabled(false);
    next_->setEnabled(false);
    if (!lesson_) {
        state_->setText(Window::Tr("Choose a lesson to begin."));
        return;
    }
    const std::size_t l = *lesson_;
    const LessonProgress& progress = following.Of(l);
    const CourseLesson& lesson = following.Lessons().Lessons[l];
    QStringList opened;
    for (int h = 0; h < progress.HintsOpened && h < static_cast<int>(lesson.Hints.size()); ++h) {
        const CourseHint& hint = lesson.Hints[static_cast<std::size_t>(h)];
        opened << Window::Tr("Hint %1: %2")
                      .arg(h + 1)
                      .arg(QString::fromStdString(hint.TextIn(language)));
    }
    hints_->setText(InLanguageDirection(opened.join(QLatin1Char('\n'))));
    hint_->setEnabled(following.HintsAvailable(l) > progress.HintsOpened);
    const std::optional<std::size_t> next = following.NextLesson(l);
    QString text = Window::Tr("Lesson %1 of %2: %3")
                       .arg(l + 1)
                       .arg(following.Lessons().Lessons.size())
                       .arg(LessonTitle(following, l));
    if (progress.Passed && next) {
        text +=
            QLatin1Char('\n') + Window::Tr("Passed! Next: %1").arg(LessonTitle(following, *next));
        next_->setEnabled(true);
    } else if (progress.Passed) {
        text += QLatin1Char('\n') + Window::Tr("Passed!");
    } else if (lesson.Hints.size() > static_cast<std::size_t>(progress.HintsOpened) &&
               !hint_->isEnabled()) {
        const CourseHint& hint = lesson.Hints[static_cast<std::size_t>(progress.HintsOpened)];
        const int more = hint.AfterFailures - progress.Failures;
        text +=
            QLatin1Char('\n') +
            (more == 1 ? Window::Tr("The next hint opens after one more failed check.")
                       : Window::Tr("The next hint opens after %1 more failed checks.").arg(more));
    }
    state_->setText(InLanguageDirection(text));
}

void CourseWindow::ShowGradingProgress(std::int64_t done, std::int64_t boards) {
    gradeHandIns_->setEnabled(false);
    cancelGrading_->setEnabled(true);
    grading_->setText(Window::Tr("Grading the hand-ins: %1 of %2 boards").arg(done).arg(boards));
}

void CourseWindow::ShowGradingResult(const QString& text) {
    gradeHandIns_->setEnabled(true);
    cancelGrading_->setEnabled(false);
    grading_->setText(text);
    Announce(*this, text);
}

}  // namespace robotsim
