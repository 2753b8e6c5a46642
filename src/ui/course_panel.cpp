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

void CoursePanel::ShowCourse(const CourseSession& session) {
    session_ = &session;
    Translate();
}

// Every caption in the language in use, and the course's own titles and hints in it where it
// has them, as the session words them.
void CoursePanel::Translate() {
    lessonsLabel_->setText(Window::Tr("Lessons (choose one to open it):"));
    lessons_->setAccessibleName(Window::Tr("Lessons of the course"));
    hint_->setText(Window::Tr("Hint"));
    next_->setText(Window::Tr("Next lesson"));
    handIn_->setText(Window::Tr("Hand in…"));
    handIn_->setToolTip(Window::Tr("Write the progress with your name, for the teacher"));
    export_->setText(Window::Tr("Export progress…"));
    import_->setText(Window::Tr("Import progress…"));
    if (!session_ || !session_->IsOpen())
        return;
    title_->setText(QString::fromStdString(session_->Title()));
    lessons_->clear();
    for (const LessonRow& row : session_->Rows()) {
        auto* item = new QListWidgetItem(QString::fromStdString(row.Text), lessons_);
        if (!row.Open)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        if (row.Current)
            lessons_->setCurrentItem(item);
    }
    const std::optional<OpenLessonView> open = session_->Current();
    hints_->clear();
    next_->setEnabled(open && open->CanOpenNext);
    if (!open) {
        hint_->setEnabled(false);
        state_->setText(Window::Tr("Choose a lesson to begin."));
        return;
    }
    QStringList opened;
    for (const std::string& hint : open->Hints)
        opened << QString::fromStdString(hint);
    hints_->setText(InLanguageDirection(opened.join(QLatin1Char('\n'))));
    // Hint stays enabled in a lesson with hints, so that the focus stays on it once pressed.
    hint_->setEnabled(!session_->Following().Lessons().Lessons[open->Lesson].Hints.empty());
    QString text = QString::fromStdString(open->State);
    if (open->CanOpenHint)
        text += QLatin1Char('\n') + Window::Tr("A hint is ready: press Hint to read it.");
    state_->setText(InLanguageDirection(text));
}

}  // namespace robotsim
