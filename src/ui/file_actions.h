#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QWidget;

namespace robotsim {

class Board;
class Dialogs;
class ProgramMemo;

// The window's files: the shipped programs behind "Prog 1" to "Prog 3", "Load From File...",
// and every save ("Save program…", "Save board…", "Save picture…"), each written atomically.
// It remembers the files last chosen, loaded or saved, and offers them the next time. Opening
// a board goes through it for the dialog and the remembered file; the board editor reads it.
class FileActions {
  public:
    // shippedFolder: where the installed copies of the shipped programs are, or empty.
    FileActions(Dialogs& dialogs, QWidget& window, ProgramMemo& memo, QString shippedFolder = {});

    // "Prog 1" to "Prog 3": progN.txt from the current folder into the text box, or, when
    // there is no such file there, the installed copy (so that the buttons work for a
    // program started from the desktop's menu, in the home folder).
    void LoadShippedProgram(int number);
    // "Load From File...": any file into the text box.
    void LoadProgram();
    void SaveProgram();
    void SaveBoard(const Board& board);
    void SavePicture(const Board& board);
    // "Save animation…": the bytes that encode gives, into a GIF file.
    void SaveAnimation(const std::function<std::string()>& encode);
    // Asks for a board file and hands it to open; remembers it once open did not throw.
    void OpenBoard(const std::function<void(const std::string&)>& open);
    // Remembers a board file opened otherwise (named on the command line).
    void RememberBoard(const QString& file) { lastBoardFile_ = file; }

  private:
    // Asks where to save, offering the file last saved (or fallback), writes there, and
    // remembers the file.
    void SaveAs(const QString& title, QString& last, const QString& fallback,
                const QStringList& filters, const QString& suffix,
                const std::function<void(const std::string&)>& write);

    Dialogs& dialogs_;
    QWidget& window_;
    ProgramMemo& memo_;
    QString shippedFolder_;
    QString lastChosenFile_;   // the file last chosen in the open dialog
    QString lastProgramFile_;  // the program file last loaded or saved
    QString lastBoardFile_;
    QString lastPictureFile_;
    QString lastAnimationFile_;
};

}  // namespace robotsim
