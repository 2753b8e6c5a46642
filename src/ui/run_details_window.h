#pragma once

#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>
#include <array>

#include "program/run_session.h"

namespace robotsim {

// A small window beside the main one that shows how a run stands: its state, the steps since
// "Start", what runs next, the step interval, the run's own clock, the cells cleaned,
// reachable and shut off, the last test, and a timeline over the run's steps to go back and
// forth in. It opens without taking the keyboard focus from the main window; its step field
// takes it when clicked.
class RunDetailsWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit RunDetailsWindow(QWidget* mainWindow);

    // Shows the run as its session tells it now.
    void Refresh(const RunDetails& run);
    // The loop notice as shown; empty while there is none.
    QString LoopNotice() const { return loop_->text(); }
    // The timeline: a slider over the run's steps so far, and the step as a field to type.
    QSlider* Timeline() const { return timeline_; }
    QSpinBox* StepField() const { return stepField_; }

    // The text shown for one of the rows, by its English caption ("State", "Steps", ...),
    // whatever the language shown.
    QString Value(const QString& caption) const;

  protected:
    void changeEvent(QEvent* event) override;

  signals:
    // The timeline was moved, or a step typed: show the run after that step.
    void JumpRequested(std::int64_t step);

  private:
    enum Row {
        kState,
        kSteps,
        kNext,
        kInterval,
        kClock,
        kCleaned,
        kReachable,
        kShutOff,
        kCells,
        kLastTest,
        kRowCount
    };
    void Translate();

    std::array<QLabel*, kRowCount> values_{};
    std::array<QLabel*, kRowCount> rowCaptions_{};
    QLabel* timelineCaption_ = nullptr;
    QLabel* loop_ = nullptr;
    QSlider* timeline_ = nullptr;
    QSpinBox* stepField_ = nullptr;
    bool refreshing_ = false;
    std::array<QString, kRowCount> captions_;  // in English: the rows' names for Value()
};

}  // namespace robotsim
