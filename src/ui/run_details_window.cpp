#include "ui/run_details_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <algorithm>
#include <limits>

namespace robotsim {
namespace {

QString Slot(std::int32_t slot) {
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

// The run's clock as minutes, seconds and milliseconds.
QString Clock(std::int64_t ms) {
    const std::int64_t minutes = ms / 60000;
    const double seconds = static_cast<double>(ms % 60000) / 1000.0;
    return minutes > 0 ? QStringLiteral("%1 min %2 s").arg(minutes).arg(seconds, 0, 'f', 3)
                       : QStringLiteral("%1 s").arg(seconds, 0, 'f', 3);
}

}  // namespace

RunDetailsWindow::RunDetailsWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool) {
    setObjectName(QStringLiteral("frmRunDetails"));
    setWindowTitle(QStringLiteral("Run details"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    captions_ = {QStringLiteral("State"),          QStringLiteral("Steps"),
                 QStringLiteral("Next"),           QStringLiteral("Step interval"),
                 QStringLiteral("Run clock"),      QStringLiteral("Cells cleaned"),
                 QStringLiteral("Reachable"),      QStringLiteral("Shut off"),
                 QStringLiteral("Cells on board"), QStringLiteral("Last test")};
    auto* layout = new QFormLayout(this);
    for (int row = 0; row < kRowCount; ++row) {
        values_[row] = new QLabel(this);
        values_[row]->setObjectName(captions_[row]);
        values_[row]->setMinimumWidth(150);
        values_[row]->setTextFormat(Qt::PlainText);
        layout->addRow(captions_[row] + QLatin1Char(':'), values_[row]);
    }
    values_[kLastTest]->setWordWrap(true);
    loop_ = new QLabel(this);
    loop_->setObjectName(QStringLiteral("lblLoopNotice"));
    loop_->setTextFormat(Qt::PlainText);
    loop_->setWordWrap(true);
    loop_->setMaximumWidth(260);
    loop_->hide();
    layout->addRow(loop_);

    timeline_ = new QSlider(Qt::Horizontal, this);
    timeline_->setObjectName(QStringLiteral("sldTimeline"));
    timeline_->setAccessibleName(QStringLiteral("Timeline of the run's steps"));
    timeline_->setRange(0, 0);
    timeline_->setFocusPolicy(Qt::NoFocus);
    stepField_ = new QSpinBox(this);
    stepField_->setObjectName(QStringLiteral("spinTimelineStep"));
    stepField_->setAccessibleName(QStringLiteral("Step to show"));
    stepField_->setRange(0, 0);
    stepField_->setKeyboardTracking(false);
    auto* row = new QHBoxLayout;
    row->addWidget(timeline_, 1);
    row->addWidget(stepField_);
    layout->addRow(QStringLiteral("Timeline:"), row);
    // Dragging shows each step as the slider passes it; the field jumps once a step is typed.
    connect(timeline_, &QSlider::valueChanged, this, [this](int step) {
        if (!refreshing_)
            emit JumpRequested(step);
    });
    connect(stepField_, &QSpinBox::valueChanged, this, [this](int step) {
        if (!refreshing_)
            emit JumpRequested(step);
    });
}

void RunDetailsWindow::Refresh(const RunDetails& run) {
    const QString next = run.NextSlot ? Slot(*run.NextSlot) + QStringLiteral("  ") +
                                            QString::fromStdString(run.NextInstruction)
                                      : QStringLiteral("-");
    const auto count = [](const std::optional<std::int32_t>& value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    const QString texts[kRowCount] = {
        QString::fromLatin1(RunStateName(run.State)),
        QString::number(run.Steps),
        next,
        QStringLiteral("%1 ms").arg(run.StepInterval),
        Clock(run.ClockMs),
        QString::number(run.Cleaned),
        count(run.Reachable),
        count(run.ShutOff),
        QString::number(run.Cells),
        run.LastTest ? QString::fromStdString(*run.LastTest) : QStringLiteral("-"),
    };
    for (int row = 0; row < kRowCount; ++row) {
        if (values_[row]->text() == texts[row])
            continue;
        values_[row]->setText(texts[row]);
        // A screen reader reads each figure with its caption, as one text.
        values_[row]->setAccessibleName(captions_[row] + QStringLiteral(": ") + texts[row]);
    }
    // The timeline follows the run without asking for a jump itself.
    refreshing_ = true;
    const auto furthest =
        static_cast<int>(std::min<std::int64_t>(run.Furthest, std::numeric_limits<int>::max()));
    const auto now =
        static_cast<int>(std::min<std::int64_t>(run.Steps, std::numeric_limits<int>::max()));
    timeline_->setRange(0, std::max(furthest, now));
    timeline_->setValue(now);
    stepField_->setRange(0, std::max(furthest, now));
    stepField_->setValue(now);
    refreshing_ = false;
    const QString loop = run.LoopNotice ? QString::fromStdString(*run.LoopNotice) : QString();
    if (loop_->text() != loop) {
        loop_->setText(loop);
        loop_->setAccessibleName(loop);
        loop_->setVisible(!loop.isEmpty());
        adjustSize();
    }
}

QString RunDetailsWindow::Value(const QString& caption) const {
    for (int row = 0; row < kRowCount; ++row) {
        if (captions_[row] == caption)
            return values_[row]->text();
    }
    return {};
}

}  // namespace robotsim
