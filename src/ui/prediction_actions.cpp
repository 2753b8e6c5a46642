#include "ui/prediction_actions.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <vector>

#include "runtime/translation.h"
#include "ui/accessible_texts.h"
#include "ui/board_view.h"
#include "ui/dialogs.h"
#include "ui/run_presenter.h"
#include "ui/window_text.h"
#include "world/board_words.h"

namespace robotsim {
namespace {

bool Ended(RunState state) {
    return state == RunState::Halted || state == RunState::Crashed || state == RunState::Failed;
}

bool UnderWay(RunState state) {
    return state == RunState::Running || state == RunState::Paused;
}

std::optional<Heading> ArrowHeading(int key) {
    switch (key) {
        case Qt::Key_Up:
            return Heading::North();
        case Qt::Key_Right:
            return Heading::East();
        case Qt::Key_Down:
            return Heading::South();
        case Qt::Key_Left:
            return Heading::West();
        default:
            return std::nullopt;
    }
}

QString PredictionText(Cell cell, Heading facing) {
    const std::string place =
        Fill(Core::Tr("column %1, row %2"), {std::to_string(cell.Col), std::to_string(cell.Row)});
    const std::string way = Fill(Core::Tr("facing %1"), {HeadingWord(facing)});
    return Window::Tr("Your prediction: the robot ends in %1, %2.")
        .arg(QString::fromStdString(place), QString::fromStdString(way));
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
        const std::optional<Heading> arrow = ArrowHeading(key.key());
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
                                     BoardView& view, RunPresenter& run, QAction& item,
                                     std::function<void(const std::function<void()>&)> handle)
    : window_(window),
      dialogs_(dialogs),
      board_(board),
      view_(view),
      run_(run),
      item_(item),
      handle_(std::move(handle)),
      input_(std::make_unique<BoardInput>(*this)) {
    item_.setCheckable(true);
    view_.installEventFilter(input_.get());
    QObject::connect(&item_, &QAction::toggled, &view_, [this] {
        handle_([this] {
            prediction_.reset();
            judged_.reset();
            ended_.reset();
            forRun_ = false;
        });
    });
}

PredictionActions::~PredictionActions() {
    view_.removeEventFilter(input_.get());
}

bool PredictionActions::On() const {
    return item_.isChecked();
}

void PredictionActions::Start() {
    if (On() && !prediction_) {
        dialogs_.ShowMessage(
            &window_, Window::Tr("Predict first: click the cell where you think the robot will "
                                 "stop or crash, and click it again to turn it the way it will "
                                 "face (on the board by keys: Space, or Shift and an arrow). "
                                 "Then press Start."));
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
    ended_.reset();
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
    Announce(window_, PredictionText(prediction_->At, prediction_->Facing));
}

void PredictionActions::Refresh() {
    const RunState state = run_.State();
    if (forRun_ && Ended(state)) {
        Judge();
    } else if (forRun_ && state == RunState::Idle) {
        forRun_ = false;  // "Reset": the prediction waits for the next run
        revision_ = board_.Revision();
    } else if (!forRun_ && prediction_ && UnderWay(state)) {
        forRun_ = true;  // a run begun by "Step"
    } else if (!forRun_ && board_.Revision() != revision_) {
        // A board of another shape or with other walls: the prediction was for the one before.
        prediction_.reset();
        judged_.reset();
        ended_.reset();
    }
    ShowOutlines();
}

void PredictionActions::Judge() {
    forRun_ = false;
    judged_ = prediction_;
    prediction_.reset();
    if (const std::optional<CrashSite> crash = board_.Crash())
        ended_ = Prediction{crash->At, crash->Facing};
    else if (board_.RobotCell() && board_.RobotHeading())
        ended_ = Prediction{*board_.RobotCell(), *board_.RobotHeading()};
    else
        ended_.reset();
    revision_ = board_.Revision();
}

void PredictionActions::ShowOutlines() {
    std::vector<RobotOutline> outlines;
    if (On()) {
        if (ended_)
            outlines.push_back({ended_->At, ended_->Facing, false});
        for (const std::optional<Prediction>& each : {judged_, prediction_}) {
            if (each)
                outlines.push_back({each->At, each->Facing, true});
        }
    }
    view_.SetOutlines(std::move(outlines));
}

}  // namespace robotsim
