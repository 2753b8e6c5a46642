#include "ui/prediction_actions.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QStringList>
#include <vector>

#include "program/run_outcome.h"
#include "ui/accessible_texts.h"
#include "ui/board_editor.h"
#include "ui/board_view.h"
#include "ui/course_actions.h"
#include "ui/dialogs.h"
#include "ui/lesson_panel.h"
#include "ui/lesson_parts.h"
#include "ui/run_presenter.h"
#include "ui/window_language.h"
#include "ui/window_text.h"
#include "world/board_words.h"

namespace robotsim {
namespace {

bool UnderWay(RunState state) {
    return state == RunState::Running || state == RunState::Paused;
}

QString AskText() {
    return Window::Tr(
        "Predict first: click the cell where you think the robot will stop or "
        "crash, and click it again to turn it the way it will face (on the board "
        "by keys: Space, or Shift and an arrow). Then press Start.");
}

QString AskedText() {
    return Window::Tr("This lesson asks for your prediction before each run.");
}

QString SaidText(const Prediction& said) {
    return Window::Tr("Your prediction: the robot ends in %1, %2.")
        .arg(QString::fromStdString(PlaceText(said.At)),
             QString::fromStdString(FacingText(said.Facing)));
}

}  // namespace

// Takes the board's clicks and its cell keys while the mode is on, before the board view,
// which would pass them on as edits.
class PredictionActions::BoardInput final : public QObject {
  public:
    explicit BoardInput(PredictionActions& owner) : owner_(owner) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!owner_.On())
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:  // a quick second click turns it, as a slow one
                return Clicked(*static_cast<QMouseEvent*>(event));
            case QEvent::KeyPress:
                return Key(*static_cast<QKeyEvent*>(event));
            default:
                return QObject::eventFilter(watched, event);
        }
    }

  private:
    bool Clicked(const QMouseEvent& click) {
        if (click.button() != Qt::LeftButton)
            return false;
        const int size = owner_.board_.Settings().CellSize;
        const QPoint point = click.position().toPoint();
        if (size > 0 && point.x() >= 0 && point.y() >= 0)
            Do(Cell{point.x() / size, point.y() / size}, std::nullopt);
        return true;
    }
    bool Key(const QKeyEvent& key) {
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        const Cell cell = owner_.view_.CursorCell();
        const std::optional<Heading> arrow = ArrowKeyHeading(key.key());
        if (arrow && modifiers == Qt::ShiftModifier) {
            Do(cell, arrow);
            return true;
        }
        if ((key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
             key.key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier) {
            Do(cell, std::nullopt);
            return true;
        }
        return false;
    }
    void Do(Cell cell, std::optional<Heading> facing) {
        owner_.handle_([this, cell, facing] { owner_.Predict(cell, facing); });
    }

    PredictionActions& owner_;
};

PredictionActions::PredictionActions(QWidget& window, Dialogs& dialogs, const Board& board,
                                     BoardView& view, RunPresenter& run, const BoardEditor& editor,
                                     LessonParts& lessons, QAction& item,
                                     std::function<void(const std::function<void()>&)> handle)
    : window_(window),
      dialogs_(dialogs),
      board_(board),
      view_(view),
      run_(run),
      editor_(editor),
      lessons_(lessons),
      item_(item),
      handle_(std::move(handle)),
      input_(std::make_unique<BoardInput>(*this)) {
    item_.setCheckable(true);
    view_.installEventFilter(input_.get());
    QObject::connect(&item_, &QAction::toggled, &view_, [this] {
        Forget();
        ShowOutlines();
        if (askedByLesson_)
            return;
        // Said for the keyboard's F4 too, which shows no menu.
        chosen_ = item_.isChecked();
        Announce(window_, chosen_ ? AskText()
                                  : Window::Tr("Predict, then run is off: clicks and keys on the "
                                               "board edit it again."));
    });
    // The verdict shown says itself again in the language chosen.
    OnLanguageChange(window_, [this] { ShowInPanel(); });
}

PredictionActions::~PredictionActions() {
    view_.removeEventFilter(input_.get());
}

bool PredictionActions::On() const {
    return item_.isChecked();
}

void PredictionActions::Start() {
    if (On() && !prediction_) {
        dialogs_.ShowMessage(&window_, AskText());
        return;
    }
    run_.Start();
    forRun_ = prediction_.has_value();
}

void PredictionActions::Predict(Cell cell, std::optional<Heading> facing) {
    const BoardSettings& settings = board_.Settings();
    if (cell.Col >= settings.Cols || cell.Row >= settings.Rows)
        return;
    if (forRun_ || UnderWay(run_.State())) {
        Announce(window_, Window::Tr("The run is under way: predict again once it ends, or "
                                     "after Reset."));
        return;
    }
    judged_.reset();
    if (prediction_ && prediction_->At == cell && !facing) {
        prediction_->Facing = prediction_->Facing.TurnedRight();
    } else {
        const Heading way = facing                  ? *facing
                            : prediction_           ? prediction_->Facing
                            : board_.RobotHeading() ? *board_.RobotHeading()
                                                    : Heading::North();
        prediction_ = Prediction{cell, way};
    }
    revision_ = board_.Revision();
    changes_ = editor_.Changes();
    Announce(window_, SaidText(*prediction_));
}

void PredictionActions::Forget() {
    prediction_.reset();
    judged_.reset();
    forRun_ = false;
}

void PredictionActions::FollowLesson() {
    const bool asks = lessons_.Courses().LessonAsksPrediction();
    if (asks == askedByLesson_)
        return;
    askedByLesson_ = asks;
    item_.setEnabled(!asks);
    item_.setChecked(asks || chosen_);
    if (asks)
        Announce(window_, AskedText());
}

void PredictionActions::Refresh() {
    FollowLesson();
    if (On())
        Follow(run_.State());
    ShowOutlines();
    ShowInPanel();
}

void PredictionActions::ShowInPanel() {
    QStringList lines;
    if (On() && judged_)
        lines << QString::fromStdString(PredictionText(*judged_));
    const std::optional<LessonPredictions> counted = lessons_.Courses().Predictions();
    const int said = counted ? counted->Right + counted->Wrong : 0;
    if (said > 0) {
        lines << Window::Tr("Right in this lesson: %1 of %n predictions.",
                            "Right in this lesson: %1 of %n prediction.", said)
                     .arg(counted->Right);
    } else if (askedByLesson_) {
        lines << AskedText();
    }
    const QString text = lines.join(QLatin1Char('\n'));
    if (text != shown_) {
        shown_ = text;
        lessons_.Panel().ShowPrediction(text);
    }
}

void PredictionActions::Follow(RunState state) {
    if (editor_.Changes() != changes_) {
        // Another board, or this one edited: the prediction was for the one before, and a run
        // going on goes on unjudged.
        Forget();
        changes_ = editor_.Changes();
        revision_ = board_.Revision();
    } else if (forRun_) {
        if (const std::optional<RunOutcome> did = RunOutcomeOf(run_.Session(), board_)) {
            Judge(*did);
        } else if (!UnderWay(state)) {
            // "Reset", or an end with no robot to judge by: the prediction waits for the next run.
            forRun_ = false;
            revision_ = board_.Revision();
        }
    } else if (prediction_ && UnderWay(state)) {
        forRun_ = true;  // a run begun by "Step"
    } else if (board_.Revision() != revision_) {
        // A board of another shape or with other walls: the prediction was for the one before.
        Forget();
        revision_ = board_.Revision();
    }
}

void PredictionActions::Judge(const RunOutcome& did) {
    const JudgedPrediction judged{*prediction_, did};
    forRun_ = false;
    prediction_.reset();
    judged_ = judged;
    revision_ = board_.Revision();
    // Keeping it may fail on the disk: that is said, and the verdict shows all the same.
    handle_([this, &judged] { lessons_.Courses().PredictionJudged(judged.Said, judged.Did); });
    const QString verdict = QString::fromStdString(PredictionText(judged));
    if (lessons_.Panel().IsOpen()) {
        ShowInPanel();
        Announce(window_, verdict);
    } else {
        dialogs_.ShowMessage(&window_, verdict);
    }
}

void PredictionActions::ShowOutlines() {
    std::vector<RobotOutline> outlines;
    if (On() && judged_) {
        // A run that never stops has no cell to show; the prediction stays beside the robot.
        if (judged_->Did.Stopped())
            outlines.push_back({judged_->Did.At, judged_->Did.Facing, false});
        outlines.push_back({judged_->Said.At, judged_->Said.Facing, true});
    }
    if (On() && prediction_)
        outlines.push_back({prediction_->At, prediction_->Facing, true});
    view_.SetOutlines(std::move(outlines));
}

}  // namespace robotsim
