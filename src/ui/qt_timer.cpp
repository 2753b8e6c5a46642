#include "ui/qt_timer.h"

namespace robotsim {

QtTimer::QtTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(static_cast<int>(interval_));
}

void QtTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    // QTimer restarts an active timer when its interval changes.
    timer_.setInterval(static_cast<int>(std::min<std::uint32_t>(milliseconds, INT32_MAX)));
}

void QtTimer::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive())
        return;
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

}  // namespace robotsim
