#include "ui/dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "runtime/errors.h"
#include "ui/window_text.h"

namespace robotsim {

namespace {

// The files chosen in the dialog, set up with its title (none: the platform's), filters,
// folder and preset name; nullopt when cancelled.
std::optional<QStringList> ChooseAll(QFileDialog& dialog, const QString& title,
                                     const QString& directory, const QString& preset,
                                     const QStringList& filters) {
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setNameFilters(filters);
    // The folder is set before the preset, because a preset with a full path moves the dialog to
    // its own folder. In the other order directory would override that.
    dialog.setDirectory(directory);
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    // An accepted dialog without a file counts as cancelled, so a list that is returned has at
    // least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles();
}

std::optional<QString> Choose(QFileDialog& dialog, const QString& title, const QString& directory,
                              const QString& preset, const QStringList& filters) {
    // constFirst needs a list that is not empty, which ChooseAll ensures.
    if (const auto files = ChooseAll(dialog, title, directory, preset, filters))
        return files->constFirst();
    return std::nullopt;
}

}  // namespace

// The text goes to std::string and back as UTF-8, so letters outside ASCII survive the trip.
QString ErrorDisplayText(const QString& message) {
    return QString::fromStdString(ErrorBoxText(message.toStdString()));
}

void QtDialogs::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitleText(), InLanguageDirection(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // a file's name or text in it is no markup
    box.exec();
}

void QtDialogs::ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitleText(), InLanguageDirection(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> QtDialogs::ChooseProgramFile(QWidget* parent, const QString& directory,
                                                    const QString& preset) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a typed name of a missing file is returned too
    // A name typed without an ending gets this one: "prog1" becomes "prog1.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // No title of its own: the platform's.
    return Choose(dialog, QString(), directory, preset,
                  {Window::Tr("Text Files (*.txt)"), Window::Tr("All Files (*)")});
}

std::optional<QString> QtDialogs::ChooseFileToOpen(QWidget* parent, const QString& title,
                                                   const QString& directory, const QString& preset,
                                                   const QStringList& filters) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog accepts just a file that exists, where ChooseProgramFile also lets a missing name
    // through.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Choose(dialog, title, directory, preset, filters);
}

std::optional<QString> QtDialogs::ChooseFileToSave(QWidget* parent, const QString& title,
                                                   const QString& directory, const QString& preset,
                                                   const QStringList& filters,
                                                   const QString& defaultSuffix) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A new name has to be allowed here; ExistingFile would refuse it.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is given without its dot: "board" turns "maze" into "maze.board".
    dialog.setDefaultSuffix(defaultSuffix);
    return Choose(dialog, title, directory, preset, filters);
}

std::optional<QStringList> QtDialogs::ChooseFiles(QWidget* parent, const QString& title,
                                                  const QString& directory,
                                                  const QStringList& filters) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return ChooseAll(dialog, title, directory, QString(), filters);
}

std::optional<QString> QtDialogs::ChooseFolder(QWidget* parent, const QString& title,
                                               const QString& directory) {
    // A cancelled folder dialog returns an empty string, which is turned into nullopt as in the
    // other methods.
    const QString folder = QFileDialog::getExistingDirectory(parent, title, directory);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void QtDialogs::OpenInBrowser(const QString& file) {
    // fromLocalFile escapes the path. Given to QUrl directly, a name such as "class#1.html" would
    // be cut at the "#", which starts a fragment there.
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

std::optional<QString> QtDialogs::AskText(QWidget* parent, const QString& title,
                                          const QString& label, const QString& preset) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, label, QLineEdit::Normal, preset, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

int QtDialogs::Ask(QWidget* parent, const QString& question, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, ApplicationTitleText(), InLanguageDirection(question),
                    QMessageBox::NoButton, parent);
    // The question may name a file's title, which must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    for (const QString& answer : answers)
        buttons << box.addButton(answer, QMessageBox::ActionRole);
    if (buttons.isEmpty())
        return 0;
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons.back());
    box.exec();
    const auto pressed = buttons.indexOf(box.clickedButton());
    return static_cast<int>(pressed < 0 ? buttons.size() - 1 : pressed);
}

void ChooseAndOpen(Dialogs& dialogs, QWidget* parent, const QString& title, QString& last,
                   const QStringList& filters,
                   const std::function<void(const std::string&)>& open) {
    const auto file = dialogs.ChooseFileToOpen(parent, title, QDir::currentPath(), last, filters);
    if (!file)
        return;
    open(file->toStdString());
    last = *file;
}

}  // namespace robotsim
