#pragma once

#include <QTextBrowser>

namespace robotsim {

// A window with the language's reference: every instruction with its next slot and period, how
// a text is cut into name and targets, and useful patterns. Its text is the README's own
// section, taken from it when the program is built, so the two cannot drift apart.
class InstructionReferenceWindow final : public QTextBrowser {
    Q_OBJECT
  public:
    explicit InstructionReferenceWindow(QWidget* mainWindow);

    // Scrolls to the first place that names the instruction and selects the name there; the
    // start of the reference for a name that is none.
    void ShowInstruction(const QString& name);
    // The reference as Markdown.
    static QString Markdown();
};

}  // namespace robotsim
