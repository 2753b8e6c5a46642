#include "ui/file_actions.h"

#include <QDir>
#include <QFileInfo>

#include "runtime/atomic_file.h"
#include "ui/dialogs.h"
#include "ui/program_memo.h"
#include "view/png_writer.h"
#include "world/board.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

const QStringList kBoardFilters{QStringLiteral("Board files (*.board)"),
                                QStringLiteral("All Files (*)")};
const QStringList kTextFilters{QStringLiteral("Text Files (*.txt)"),
                               QStringLiteral("All Files (*)")};
const QStringList kAnimationFilters{QStringLiteral("GIF animations (*.gif)"),
                                    QStringLiteral("All files (*)")};
const QStringList kPictureFilters{QStringLiteral("PNG pictures (*.png)"),
                                  QStringLiteral("All Files (*)")};

QString Preset(const QString& last, const QString& fallback) {
    return last.isEmpty() ? QDir::current().absoluteFilePath(fallback) : last;
}

}  // namespace

FileActions::FileActions(Dialogs& dialogs, QWidget& window, ProgramMemo& memo,
                         QString shippedFolder)
    : dialogs_(dialogs), window_(window), memo_(memo), shippedFolder_(std::move(shippedFolder)) {}

void FileActions::LoadShippedProgram(int number) {
    const QString name = QStringLiteral("prog%1.txt").arg(number);
    QString file = name;
    if (!QFileInfo::exists(name) && !shippedFolder_.isEmpty()) {
        const QString installed = QDir(shippedFolder_).absoluteFilePath(name);
        if (QFileInfo(installed).isFile())
            file = installed;
    }
    memo_.LoadFromFile(file);
    lastProgramFile_ = QDir::current().absoluteFilePath(file);
}

void FileActions::LoadProgram() {
    const auto chosen = dialogs_.ChooseProgramFile(&window_, QDir::currentPath(), lastChosenFile_);
    if (!chosen)
        return;
    lastChosenFile_ = *chosen;
    memo_.LoadFromFile(*chosen);
    lastProgramFile_ = *chosen;
}

void FileActions::OpenBoard(const std::function<void(const std::string&)>& open) {
    const auto file = dialogs_.ChooseFileToOpen(&window_, QStringLiteral("Open board"),
                                                QDir::currentPath(), lastBoardFile_, kBoardFilters);
    if (!file)
        return;
    open(file->toStdString());
    lastBoardFile_ = *file;
}

void FileActions::SaveAs(const QString& title, QString& last, const QString& fallback,
                         const QStringList& filters, const QString& suffix,
                         const std::function<void(const std::string&)>& write) {
    const auto file = dialogs_.ChooseFileToSave(&window_, title, QDir::currentPath(),
                                                Preset(last, fallback), filters, suffix);
    if (!file)
        return;
    write(file->toStdString());
    last = *file;
}

void FileActions::SaveBoard(const Board& board) {
    SaveAs(QStringLiteral("Save board"), lastBoardFile_, QStringLiteral("board.board"),
           kBoardFilters, QStringLiteral("board"),
           [&board](const std::string& file) { SaveBoardFile(file, board.Describe()); });
}

void FileActions::SaveProgram() {
    SaveAs(QStringLiteral("Save program"), lastProgramFile_, QStringLiteral("program.txt"),
           kTextFilters, QStringLiteral("txt"), [this](const std::string& file) {
               WriteFileAtomically(file, memo_.toPlainText().toStdString());
           });
}

void FileActions::SaveAnimation(const std::function<std::string()>& encode) {
    SaveAs(QStringLiteral("Save animation"), lastAnimationFile_, QStringLiteral("run.gif"),
           kAnimationFilters, QStringLiteral("gif"),
           [&encode](const std::string& file) { WriteFileAtomically(file, encode()); });
}

void FileActions::SavePicture(const Board& board) {
    SaveAs(QStringLiteral("Save picture"), lastPictureFile_, QStringLiteral("board.png"),
           kPictureFilters, QStringLiteral("png"),
           [&board](const std::string& file) { SavePng(board.Picture(), file); });
}

}  // namespace robotsim
