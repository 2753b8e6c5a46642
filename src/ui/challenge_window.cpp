#include "ui/challenge_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <variant>

#include "runtime/translation.h"
#include "ui/accessible_texts.h"
#include "ui/escape_closes.h"
#include "ui/window_text.h"

namespace robotsim {

QString BoardEntryText(const ChallengeBoards& boards, int entry) {
    if (const auto* named = std::get_if<NamedBoard>(&boards))
        return QString::fromStdString(named->Name);
    // Entries count from 0 but are shown from 1: entry 2 reads "Board 3".
    if (std::holds_alternative<DrawnBoard>(boards))
        return Window::Tr("Board %1 (drawn in the challenge)").arg(entry + 1);
    // std::get throws std::bad_variant_access for any alternative but this one, so a new kind of
    // board needs a branch of its own above.
    const auto& generated = std::get<GeneratedBoards>(boards);
    // Each arg call fills the lowest-numbered marker left, so the calls have to stay in the order
    // of %1 to %6. A translation can still move the markers about in its sentence.
    return Window::Tr("%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)")
        .arg(generated.Count())
        .arg(generated.Cols)
        .arg(generated.Rows)
        .arg(generated.Borders)
        .arg(generated.FirstSeed)
        .arg(generated.LastSeed);
}

// Gathers lines until an empty one closes the paragraph. The lines "Go to", "the wall.", "", "",
// "Stop." give "Go to the wall.", an empty line and "Stop."; no lines at all give an empty text.
QString TaskText(const std::vector<std::string>& lines) {
    QStringList paragraphs;
    QStringList paragraph;
    for (const std::string& line : lines) {
        if (line.empty()) {
            // Empty lines at the start or in a row find nothing gathered and add no paragraph, so
            // the gap in the window stays one line high.
            if (!paragraph.isEmpty())
                paragraphs << paragraph.join(QLatin1Char(' '));
            paragraph.clear();
        } else {
            paragraph << QString::fromStdString(line).trimmed();
        }
    }
    // The last paragraph usually has no empty line after it to close it, so it is added here.
    if (!paragraph.isEmpty())
        paragraphs << paragraph.join(QLatin1Char(' '));
    return paragraphs.join(QStringLiteral("\n\n"));
}

ChallengeWindow::ChallengeWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("frmChallenge"));
    resize(460, 520);
    CloseOnEscape(*this);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lblChallengeTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    title_->setTextFormat(Qt::PlainText);
    task_ = new QLabel(this);
    task_->setObjectName(QStringLiteral("lblChallengeTask"));
    task_->setTextFormat(Qt::PlainText);
    task_->setWordWrap(true);
    task_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boards_ = new QListWidget(this);
    boards_->setObjectName(QStringLiteral("lstChallengeBoards"));
    check_ = new QPushButton(this);
    check_->setObjectName(QStringLiteral("btnCheckProgram"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("btnCancelCheck"));
    cancel_->setEnabled(false);
    gradeClass_ = new QPushButton(this);
    gradeClass_->setObjectName(QStringLiteral("btnGradeClass"));
    gradeFolder_ = new QPushButton(this);
    gradeFolder_->setObjectName(QStringLiteral("btnGradeFolder"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barCheck"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("lblCheckResult"));
    result_->setTextFormat(Qt::PlainText);
    result_->setWordWrap(true);
    failures_ = new QListWidget(this);
    failures_->setObjectName(QStringLiteral("lstFailingBoards"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(task_);
    boardsLabel_ = new QLabel(this);
    layout->addWidget(boardsLabel_);
    layout->addWidget(boards_, 1);
    layout->addLayout(buttons);
    auto* teacher = new QHBoxLayout;
    teacher->addWidget(gradeClass_);
    teacher->addWidget(gradeFolder_);
    teacher->addStretch(1);
    layout->addLayout(teacher);
    layout->addWidget(result_);
    failingLabel_ = new QLabel(this);
    failingLabel_->setObjectName(QStringLiteral("lblFailingBoards"));
    layout->addWidget(failingLabel_);
    layout->addWidget(failures_, 2);

    connect(boards_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit BoardEntryChosen(boards_->row(item)); });
    connect(failures_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit FailingBoardChosen(failures_->row(item)); });
    connect(check_, &QPushButton::clicked, this, &ChallengeWindow::CheckRequested);
    connect(cancel_, &QPushButton::clicked, this, &ChallengeWindow::CancelRequested);
    connect(gradeClass_, &QPushButton::clicked, this, &ChallengeWindow::GradeClassRequested);
    connect(gradeFolder_, &QPushButton::clicked, this, &ChallengeWindow::GradeFolderRequested);
    Translate();
}

void ChallengeWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Translate();
}

// Every caption in the language in use, and the challenge's own title, task and boards in it
// when the challenge has them. A check's result keeps the words it was given in.
void ChallengeWindow::Translate() {
    boards_->setAccessibleName(Window::Tr("Boards of the challenge"));
    check_->setText(Window::Tr("Check program"));
    cancel_->setText(Window::Tr("Cancel"));
    gradeClass_->setText(Window::Tr("Grade a class…"));
    gradeClass_->setToolTip(
        Window::Tr("Grade program files on this challenge and open the class's report"));
    gradeFolder_->setText(Window::Tr("Grade a folder…"));
    gradeFolder_->setToolTip(Window::Tr(
        "Grade every program file (*.txt) of a folder on this challenge and open the report"));
    failures_->setAccessibleName(Window::Tr("Failing boards"));
    boardsLabel_->setText(Window::Tr("Boards (choose one to open it):"));
    failingLabel_->setText(
        Window::Tr("Failing boards (choose one to open it with the program that failed):"));
    if (!challenge_) {
        setWindowTitle(Window::Tr("Challenge"));
        return;
    }
    const std::string language(CurrentLanguage());
    const QString title = QString::fromStdString(challenge_->TitleIn(language));
    setWindowTitle(Window::Tr("Challenge: %1").arg(title));
    title_->setText(title);
    task_->setText(InLanguageDirection(TaskText(challenge_->TaskIn(language))));
    boards_->clear();
    for (std::size_t i = 0; i < challenge_->Boards.size(); ++i)
        boards_->addItem(BoardEntryText(challenge_->Boards[i], static_cast<int>(i)));
}

// A check and a grading share this one state, so starting either blocks both. The lists stay
// enabled, and a board can still be chosen meanwhile.
void ChallengeWindow::SetBusy(bool busy) {
    check_->setEnabled(!busy);
    gradeClass_->setEnabled(!busy);
    gradeFolder_->setEnabled(!busy);
    cancel_->setEnabled(busy);
}

void ChallengeWindow::ShowChallenge(const Challenge& challenge) {
    // A copy, since Translate reads it at later language changes, when the caller's challenge may
    // be gone. It has to be set before the call below, which would otherwise show the former
    // texts.
    challenge_ = challenge;
    medianBar_ = challenge.MedianStepsBar;
    Translate();
    // The result and the failing boards belong to the challenge shown before, and their rows would
    // point into the wrong check.
    result_->clear();
    failures_->clear();
    progress_->setRange(0, 1);
    progress_->setValue(0);
    SetBusy(false);
}

// Each call sets the whole busy state again, so a check needs no separate call to announce its
// start.
void ChallengeWindow::ShowProgress(std::int64_t done, std::int64_t boards) {
    SetBusy(true);
    // The range goes before the value, as QProgressBar ignores a value outside its range: 40 of
    // 200 would be dropped while the range is still 0 to 1. The bar counts in int, so the number
    // of boards has to fit one.
    progress_->setRange(0, static_cast<int>(boards));
    progress_->setValue(static_cast<int>(done));
    result_->setText(Window::Tr("Checking: %1 of %2 boards").arg(done).arg(boards));
    failures_->clear();
}

void ChallengeWindow::ShowResult(const ChallengeCheck& check) {
    SetBusy(false);
    progress_->setRange(0, static_cast<int>(check.Boards()));
    progress_->setValue(static_cast<int>(check.BoardsDone()));
    const QString text = QString::fromStdString(
        CheckResultText(check.Grade(), check.Cancelled(), check.Boards(), medianBar_));
    result_->setText(InLanguageDirection(text));
    Announce(*this, text);
    failures_->clear();
    for (const FailedBoard& failed : check.Failures()) {
        failures_->addItem(InLanguageDirection(QString::fromStdString(FailedBoardText(failed))));
    }
    // The keyboard goes to the failing boards with none selected (the list shows only where
    // the keyboard stands): the arrow keys choose one and Enter opens it.
    if (failures_->count() > 0) {
        failures_->setFocus();
        failures_->setCurrentRow(-1);
    }
}

// Unlike ShowProgress, this leaves the failing boards of the last check listed, so they can still
// be opened during a grading.
void ChallengeWindow::ShowGradingProgress(std::int64_t done, std::int64_t boards) {
    SetBusy(true);
    progress_->setRange(0, static_cast<int>(boards));
    progress_->setValue(static_cast<int>(done));
    result_->setText(Window::Tr("Grading the class: %1 of %2 boards").arg(done).arg(boards));
}

void ChallengeWindow::ShowGradingResult(const QString& text) {
    SetBusy(false);
    result_->setText(InLanguageDirection(text));
    Announce(*this, text);
}

}  // namespace robotsim
