#pragma once

#include <QAction>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "world/board.h"

namespace robotsim {

class BoardView;
class Dialogs;
class LessonParts;
class RunPresenter;

// "Predict, then run": while the mode is on, the learner says before "Start" where the robot
// will stop or crash and the way it will face, by clicks on the board (a click on a cell puts
// the prediction there, a second one turns it right) or by keys on the board's cell cursor
// (Space or Enter as a click, Shift and an arrow to face that way); clicks and those keys then
// edit nothing. The prediction shows as a dashed outline of the robot, on the screen only.
// "Start" without one asks for it in a box and runs nothing. Once the run ends, a solid outline
// shows where it ended beside the prediction, and the window says whether it was right. Each
// run takes a prediction of its own; a change of the board takes it away. With the mode off,
// nothing of it shows or listens.
class PredictionActions {
  public:
    PredictionActions(QWidget& window, Dialogs& dialogs, const Board& board, BoardView& view,
                      RunPresenter& run, QAction& item,
                      std::function<void(const std::function<void()>&)> handle);
    ~PredictionActions();
    PredictionActions(const PredictionActions&) = delete;
    PredictionActions& operator=(const PredictionActions&) = delete;

    // "Start": in the mode, only with a prediction made; otherwise a box says how to make one.
    void Start();
    // After each handler: the prediction follows the run and the board, and a run that ended
    // with one is judged; the outlines are brought up to date.
    void Refresh();

    bool On() const;
    // The prediction made for the next run, or for the run going.
    struct Prediction {
        Cell At;
        Heading Facing = Heading::North();
    };
    const std::optional<Prediction>& Current() const { return prediction_; }

  private:
    class BoardInput;

    // A click or Space on a cell: the prediction put there, or turned right where it is;
    // facing: the way asked for by Shift and an arrow.
    void Predict(Cell cell, std::optional<Heading> facing);
    // The run ended with a prediction made for it: what happened beside it, and the verdict.
    void Judge();
    void ShowOutlines();

    QWidget& window_;
    Dialogs& dialogs_;
    const Board& board_;
    BoardView& view_;
    RunPresenter& run_;
    QAction& item_;
    std::function<void(const std::function<void()>&)> handle_;
    std::unique_ptr<BoardInput> input_;
    std::optional<Prediction> prediction_;
    // The prediction is the going run's, from its start until it ends.
    bool forRun_ = false;
    // Where the last judged run ended, shown beside its prediction until the board changes.
    std::optional<Prediction> ended_;
    std::optional<Prediction> judged_;
    // The board's revision the outlines were made for, outside a run.
    std::uint64_t revision_ = 0;
};

}  // namespace robotsim
