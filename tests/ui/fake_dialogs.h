#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ui/dialogs.h"

namespace robotsim::testing {

// Records what the window would show, and answers the open dialog as a test tells it.
class FakeDialogs final : public Dialogs {
  public:
    void ShowMessage(QWidget*, const QString& text) override {
        messages << text;
        if (whileShown)
            whileShown();
    }
    void ShowError(QWidget*, const QString& text) override {
        errors << text;
        if (whileShown)
            whileShown();
    }
    std::optional<QString> ChooseProgramFile(QWidget*, const QString& directory,
                                             const QString& preset) override {
        dialogDirectories << directory;
        dialogPresets << preset;
        return nextChoice;
    }

    std::optional<QString> ChooseFileToOpen(QWidget*, const QString& title, const QString&,
                                            const QString& preset,
                                            const QStringList& filters) override {
        fileDialogs << title;
        fileDialogPresets << preset;
        fileDialogFilters << filters;
        return NextFile();
    }
    std::optional<QString> ChooseFileToSave(QWidget*, const QString& title, const QString&,
                                            const QString& preset, const QStringList& filters,
                                            const QString&) override {
        fileDialogs << title;
        fileDialogPresets << preset;
        fileDialogFilters << filters;
        return NextFile();
    }
    // The files chosen in the next file dialogs one by one, then nextFile in each after them.
    std::optional<QString> NextFile() {
        return queuedFiles.isEmpty() ? nextFile : std::optional<QString>(queuedFiles.takeFirst());
    }

    std::optional<QStringList> ChooseFiles(QWidget*, const QString& title, const QString&,
                                           const QStringList& filters) override {
        fileDialogs << title;
        fileDialogFilters << filters;
        return nextFiles;
    }
    std::optional<QString> ChooseFolder(QWidget*, const QString& title, const QString&) override {
        fileDialogs << title;
        return nextFolder;
    }
    void OpenInBrowser(const QString& file) override { shownInBrowser << file; }
    std::optional<QString> AskText(QWidget*, const QString& title, const QString&,
                                   const QString&) override {
        textDialogs << title;
        return nextText;
    }
    int Ask(QWidget*, const QString& question, const QStringList& answers) override {
        questions << question;
        questionAnswers << answers;
        return nextAnswer;
    }

    QStringList messages;
    QStringList errors;
    // Runs while a box is open, to look at the window behind it.
    std::function<void()> whileShown;
    QStringList dialogDirectories;
    QStringList dialogPresets;
    std::optional<QString> nextChoice;
    // The open and save dialogs of board files, programs and pictures.
    QStringList fileDialogs;
    QStringList fileDialogPresets;
    QList<QStringList> fileDialogFilters;
    std::optional<QString> nextFile;
    QStringList queuedFiles;
    // The dialogs of a class's programs, and the files shown in the browser.
    std::optional<QStringList> nextFiles;
    std::optional<QString> nextFolder;
    QStringList shownInBrowser;
    // The boxes that asked for a line of text, and what is typed in the next one.
    QStringList textDialogs;
    std::optional<QString> nextText;
    // The questions asked with their answers, and the index of the answer given to the next.
    QStringList questions;
    QList<QStringList> questionAnswers;
    int nextAnswer = 0;
};

}  // namespace robotsim::testing
