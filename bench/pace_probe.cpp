// Measures the pace of runs in the real window: the time that 200 moves take at a step
// interval of 10 ms, the tick rate of a stretch of 1 ms instructions, and the process's CPU
// time while a program moves at 10 ms per step. Run it on a display (Xvfb will do).
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_timer.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Real timers, with the run's own kept at hand to count its ticks.
class WatchedTimers final : public robotsim::TimerFactory {
  public:
    std::unique_ptr<robotsim::TickTimer> MakeTimer(Purpose purpose) override {
        auto timer = std::make_unique<robotsim::QtTimer>();
        if (purpose == Purpose::Run)
            run = timer.get();
        return timer;
    }
    robotsim::QtTimer* run = nullptr;
};

QPushButton* Button(robotsim::MainWindow& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Starts the program and returns the time in seconds from "Start" to each of the first
// `ticks` ticks.
std::vector<double> TickTimes(robotsim::MainWindow& window, robotsim::QtTimer& timer,
                              const QString& program, int ticks) {
    window.findChild<QPlainTextEdit*>("memProg")->setPlainText(program);
    std::vector<double> times;
    QElapsedTimer clock;
    QEventLoop loop;
    const auto connection = QObject::connect(&timer.Qt(), &QTimer::timeout, &loop, [&] {
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (static_cast<int>(times.size()) == ticks)
            loop.quit();
    });
    clock.start();
    Button(window, "btnStart")->click();
    loop.exec();
    QObject::disconnect(connection);
    Button(window, "btnReset")->click();
    return times;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    robotsim::QtDialogs dialogs;
    WatchedTimers timers;
    robotsim::MainWindow window(dialogs, timers);
    window.show();
    for (int i = 0; i < 4; ++i)
        Button(window, "btnIncSpeed")->click();  // 50 ms down to 10 ms

    // Turns and CanGo are paced by the step interval; CanGo also jumps back.
    const QString moves = QStringLiteral("00Turn\n01CanGo(00,00)");
    const auto paced = TickTimes(window, *timers.run, moves, 200);
    std::printf("moves_200_seconds %.3f\n", paced.back());

    const auto quick =
        TickTimes(window, *timers.run, QStringLiteral("00Clean\n01Can(00,00)"), 2001);
    std::printf("quick_ticks_per_second %.0f\n", 2000.0 / (quick.back() - quick.front()));

    const double cpuBefore = CpuSeconds();
    const auto busy = TickTimes(window, *timers.run, moves, 500);
    const double cpu = CpuSeconds() - cpuBefore;
    std::printf("cpu_percent_at_10ms %.2f\n", 100.0 * cpu / busy.back());
    return 0;
}
