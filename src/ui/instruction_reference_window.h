#pragma once

#include <QTextBrowser>

namespace robotsim {

// A window with the language's reference: every instruction with its next slot and period, how
// a text is cut into name and targets, and useful patterns. Its English text is the learner's
// guide's own section and each translation a file of its own, taken in when the program is
// built, so the two cannot drift apart. It shows the one of the language in use, and changes
// with it.
class InstructionReferenceWindow final : public QTextBrowser {
    Q_OBJECT
  public:
    explicit InstructionReferenceWindow(QWidget* mainWindow);

    // Scrolls to the first place that names the instruction and selects the name there; the
    // start of the reference for a name that is none.
    void ShowInstruction(const QString& name);
    // Shows the window beside the main one (made at the first time) at the instruction a name
    // is, or the one it was meant to be.
    static void ShowAt(InstructionReferenceWindow*& window, QWidget& mainWindow, QString name);
    // The reference as Markdown, in the language in use (English where none is translated).
    static QString Markdown();

  protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace robotsim
