#include <QApplication>
#include <QScreen>
#include <exception>

#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_timer.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(robotsim::kApplicationTitle);
    robotsim::QtDialogs dialogs;
    robotsim::QtTimerFactory timers;
    try {
        robotsim::MainWindow window(dialogs, timers);
        // Centred on the screen when it is first shown; later size changes keep the corner.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
        }
        window.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        dialogs.ShowError(nullptr,
                          robotsim::ErrorDisplayText(QString::fromStdString(error.what())));
    }
    return 0;
}
