// Measures the window while "Check program" grades the text box's program on 1000 boards:
// the longest gap between two ticks of a 10 ms timer on the window's thread (a frame the
// window could not paint in time shows as a long gap), and the boards checked a second. Run it
// on a display (Xvfb will do). Prints: boards, check_seconds, boards_per_second,
// longest_frame_ms.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "program/program_text.h"
#include "ui/challenge_actions.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_timer.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("thousand.challenge"));
    {
        QFile challenge(file);
        if (!challenge.open(QIODevice::WriteOnly))
            return 1;
        challenge.write(
            "robotsim challenge 1\ntitle A thousand rooms\ngoal clean\n"
            "step-limit 20000\ngenerate 15 9 24 seeds 1 to 1000\n");
    }
    robotsim::QtDialogs dialogs;
    robotsim::QtTimerFactory timers;
    robotsim::MainWindow window(dialogs, timers);
    window.show();
    window.OpenChallengeFile(file);
    window.findChild<QPlainTextEdit*>("memProg")->setPlainText(
        QString::fromUtf8(robotsim::kDefaultProgram.data(),
                          static_cast<qsizetype>(robotsim::kDefaultProgram.size())));

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer frame;
    frame.setTimerType(Qt::PreciseTimer);
    frame.setInterval(10);
    QEventLoop loop;
    QObject::connect(&frame, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (!window.challenges().Checking())
            loop.quit();
    });
    clock.start();
    window.challenges().CheckProgram();
    frame.start();
    loop.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const auto* check = window.challenges().LastCheck();
    std::printf("boards %lld\ncheck_seconds %.3f\nboards_per_second %.0f\nlongest_frame_ms %.1f\n",
                static_cast<long long>(check->BoardsDone()), seconds,
                static_cast<double>(check->BoardsDone()) / seconds,
                static_cast<double>(longest) / 1e6);
    return 0;
}
