#include "ui/lesson_panel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "runtime/translation.h"
#include "ui/caption_width.h"
#include "ui/challenge_panel.h"
#include "ui/course_panel.h"
#include "ui/window_text.h"

namespace robotsim {
namespace {

// Each part's column, wide enough for a lesson's task to read in a few lines; the height holds
// a course's lessons, a task, the boards and a check's failing boards within a 768-pixel screen.
constexpr int kColumnWidth = 290;
constexpr int kPanelHeight = 560;

}  // namespace

LessonPanel::LessonPanel(QWidget& mainWindow) : QWidget(&mainWindow) {
    setObjectName(QStringLiteral("pnlLesson"));
    setAutoFillBackground(true);
    course_ = new CoursePanel(this);
    challenge_ = new ChallengePanel(this);
    course_->setMinimumWidth(kColumnWidth);
    challenge_->setMinimumWidth(kColumnWidth);
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("btnCloseLesson"));
    prediction_ = new QLabel(this);
    prediction_->setObjectName(QStringLiteral("lblPrediction"));
    prediction_->setTextFormat(Qt::PlainText);
    prediction_->setWordWrap(true);
    prediction_->hide();
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* parts = new QHBoxLayout;
    parts->addWidget(course_, 1);
    parts->addWidget(challenge_, 1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(close_);
    auto* column = new QVBoxLayout;
    column->addLayout(parts, 1);
    column->addWidget(prediction_);
    column->addLayout(closeRow);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 6, 6, 6);
    layout->addWidget(line);
    layout->addLayout(column, 1);
    connect(close_, &QPushButton::clicked, this, &LessonPanel::CloseRequested);
    close_->setText(Window::Tr("Close"));
    close_->setToolTip(Window::Tr("Leave the lesson: the text from before comes back"));
    hide();
}

void LessonPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        close_->setText(Window::Tr("Close"));
        close_->setToolTip(Window::Tr("Leave the lesson: the text from before comes back"));
    }
}

bool LessonPanel::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Its parts speak the new language only once the change has passed on to them, after the
    // main window laid itself out: it sizes the panel again for their new captions.
    if (event->type() == QEvent::LanguageChange && IsOpen())
        emit Toggled();
    return handled;
}

void LessonPanel::Open(bool withCourse) {
    course_->setVisible(withCourse);
    show();
    emit Toggled();  // the width differs with or without the course's part
}

void LessonPanel::Close() {
    hide();
    emit Toggled();
}

void LessonPanel::ShowPrediction(const QString& verdict) {
    prediction_->setText(InLanguageDirection(verdict));
    prediction_->setVisible(!verdict.isEmpty());
}

QSize LessonPanel::NeededSize() {
    // A button's own size hint may leave its caption short of the style's padding; English
    // keeps its design.
    const bool english = CurrentLanguage() == "en";
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setMinimumWidth(english ? CaptionWidth(*button) : PaddedCaptionWidth(*button));
    const QSize needed = minimumSizeHint();
    return {needed.width(), std::max(kPanelHeight, needed.height())};
}

}  // namespace robotsim
