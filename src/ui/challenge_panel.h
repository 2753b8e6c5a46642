#pragma once

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/challenge_check.h"
#include "world/challenge.h"

namespace robotsim {

// The challenge's part of the lesson panel: its title and task, its boards, and what the last
// check of the program found, with the failing boards listed by why. It asks for everything it
// does through its signals.
class ChallengePanel final : public QWidget {
    Q_OBJECT
  public:
    explicit ChallengePanel(QWidget* parent);

    void ShowChallenge(const Challenge& challenge);
    // A check under way: its boards done so far of all.
    void ShowProgress(std::int64_t done, std::int64_t boards);
    // The check's result; said to a screen reader with what the lesson adds, if anything.
    void ShowResult(const ChallengeCheck& check, const QString& added = {});

    // The challenge's board on the board marked (-1: none of its entries), or the learner's
    // own board, edited or generated.
    void MarkBoard(int entry, bool own);

    // What the result line says ("Passed: ...", "Not passed: ..."), for tests and screen
    // readers.
    QString ResultText() const { return result_->text(); }

  signals:
    void BoardEntryChosen(int entry);      // an entry of the challenge's boards
    void FailingBoardChosen(int failure);  // a row of the failing boards
    void CheckRequested();
    void CancelRequested();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Translate();
    // While a check runs, only Cancel may be pressed.
    void SetBusy(bool busy);

    QLabel* title_ = nullptr;
    QLabel* task_ = nullptr;
    QListWidget* boards_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* result_ = nullptr;
    QListWidget* failures_ = nullptr;
    QLabel* boardsLabel_ = nullptr;
    QLabel* failingLabel_ = nullptr;
    QLabel* ownBoard_ = nullptr;
    int markedEntry_ = -1;
    std::optional<Challenge> challenge_;     // the one shown, for its texts in each language
    std::optional<std::int64_t> medianBar_;  // the challenge's median-steps bar, if it has one
};

// A challenge's task as the panel shows it: the lines of each paragraph as one flowing
// paragraph, which the panel wraps to its width, and an empty line between paragraphs.
QString TaskText(const std::vector<std::string>& lines);

// The line of the boards' list for one entry of a challenge: a file's name, "Board 3
// (drawn here)", or "200 boards of 15 x 9 with 24 walls (seeds 1 to 200)".
QString BoardEntryText(const ChallengeBoards& boards, int entry);

// A list whose entries open with one click, or with Enter from the keyboard.
void OpenOnClick(QListWidget& list, const std::function<void(int row)>& open);

}  // namespace robotsim
