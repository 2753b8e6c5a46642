// "Predict, then run" in the window as a person uses it: the prediction put and turned by
// clicks and by keys on the board, drawn as an outline on the screen only, "Start" refused
// without one, and after the run what happened shown beside it.
#include <QImage>

#include "ui/board_view.h"
#include "ui/window_test.h"

namespace {

// Four cells by two, the robot in the top-left cell facing east, no walls inside.
const QByteArray kRoom =
    "robotsim board 1\nsize 4 2\nrobot 0 0 east\n"
    "+---+---+---+---+\n|               |\n+   +   +   +   +\n|               |\n"
    "+---+---+---+---+\n";
constexpr int kCell = 25;
// The prediction's dashed outline and the solid one of where the run ended, as the screen
// shows them.
const QColor kPredicted(150, 30, 190);
const QColor kEnded(20, 20, 20);

QPoint Centre(int col, int row) {
    return {col * kCell + kCell / 2, row * kCell + kCell / 2};
}

// How many pixels of a colour the board shows inside a cell.
int PixelsIn(const QImage& picture, int col, int row, const QColor& colour) {
    int count = 0;
    for (int y = row * kCell; y < (row + 1) * kCell; ++y) {
        for (int x = col * kCell; x < (col + 1) * kCell; ++x)
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

class PredictionTest : public robotsim::testing::WindowTest {
    Q_OBJECT

  private slots:
    void init() {
        OpenInEmptyFolder();
        WriteFile("room.board", kRoom);
        window->OpenBoardFile("room.board");
        QCOMPARE(dialogs->errors, QStringList());
    }
    void cleanup() { CloseAndLeaveFolder(); }

    // Clicks put the prediction on a cell and turn it there, keys do the same on the cell
    // cursor; neither edits the board while the mode is on, and with it off again the board's
    // pixels are exactly those of before and clicks edit again.
    void clicksAndKeysPredictAndOnlyTheScreenShowsIt() {
        const QImage before = Shown();
        const robotsim::BoardDescription board = window->board().Describe();
        QTest::keyClick(window.get(), Qt::Key_F4);
        QVERIFY(Item("mitPredict")->isChecked());
        QCOMPARE(Shown(), before);

        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 1));
        QCOMPARE(Said(), "Your prediction: the robot ends in column 2, row 1, facing east.");
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 1));
        QCOMPARE(Said(), "Your prediction: the robot ends in column 2, row 1, facing south.");
        QVERIFY(window->board().Describe() == board);
        const QImage predicted = Shown();
        QVERIFY(PixelsIn(predicted, 2, 1, kPredicted) > 20);
        for (const auto& [col, row] : {std::pair{0, 0}, {1, 1}, {3, 1}, {2, 0}})
            QCOMPARE(PixelsIn(predicted, col, row, kPredicted), 0);

        // By keys: the cursor moved by an arrow, Space puts it there, Shift and an arrow turn it.
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Space);
        QCOMPARE(Said(), "Your prediction: the robot ends in column 1, row 0, facing south.");
        QTest::keyClick(View(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(Said(), "Your prediction: the robot ends in column 1, row 0, facing north.");
        QTest::keyClick(View(), Qt::Key_Return);
        QCOMPARE(Said(), "Your prediction: the robot ends in column 1, row 0, facing east.");
        QVERIFY(window->board().Describe() == board);
        QVERIFY(PixelsIn(Shown(), 1, 0, kPredicted) > 20);
        QCOMPARE(PixelsIn(Shown(), 2, 1, kPredicted), 0);

        Item("mitPredict")->trigger();
        View()->clearFocus();
        QCOMPARE(Shown(), before);
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 1));
        QCOMPARE(*window->board().RobotCell(), (robotsim::Cell{2, 1}));
    }

    // "Start" without a prediction says what to do and runs nothing; with one, the run ends
    // shown beside it, and the next run asks for a prediction of its own.
    void aRunTakesAPredictionAndEndsBesideIt() {
        Memo()->setPlainText("00CanGo(00,-1)\n");
        Item("mitPredict")->trigger();
        Click(Button("btnStart"));
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages[0].startsWith("Predict first: click the cell where you think"));
        QCOMPARE(window->run().State(), robotsim::RunState::Idle);

        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 0));
        Click(Button("btnStart"));
        // The prediction stays the run's while it goes.
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(1, 1));
        QVERIFY(Said().startsWith("The run is under way"));
        TickUntilStopped();
        QCOMPARE(window->run().State(), robotsim::RunState::Halted);
        const QImage ended = Shown();
        QVERIFY(PixelsIn(ended, 2, 0, kPredicted) > 20);
        QVERIFY(PixelsIn(ended, 3, 0, kEnded) > 20);
        QCOMPARE(PixelsIn(ended, 1, 1, kPredicted), 0);

        Click(Button("btnStart"));
        QCOMPARE(dialogs->messages.size(), 2);
        QCOMPARE(window->run().State(), robotsim::RunState::Halted);
        // A new board takes what was shown away.
        Click(Button("btnGenerate"));
        QCOMPARE(View()->Outlines().size(), std::size_t{0});
    }

  private:
    QImage Shown() const { return View()->grab().toImage(); }
    QString Said() const { return robotsim::testing::LastSaid(window.get()); }
};

QTEST_MAIN(PredictionTest)
#include "prediction_test.moc"
