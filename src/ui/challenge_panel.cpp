#include "ui/challenge_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>
#include <variant>

#include "runtime/translation.h"
#include "ui/accessible_texts.h"
#include "ui/window_text.h"

namespace robotsim {

QString BoardEntryText(const ChallengeBoards& boards, int entry) {
    if (const auto* named = std::get_if<NamedBoard>(&boards))
        return QString::fromStdString(named->Name);
    if (std::holds_alternative<DrawnBoard>(boards))
        return Window::Tr("Board %1 (drawn in the challenge)").arg(entry + 1);
    const auto& generated = std::get<GeneratedBoards>(boards);
    return Window::Tr("%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)")
        .arg(generated.Count())
        .arg(generated.Cols)
        .arg(generated.Rows)
        .arg(generated.Borders)
        .arg(generated.FirstSeed)
        .arg(generated.LastSeed);
}

QString TaskText(const std::vector<std::string>& lines) {
    QStringList paragraphs;
    QStringList paragraph;
    for (const std::string& line : lines) {
        if (line.empty()) {
            if (!paragraph.isEmpty())
                paragraphs << paragraph.join(QLatin1Char(' '));
            paragraph.clear();
        } else {
            paragraph << QString::fromStdString(line).trimmed();
        }
    }
    if (!paragraph.isEmpty())
        paragraphs << paragraph.join(QLatin1Char(' '));
    return paragraphs.join(QStringLiteral("\n\n"));
}

void OpenOnClick(QListWidget& list, const std::function<void(int row)>& open) {
    // Where the style activates an entry on a click, the click has opened it already.
    auto clicked = std::make_shared<int>(-1);
    QObject::connect(&list, &QListWidget::itemClicked, &list,
                     [&list, open, clicked](QListWidgetItem* item) {
                         const int row = list.row(item);
                         if (list.style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick,
                                                     nullptr, &list))
                             *clicked = row;
                         open(row);
                     });
    QObject::connect(&list, &QListWidget::itemActivated, &list,
                     [&list, open, clicked](QListWidgetItem* item) {
                         const int row = list.row(item);
                         const bool opened = *clicked == row;
                         *clicked = -1;
                         if (!opened)
                             open(row);
                     });
}

ChallengePanel::ChallengePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlChallenge"));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lblChallengeTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    task_ = new QLabel(this);
    task_->setObjectName(QStringLiteral("lblChallengeTask"));
    task_->setTextFormat(Qt::PlainText);
    task_->setWordWrap(true);
    task_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    task_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    boards_ = new QListWidget(this);
    boards_->setObjectName(QStringLiteral("lstChallengeBoards"));
    check_ = new QPushButton(this);
    check_->setObjectName(QStringLiteral("btnCheckProgram"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("btnCancelCheck"));
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barCheck"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("lblCheckResult"));
    result_->setTextFormat(Qt::PlainText);
    result_->setWordWrap(true);
    failures_ = new QListWidget(this);
    failures_->setObjectName(QStringLiteral("lstFailingBoards"));
    failures_->setWordWrap(true);
    failures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    // The task takes the height its lines need; the room left goes to the lists.
    layout->addWidget(task_);
    boardsLabel_ = new QLabel(this);
    boardsLabel_->setWordWrap(true);
    layout->addWidget(boardsLabel_);
    layout->addWidget(boards_, 1);
    ownBoard_ = new QLabel(this);
    ownBoard_->setObjectName(QStringLiteral("lblOwnBoard"));
    ownBoard_->setWordWrap(true);
    ownBoard_->setFont(bold);
    ownBoard_->hide();
    layout->addWidget(ownBoard_);
    layout->addLayout(buttons);
    layout->addWidget(result_);
    failingLabel_ = new QLabel(this);
    failingLabel_->setObjectName(QStringLiteral("lblFailingBoards"));
    failingLabel_->setWordWrap(true);
    layout->addWidget(failingLabel_);
    layout->addWidget(failures_, 1);

    OpenOnClick(*boards_, [this](int row) { emit BoardEntryChosen(row); });
    OpenOnClick(*failures_, [this](int row) { emit FailingBoardChosen(row); });
    connect(check_, &QPushButton::clicked, this, &ChallengePanel::CheckRequested);
    connect(cancel_, &QPushButton::clicked, this, &ChallengePanel::CancelRequested);
    Translate();
}

void ChallengePanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Translate();
}

// Every caption in the language in use, and the challenge's own title, task and boards in it
// when the challenge has them. A check's result keeps the words it was given in.
void ChallengePanel::Translate() {
    boards_->setAccessibleName(Window::Tr("Boards of the challenge"));
    check_->setText(Window::Tr("Check program"));
    cancel_->setText(Window::Tr("Cancel"));
    failures_->setAccessibleName(Window::Tr("Failing boards"));
    boardsLabel_->setText(Window::Tr("Boards (choose one to open it):"));
    ownBoard_->setText(Window::Tr("Your own board"));
    failingLabel_->setText(
        Window::Tr("Failing boards (choose one to open it with the program that failed):"));
    if (!challenge_)
        return;
    const std::string language(CurrentLanguage());
    title_->setText(QString::fromStdString(challenge_->TitleIn(language)));
    task_->setText(InLanguageDirection(TaskText(challenge_->TaskIn(language))));
    const int current = boards_->currentRow();
    boards_->clear();
    for (std::size_t i = 0; i < challenge_->Boards.size(); ++i)
        boards_->addItem(BoardEntryText(challenge_->Boards[i], static_cast<int>(i)));
    boards_->setCurrentRow(current);
    MarkBoard(markedEntry_, !ownBoard_->isHidden());
}

void ChallengePanel::MarkBoard(int entry, bool own) {
    markedEntry_ = entry;
    for (int row = 0; row < boards_->count(); ++row) {
        QListWidgetItem* item = boards_->item(row);
        QFont font = item->font();
        font.setBold(row == entry);
        item->setFont(font);
        // A screen reader hears which board is on the board, as the eye sees it in bold.
        item->setData(Qt::AccessibleDescriptionRole,
                      row == entry ? Window::Tr("on the board") : QString());
    }
    ownBoard_->setVisible(own);
}

void ChallengePanel::SetBusy(bool busy) {
    check_->setEnabled(!busy);
    cancel_->setEnabled(busy);
}

void ChallengePanel::ShowChallenge(const Challenge& challenge) {
    challenge_ = challenge;
    medianBar_ = challenge.MedianStepsBar;
    markedEntry_ = -1;
    ownBoard_->hide();
    boards_->setCurrentRow(-1);
    Translate();
    result_->clear();
    failures_->clear();
    progress_->setRange(0, 1);
    progress_->setValue(0);
    SetBusy(false);
}

void ChallengePanel::ShowProgress(std::int64_t done, std::int64_t boards) {
    SetBusy(true);
    progress_->setRange(0, static_cast<int>(boards));
    progress_->setValue(static_cast<int>(done));
    result_->setText(Window::Tr("Checking: %1 of %n boards", "Checking: %1 of %n boards",
                                static_cast<int>(boards))
                         .arg(done));
    failures_->clear();
}

void ChallengePanel::ShowResult(const ChallengeCheck& check, const QString& added) {
    // The focus, if it was on Check, stays there once the button is enabled again.
    SetBusy(false);
    progress_->setRange(0, static_cast<int>(check.Boards()));
    progress_->setValue(static_cast<int>(check.BoardsDone()));
    const QString text = QString::fromStdString(
        CheckResultText(check.Grade(), check.Cancelled(), check.Boards(), medianBar_));
    result_->setText(InLanguageDirection(text));
    Announce(*window(), added.isEmpty() ? text : text + QLatin1Char(' ') + added);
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

}  // namespace robotsim
