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
#include "program/run_state.h"
#include "world/board.h"
#include "world/prediction.h"

namespace robotsim {

class BoardEditor;
class BoardView;
class Dialogs;
class LessonParts;
class RunPresenter;

// "Predict, then run": while the mode is on, the learner says before "Start" where the robot
// will stop or crash and the way it will face, by clicks on the board (a click on a cell puts
// the prediction there, a second one turns it right) or by keys on the board's cell cursor
// (Space or Enter as a click, Shift and an arrow to face that way); clicks and those keys then
// edit nothing. The prediction shows as a dashed outline of the robot, on the screen only.
// "Start" without one asks for it in a box and runs nothing. Once the run ends (or is proved
// endless), a solid outline shows where it ended beside the prediction (none for a run that
// never stops), and the window says whether it was right, in the core's words. Each
// run takes a prediction of its own; a change of the board takes it away, during its run too. With
// the mode off, nothing of it shows or listens. The verdict shows in the lesson panel while it is
// open (and a course's lesson keeps it with its progress), else in a box. A lesson that asks for
// predictions switches the mode on while it is open.
class PredictionActions {
  public:
    PredictionActions(QWidget& window, Dialogs& dialogs, const Board& board, BoardView& view,
                      RunPresenter& run, const BoardEditor& editor, LessonParts& lessons,
                      QAction& item, std::function<void(const std::function<void()>&)> handle);
    ~PredictionActions();
    PredictionActions(const PredictionActions&) = delete;
    PredictionActions& operator=(const PredictionActions&) = delete;

    // "Start": in the mode, only with a prediction made; otherwise a box says how to make one.
    void Start();
    // After each handler: the prediction follows the run and the board, and a run that ended
    // with one is judged; the outlines are brought up to date.
    void Refresh();

    bool On() const;

  private:
    class BoardInput;

    // A click or Space on a cell: the prediction put there, or turned right where it is;
    // facing: the way asked for by Shift and an arrow.
    void Predict(Cell cell, std::optional<Heading> facing);
    // The run ended with a prediction made for it (or was proved endless): what happened
    // beside it, and the verdict, kept by the course's lesson.
    void Judge(const RunOutcome& did);
    void ShowOutlines();
    // The prediction and what was shown of the last one forgotten.
    void Forget();
    // The lesson panel's lines: the last verdict, and the lesson's right predictions (or, before
    // any, that the lesson asks for them).
    void ShowInPanel();
    // The mode as the open lesson asks for it, and as the learner chose it otherwise.
    void FollowLesson();
    // The prediction as the run goes on, ends or is reset, and as the board changes.
    void Follow(RunState state);

    QWidget& window_;
    Dialogs& dialogs_;
    const Board& board_;
    BoardView& view_;
    RunPresenter& run_;
    const BoardEditor& editor_;
    LessonParts& lessons_;
    QAction& item_;
    std::function<void(const std::function<void()>&)> handle_;
    std::unique_ptr<BoardInput> input_;
    std::optional<Prediction> prediction_;
    // The prediction is the going run's, from its start until it ends.
    bool forRun_ = false;
    // The last run judged, shown beside its prediction until the board changes.
    std::optional<JudgedPrediction> judged_;
    // The board's revision the outlines were made for, outside a run, and the board's changes
    // from outside the program by then: another board, even during the run, takes them away.
    std::uint64_t revision_ = 0;
    std::uint64_t changes_ = 0;
    // The mode is on because the open lesson asks for it; the learner's own choice is kept.
    bool askedByLesson_ = false;
    bool chosen_ = false;
    QString shown_;  // in the lesson panel
};

}  // namespace robotsim
