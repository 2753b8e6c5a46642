/*
 * Joins the file dialogs to the code that reads and writes programs, boards, pictures and
 * animations. The dialog comes first, and a cancel leaves everything as it was. The four saves go
 * through SaveAs, each with its own remembered path and a function that does the writing. Opening
 * and saving a board share one remembered path, and a loaded program becomes the one that the next
 * save offers.
 */
#include "ui/file_actions.h"

#include <QDir>
#include <QFileInfo>

#include "runtime/atomic_file.h"
#include "ui/dialogs.h"
#include "ui/program_memo.h"
#include "ui/window_text.h"
#include "view/png_writer.h"
#include "world/board.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

// The filters are built at each call, so their words follow the language in use.
QStringList BoardFilters() {
    return {Window::Tr("Board files (*.board)"), Window::Tr("All Files (*)")};
}
QStringList TextFilters() {
    return {Window::Tr("Text Files (*.txt)"), Window::Tr("All Files (*)")};
}
QStringList AnimationFilters() {
    return {Window::Tr("GIF animations (*.gif)"), Window::Tr("All files (*)")};
}
QStringList PictureFilters() {
    return {Window::Tr("PNG pictures (*.png)"), Window::Tr("All Files (*)")};
}

// With nothing remembered, the fallback is placed in the current folder: "board.png" in /work
// gives "/work/board.png".
QString Preset(const QString& last, const QString& fallback) {
    return last.isEmpty() ? QDir::current().absoluteFilePath(fallback) : last;
}

}  // namespace

// The dialogs, the window and the memo are held by reference and have to outlive this object.
FileActions::FileActions(Dialogs& dialogs, QWidget& window, ProgramMemo& memo,
                         QString shippedFolder)
    : dialogs_(dialogs), window_(window), memo_(memo), shippedFolder_(std::move(shippedFolder)) {}

void FileActions::LoadShippedProgram(int number) {
    const QString name = QStringLiteral("prog%1.txt").arg(number);
    QString file = name;
    // A prog2.txt in the current folder wins over the installed copy. If neither is there, file
    // stays the bare name and LoadFromFile is still called with it.
    if (!QFileInfo::exists(name) && !shippedFolder_.isEmpty()) {
        const QString installed = QDir(shippedFolder_).absoluteFilePath(name);
        if (QFileInfo(installed).isFile())
            file = installed;
    }
    memo_.LoadFromFile(file);
    // A bare name is tied to the current folder of this moment, so a later change of folder does
    // not alter it; the installed path is already absolute and stays as it is.
    lastProgramFile_ = QDir::current().absoluteFilePath(file);
}

void FileActions::LoadProgram() {
    const auto chosen = dialogs_.ChooseProgramFile(&window_, QDir::currentPath(), lastChosenFile_);
    if (!chosen)
        return;
    // Set before the load, so the dialog offers this file again even if loading throws.
    // lastProgramFile_ is set after it, so a save does not offer a file that failed to load.
    lastChosenFile_ = *chosen;
    memo_.LoadFromFile(*chosen);
    lastProgramFile_ = *chosen;
}

void FileActions::OpenBoard(const std::function<void(const std::string&)>& open) {
    const auto file = dialogs_.ChooseFileToOpen(
        &window_, Window::Tr("Open board"), QDir::currentPath(), lastBoardFile_, BoardFilters());
    if (!file)
        return;
    open(file->toStdString());
    lastBoardFile_ = *file;
}

// last refers to one of the remembered paths, so the assignment at the end updates that member
// directly.
void FileActions::SaveAs(const QString& title, QString& last, const QString& fallback,
                         const QStringList& filters, const QString& suffix,
                         const std::function<void(const std::string&)>& write) {
    const auto file = dialogs_.ChooseFileToSave(&window_, title, QDir::currentPath(),
                                                Preset(last, fallback), filters, suffix);
    if (!file)
        return;
    // If write throws, the line below is not reached and the path remembered before stays.
    write(file->toStdString());
    last = *file;
}

void FileActions::SaveBoard(const Board& board) {
    SaveAs(Window::Tr("Save board"), lastBoardFile_, QStringLiteral("board.board"), BoardFilters(),
           QStringLiteral("board"),
           [&board](const std::string& file) { SaveBoardFile(file, board.Describe()); });
}

void FileActions::SaveProgram() {
    SaveAs(Window::Tr("Save program"), lastProgramFile_, QStringLiteral("program.txt"),
           TextFilters(), QStringLiteral("txt"), [this](const std::string& file) {
               WriteFileAtomically(file, memo_.toPlainText().toStdString());
           });
}

// encode runs once a file is chosen, so a cancelled save costs no encoding. If it throws,
// WriteFileAtomically has not been entered yet and the file is untouched.
void FileActions::SaveAnimation(const std::function<std::string()>& encode) {
    SaveAs(Window::Tr("Save animation"), lastAnimationFile_, QStringLiteral("run.gif"),
           AnimationFilters(), QStringLiteral("gif"),
           [&encode](const std::string& file) { WriteFileAtomically(file, encode()); });
}

void FileActions::SavePicture(const Board& board) {
    SaveAs(Window::Tr("Save picture"), lastPictureFile_, QStringLiteral("board.png"),
           PictureFilters(), QStringLiteral("png"),
           [&board](const std::string& file) { SavePng(board.Picture(), file); });
}

}  // namespace robotsim
