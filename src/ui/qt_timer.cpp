#include "ui/qt_timer.h"

#include <algorithm>

namespace robotsim {
namespace {

constexpr qint64 kNsPerMs = 1'000'000;
// Periods this long keep their rhythm with QTimer's own periodic timer, which costs less; only
// shorter ones, where a busy event loop is late by a good part of a period, need the deadline
// kept here.
constexpr std::uint32_t kOwnRhythmBelowMs = 5;

int Milliseconds(qint64 ns) {
    return static_cast<int>(std::min<qint64>((ns + kNsPerMs - 1) / kNsPerMs, INT32_MAX));
}

}  // namespace

QtTimer::QtTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(static_cast<int>(interval_));
    clock_.start();
    // Connected first, so the next tick is scheduled before the tick's own handlers run, and
    // they may still stop the timer or change its period.
    connect(&timer_, &QTimer::timeout, this, &QtTimer::ScheduleNext);
}

void QtTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (timer_.isActive())
        Restart();
}

void QtTimer::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive())
        return;
    if (enabled) {
        Restart();
    } else {
        timer_.stop();
    }
}

void QtTimer::SetOnTick(std::function<void()> onTick) {
    connect(&timer_, &QTimer::timeout, this, std::move(onTick));
}

void QtTimer::Hold() {
    timer_.stop();
}

void QtTimer::Release() {
    Restart();
}

void QtTimer::Restart() {
    const qint64 period = static_cast<qint64>(interval_) * kNsPerMs;
    dueNs_ = clock_.nsecsElapsed() + period;
    timer_.setSingleShot(interval_ < kOwnRhythmBelowMs);
    timer_.start(Milliseconds(period));
}

void QtTimer::ScheduleNext() {
    if (!timer_.isSingleShot())
        return;
    const qint64 period = static_cast<qint64>(interval_) * kNsPerMs;
    const qint64 now = clock_.nsecsElapsed();
    dueNs_ += period;
    if (dueNs_ < now - period)
        dueNs_ = now + period;  // far behind: a new rhythm, no burst of ticks
    timer_.start(Milliseconds(std::max<qint64>(dueNs_ - now, 0)));
}

std::unique_ptr<TickTimer> QtTimerFactory::MakeTimer(Purpose) {
    return std::make_unique<QtTimer>();
}

}  // namespace robotsim
