#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "ui/window_text.h"

class QWidget;

namespace robotsim {

// The window's modal boxes and its open dialog. The window asks for them through this
// interface so that tests can read what would be shown instead of blocking on a box.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message with one OK button and no icon ("Game Over!", the F1 notice).
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // An error, with the error icon and one OK button; text is already as it is shown.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // The open dialog: text files first, then all files; nullopt when cancelled.
    virtual std::optional<QString> ChooseProgramFile(QWidget* parent, const QString& directory,
                                                     const QString& preset) = 0;
    // A file to open, or to save to, of the kinds the filters name ("Board files (*.board)"),
    // the first preselected; nullopt when cancelled. Saving adds the default suffix to a name
    // typed without one and asks before a file is replaced.
    virtual std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& title,
                                                    const QString& directory, const QString& preset,
                                                    const QStringList& filters) = 0;
    virtual std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& title,
                                                    const QString& directory, const QString& preset,
                                                    const QStringList& filters,
                                                    const QString& defaultSuffix) = 0;
    // Several files to open at once, of the kinds the filters name; nullopt when cancelled.
    virtual std::optional<QStringList> ChooseFiles(QWidget* parent, const QString& title,
                                                   const QString& directory,
                                                   const QStringList& filters) = 0;
    // A folder; nullopt when cancelled.
    virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& title,
                                                const QString& directory) = 0;
    // Shows a file in the system's web browser.
    virtual void OpenInBrowser(const QString& file) = 0;
    // A line of text the user types, with the label saying what it is for; nullopt when
    // cancelled.
    virtual std::optional<QString> AskText(QWidget* parent, const QString& title,
                                           const QString& label, const QString& preset) = 0;
    // A question answered by one of its buttons, the first the default and the last the one
    // that closing the box presses; the index of the answer. The question is plain text.
    virtual int Ask(QWidget* parent, const QString& question, const QStringList& answers) = 0;
};

// The error's message as the error display shows it: with a full stop appended when its last
// character sorts above ".".
QString ErrorDisplayText(const QString& message);

// The real boxes and dialog, captioned with the application's title.
class QtDialogs final : public Dialogs {
  public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    std::optional<QString> ChooseProgramFile(QWidget* parent, const QString& directory,
                                             const QString& preset) override;
    std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& title,
                                            const QString& directory, const QString& preset,
                                            const QStringList& filters) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& title,
                                            const QString& directory, const QString& preset,
                                            const QStringList& filters,
                                            const QString& defaultSuffix) override;
    std::optional<QStringList> ChooseFiles(QWidget* parent, const QString& title,
                                           const QString& directory,
                                           const QStringList& filters) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& title,
                                        const QString& directory) override;
    void OpenInBrowser(const QString& file) override;
    std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& preset) override;
    int Ask(QWidget* parent, const QString& question, const QStringList& answers) override;
};

// The program's name as the system knows it (settings, the desktop), in English.
inline const QString kApplicationTitle = QStringLiteral("Robot simulation");
// The same name in the learner's language: the window's title and its boxes'.
inline QString ApplicationTitleText() {
    return Window::Tr("Robot simulation");
}

// Asks for a file to open from the current folder, offering the one opened last, and opens it;
// it is remembered as the last only once open has taken it. Nothing when the dialog is
// cancelled.
void ChooseAndOpen(Dialogs& dialogs, QWidget* parent, const QString& title, QString& last,
                   const QStringList& filters, const std::function<void(const std::string&)>& open);

}  // namespace robotsim
