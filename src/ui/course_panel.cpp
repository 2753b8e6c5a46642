#include "ui/course_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "runtime/translation.h"
#include "ui/accessible_texts.h"
#include "ui/challenge_panel.h"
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

QString HintReadyText(const CourseFollowing& following, std::size_t lesson) {
    return following.HintsAvailable(lesson) > following.Of(lesson).HintsOpened
               ? Window::Tr("A hint is ready: press Hint to read it.")
               : QString();
}

CoursePanel::CoursePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlCourse"));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lblCourseTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    lessonsLabel_ = new QLabel(this);
    lessonsLabel_->setWordWrap(true);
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
    hints_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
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

    auto* lessonButtons = new QHBoxLayout;
    lessonButtons->addWidget(hint_);
    lessonButtons->addWidget(next_);
    lessonButtons->addStretch(1);
    auto* progressButtons = new QHBoxLayout;
    progressButtons->addWidget(export_);
    progressButtons->addWidget(import_);
    progressButtons->addStretch(1);
    auto* handInRow = new QHBoxLayout;
    handInRow->addWidget(handIn_);
    handInRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    layout->addWidget(lessonsLabel_);
    layout->addWidget(lessons_, 2);
    layout->addWidget(state_);
    layout->addLayout(lessonButtons);
    layout->addWidget(hints_, 1);
    layout->addLayout(handInRow);
    layout->addLayout(progressButtons);

    OpenOnClick(*lessons_, [this](int row) { emit LessonChosen(row); });
    connect(hint_, &QPushButton::clicked, this, &CoursePanel::HintRequested);
    connect(next_, &QPushButton::clicked, this, &CoursePanel::NextLessonRequested);
    connect(handIn_, &QPushButton::clicked, this, &CoursePanel::HandInRequested);
    connect(export_, &QPushButton::clicked, this, &CoursePanel::ExportRequested);
    connect(import_, &QPushButton::clicked, this, &CoursePanel::ImportRequested);
    Translate();
}

void CoursePanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Translate();
}

void CoursePanel::ShowCourse(const CourseFollowing& following, std::optional<std::size_t> lesson) {
    following_ = &following;
    lesson_ = lesson;
    Translate();
}

// Every caption in the language in use, and the course's own titles and hints in it where it
// has them.
void CoursePanel::Translate() {
    lessonsLabel_->setText(Window::Tr("Lessons (choose one to open it):"));
    lessons_->setAccessibleName(Window::Tr("Lessons of the course"));
    hint_->setText(Window::Tr("Hint"));
    next_->setText(Window::Tr("Next lesson"));
    handIn_->setText(Window::Tr("Hand in…"));
    handIn_->setToolTip(Window::Tr("Write the progress with your name, for the teacher"));
    export_->setText(Window::Tr("Export progress…"));
    import_->setText(Window::Tr("Import progress…"));
    if (!following_)
        return;
    const CourseFollowing& following = *following_;
    const std::string language(CurrentLanguage());
    title_->setText(QString::fromStdString(following.Lessons().TitleIn(language)));
    const int current = lessons_->currentRow();
    lessons_->clear();
    for (std::size_t l = 0; l < following.Lessons().Lessons.size(); ++l) {
        auto* item = new QListWidgetItem(LessonLineText(following, l), lessons_);
        if (!following.IsOpen(l))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    lessons_->setCurrentRow(lesson_ ? static_cast<int>(*lesson_) : current);

    hints_->clear();
    // Hint stays enabled in a lesson with hints, so that the focus stays on it once pressed.
    hint_->setEnabled(lesson_ && !following.Lessons().Lessons[*lesson_].Hints.empty());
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
    const std::optional<std::size_t> next = following.NextLesson(l);
    QString text = Window::Tr("Lesson %1 of %2: %3")
                       .arg(l + 1)
                       .arg(following.Lessons().Lessons.size())
                       .arg(LessonTitle(following, l));
    const QString ready = HintReadyText(following, l);
    if (progress.Passed && next) {
        text +=
            QLatin1Char('\n') + Window::Tr("Passed! Next: %1").arg(LessonTitle(following, *next));
        next_->setEnabled(true);
    } else if (progress.Passed) {
        text += QLatin1Char('\n') + Window::Tr("Passed!");
    } else if (!ready.isEmpty()) {
        text += QLatin1Char('\n') + ready;
    } else if (lesson.Hints.size() > static_cast<std::size_t>(progress.HintsOpened)) {
        const CourseHint& hint = lesson.Hints[static_cast<std::size_t>(progress.HintsOpened)];
        const int more = hint.AfterFailures - progress.Failures;
        text +=
            QLatin1Char('\n') +
            (more == 1 ? Window::Tr("The next hint opens after one more failed check.")
                       : Window::Tr("The next hint opens after %1 more failed checks.").arg(more));
    }
    state_->setText(InLanguageDirection(text));
}

}  // namespace robotsim
