#include "ui/run_details_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <algorithm>
#include <limits>

#include "program/run_details_text.h"
#include "ui/escape_closes.h"
#include "ui/window_text.h"

namespace robotsim {

RunDetailsWindow::RunDetailsWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool) {
    setObjectName(QStringLiteral("frmRunDetails"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    CloseOnEscape(*this);  // once a click has made it the active window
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
        rowCaptions_[row] = new QLabel(this);
        layout->addRow(rowCaptions_[row], values_[row]);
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
    timeline_->setRange(0, 0);
    timeline_->setFocusPolicy(Qt::NoFocus);
    stepField_ = new QSpinBox(this);
    stepField_->setObjectName(QStringLiteral("spinTimelineStep"));
    stepField_->setRange(0, 0);
    stepField_->setKeyboardTracking(false);
    auto* row = new QHBoxLayout;
    row->addWidget(timeline_, 1);
    row->addWidget(stepField_);
    timelineCaption_ = new QLabel(this);
    layout->addRow(timelineCaption_, row);
    Translate();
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

void RunDetailsWindow::Translate() {
    setWindowTitle(Window::Tr("Run details"));
    timeline_->setAccessibleName(Window::Tr("Timeline of the run's steps"));
    stepField_->setAccessibleName(Window::Tr("Step to show"));
    timelineCaption_->setText(Window::Tr("Timeline:"));
}

void RunDetailsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void RunDetailsWindow::Refresh(const RunDetails& run) {
    // The rows' captions come with their figures, in the language in use.
    const std::vector<DetailRow> rows = RunDetailRows(run);
    // Both arrays start out empty, so if fewer rows than kRowCount come back, the remaining labels
    // are blanked instead of keeping old figures.
    QString captions[kRowCount];
    QString texts[kRowCount];
    for (int row = 0; row < kRowCount && static_cast<std::size_t>(row) < rows.size(); ++row) {
        captions[row] = QString::fromStdString(rows[static_cast<std::size_t>(row)].Caption);
        texts[row] = QString::fromStdString(rows[static_cast<std::size_t>(row)].Text);
    }
    for (int row = 0; row < kRowCount; ++row) {
        const QString caption = captions[row] + QLatin1Char(':');
        // Text and caption are both compared, because a change of language can alter the caption
        // while the figure stays the same. The stored caption includes the colon, so the colon is
        // added before comparing.
        if (values_[row]->text() == texts[row] && rowCaptions_[row]->text() == caption)
            continue;
        values_[row]->setText(texts[row]);
        rowCaptions_[row]->setText(caption);
        // A screen reader reads each figure with its caption, as one text.
        values_[row]->setAccessibleName(captions[row] + QStringLiteral(": ") + texts[row]);
    }
    // The timeline follows the run without asking for a jump itself.
    refreshing_ = true;
    // Step counts are 64-bit but the controls take int, so larger counts stop at 2147483647.
    const auto furthest =
        static_cast<int>(std::min<std::int64_t>(run.Furthest, std::numeric_limits<int>::max()));
    const auto now =
        static_cast<int>(std::min<std::int64_t>(run.Steps, std::numeric_limits<int>::max()));
    // The range is set before the value, since a value outside the range is clamped: with Steps 7
    // and Furthest 12, the range becomes 0 to 12 and the position 7. Shrinking the range can
    // itself change the value, which is why this too happens under refreshing_.
    timeline_->setRange(0, std::max(furthest, now));
    timeline_->setValue(now);
    stepField_->setRange(0, std::max(furthest, now));
    stepField_->setValue(now);
    refreshing_ = false;
    const QString loop = run.LoopNotice ? QString::fromStdString(*run.LoopNotice) : QString();
    if (loop_->text() != loop) {
        loop_->setText(loop);
        loop_->setAccessibleName(loop);
        // An empty notice hides the label. The window is resized only when the notice changes, so
        // a size the user chose survives other refreshes.
        loop_->setVisible(!loop.isEmpty());
        adjustSize();
    }
}

// The caption must match one of the English names exactly; any other gives an empty string.
QString RunDetailsWindow::Value(const QString& caption) const {
    for (int row = 0; row < kRowCount; ++row) {
        if (captions_[row] == caption)
            return values_[row]->text();
    }
    return {};
}

}  // namespace robotsim
