#include "ui/teacher_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/accessible_texts.h"
#include "ui/escape_closes.h"
#include "ui/window_text.h"

namespace robotsim {

TeacherWindow::TeacherWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("frmTeacher"));
    resize(460, 260);
    CloseOnEscape(*this);
    about_ = new QLabel(this);
    about_->setObjectName(QStringLiteral("lblTeacher"));
    about_->setWordWrap(true);
    const auto button = [this](const char* name) {
        auto* made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    gradeClass_ = button("btnGradeClass");
    gradeFolder_ = button("btnGradeFolder");
    gradeHandIns_ = button("btnGradeHandIns");
    cancel_ = button("btnCancelGrading");
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barGrading"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("lblGrading"));
    result_->setTextFormat(Qt::PlainText);
    result_->setWordWrap(true);

    auto* grades = new QHBoxLayout;
    grades->addWidget(gradeClass_);
    grades->addWidget(gradeFolder_);
    grades->addWidget(gradeHandIns_);
    grades->addStretch(1);
    auto* busy = new QHBoxLayout;
    busy->addWidget(progress_, 1);
    busy->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about_);
    layout->addLayout(grades);
    layout->addLayout(busy);
    layout->addWidget(result_, 1);
    connect(gradeClass_, &QPushButton::clicked, this, &TeacherWindow::GradeClassRequested);
    connect(gradeFolder_, &QPushButton::clicked, this, &TeacherWindow::GradeFolderRequested);
    connect(gradeHandIns_, &QPushButton::clicked, this, &TeacherWindow::GradeHandInsRequested);
    connect(cancel_, &QPushButton::clicked, this, &TeacherWindow::CancelRequested);
    Translate();
}

void TeacherWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Translate();
}

void TeacherWindow::Translate() {
    setWindowTitle(Window::Tr("Teacher"));
    about_->setText(
        Window::Tr("Grade your class's work: each grading asks for the challenge or "
                   "the course first, then the work, then where the report goes."));
    gradeClass_->setText(Window::Tr("Grade a class…"));
    gradeClass_->setToolTip(
        Window::Tr("Grade program files on a challenge and open the class's report"));
    gradeFolder_->setText(Window::Tr("Grade a folder…"));
    gradeFolder_->setToolTip(Window::Tr(
        "Grade every program file (*.txt) of a folder on a challenge and open the report"));
    gradeHandIns_->setText(Window::Tr("Grade hand-ins…"));
    gradeHandIns_->setToolTip(
        Window::Tr("Grade the learners' hand-ins of a course and open the course's report"));
    cancel_->setText(Window::Tr("Cancel"));
}

void TeacherWindow::SetBusy(bool busy) {
    gradeClass_->setEnabled(!busy);
    gradeFolder_->setEnabled(!busy);
    gradeHandIns_->setEnabled(!busy);
    cancel_->setEnabled(busy);
}

void TeacherWindow::ShowProgress(const QString& text, std::int64_t done, std::int64_t boards) {
    SetBusy(true);
    progress_->setRange(0, static_cast<int>(boards));
    progress_->setValue(static_cast<int>(done));
    result_->setText(text);
}

void TeacherWindow::ShowResult(const QString& text) {
    SetBusy(false);
    result_->setText(text);
    Announce(*this, text);
}

}  // namespace robotsim
