/*
 * Starts the program with its window, or answers an informational option and exits. Language and
 * fonts are settled before MainWindow is built, because its constructor makes captions and
 * measures them. The dialogs and timers it is given are made before it and outlive it. A file
 * named as the first argument is opened once the window is shown, and then the event loop runs
 * until the program quits.
 */
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstring>
#include <exception>

#include "robotsim_version.h"
#include "ui/application_icon.h"
#include "ui/dialogs.h"
#include "ui/font_warm_up.h"
#include "ui/main_window.h"
#include "ui/qt_timer.h"
#include "ui/window_language.h"

namespace {

constexpr char kUsage[] =
    "Usage: robotsim [BOARD.board | TASK.challenge]\n"
    "Robot simulation: one robot on a board with walls runs the numbered program you give\n"
    "it, one instruction a tick, and paints the cells it cleans green.\n"
    "\n"
    "  BOARD.board     open this board file at start, as \"Open board...\" does\n"
    "  TASK.challenge  open this challenge at start, as \"Open challenge...\" does\n"
    "  --help          show this text and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "\"Prog 1\" to \"Prog 3\" load prog1.txt to prog3.txt from the current folder, or the\n"
    "installed copies when it has none. robotsim-run runs programs without the window.\n";

// Answers --help and --version before any window, so that they work without a display.
bool AnsweredAtOnce(int argc, char* argv[]) {
    // Starts at 1 to skip the program name; the first match wins, so "--version --help" prints
    // only the version.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("robotsim %s\n", robotsim::kVersion);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AnsweredAtOnce(argc, argv))
        return 0;
    robotsim::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(robotsim::kApplicationTitle);
    QApplication::setApplicationVersion(QString::fromLatin1(robotsim::kVersion));
    QApplication::setWindowIcon(robotsim::ApplicationIcon());
    robotsim::UseWindowLanguage(robotsim::SystemWindowLanguage());
    // Qt has taken its own options (-platform, -display, ...); what is left is a board or
    // challenge file.
    const QStringList args = QApplication::arguments().mid(1);
    // Taken from the program's own folder, so it does not depend on where the program was started.
    const QString shipped = QDir(QApplication::applicationDirPath())
                                .absoluteFilePath(QString::fromLatin1(robotsim::kDataFromBin) +
                                                  QStringLiteral("/programs"));
    robotsim::QtDialogs dialogs;
    robotsim::QtTimerFactory timers;
    fonts.Wait();
    try {
        robotsim::MainWindow window(dialogs, timers, robotsim::CalendarSeconds,
                                    QDir::cleanPath(shipped));
        // Centred on the screen when it is first shown; later size changes keep the corner.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // For an available area of 1920 by 1040 at the origin, center() is (959, 519); a
            // window of 800 by 600 then goes to (559, 219).
            const QRect area = screen->availableGeometry();
            window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
        }
        window.show();
        // The ending is matched case-sensitively, and every other first argument is taken for a
        // board file; further arguments are ignored.
        if (!args.isEmpty() && args.first().endsWith(QStringLiteral(".challenge")))
            window.OpenChallengeFile(args.first());
        else if (!args.isEmpty())
            window.OpenBoardFile(args.first());
        QApplication::exec();
    } catch (const std::exception& error) {
        // The window is already destroyed when this runs, so the box gets no parent.
        dialogs.ShowError(nullptr,
                          robotsim::ErrorDisplayText(QString::fromStdString(error.what())));
    }
    return 0;
}
