#pragma once

#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <vector>

#include "program/program_check.h"

namespace robotsim {

// A window beside the main one with what the checker finds in the program text: a line that
// sums it up, and one entry a finding ("Line 3, column 3: ..."); choosing an entry asks for
// the cursor to be put there. It is not modal, and follows the text as it is checked again.
class CheckTextWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit CheckTextWindow(QWidget* mainWindow);

    void ShowFindings(const std::vector<Finding>& findings);
    // What the summary line says, for tests and screen readers.
    QString SummaryText() const { return summary_->text(); }

  signals:
    void FindingChosen(int line, int column);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Translate();

    QLabel* summary_ = nullptr;
    QListWidget* list_ = nullptr;
    std::vector<Finding> findings_;
};

// The summary line for a number of findings.
QString FindingsSummary(std::size_t count);

}  // namespace robotsim
