// The window's layout for a language's captions: as laid out when every caption fits, and
// otherwise grown where a caption needs room, its row and the text box's column moving along
// and the window widening; mirrored for a language written right to left.
#include <QMap>
#include <QTest>

#include "ui/window_layout.h"

namespace {

using robotsim::ControlPlacements;
using robotsim::WindowLayout;

const QSize kLaidOut(robotsim::kLaidOutClientWidth, robotsim::kLaidOutClientHeight);

QMap<QString, QRect> Places(const WindowLayout& layout, QSize client) {
    QMap<QString, QRect> places;
    for (const robotsim::ControlPlacement& placement : ControlPlacements())
        places[QString::fromLatin1(placement.ObjectName)] = layout.Place(placement, client);
    return places;
}

// A layout in which the named controls need the given widths and every other fits.
WindowLayout Needing(const QMap<QString, int>& needed, bool rightToLeft = false) {
    return WindowLayout([&needed](const char* name) { return needed.value(name, 0); }, rightToLeft);
}

class WindowLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsThatFitLeaveEveryPlaceAsLaidOut() {
        const QMap<QString, QRect> places = Places(Needing({{"Label2", 42}}), kLaidOut);
        for (const robotsim::ControlPlacement& placement : ControlPlacements())
            QCOMPARE(places[placement.ObjectName], placement.LaidOut);
        QCOMPARE(Needing({}).MinOuterSize(), WindowLayout().MinOuterSize());
    }

    // "Speed:" needing 98 px pushes "++" and "- -" along; the wide gap before "Generate Grid"
    // takes it up. "Cols:" needing 90 px pushes its whole row, and the window widens by it.
    void aLongCaptionPushesItsRowAndWidensTheWindow() {
        const WindowLayout layout = Needing({{"Label1", 98}, {"Label2", 90}});
        const QSize client = kLaidOut + QSize(48, 0);
        const QMap<QString, QRect> places = Places(layout, client);
        QCOMPARE(places["Label1"], QRect(0, 272, 98, 24));
        QCOMPARE(places["btnIncSpeed"].left(), 101);
        QCOMPARE(places["btnDecSpeed"].left(), 133);
        QCOMPARE(places["btnGenerate"].left(), 277);
        QCOMPARE(places["spinCols"].left(), 96);
        QCOMPARE(places["spinBorders"].right(), 352 + 48);
        QCOMPARE(layout.MinOuterSize(), WindowLayout().MinOuterSize() + QSize(48, 0));
        // The column keeps to the right edge, clear of the rows.
        QCOMPARE(places["memProg"], QRect(355 + 48, 0, 154, 201));
        QCOMPARE(layout.OuterSizeForPicture(QSize(100, 100), QSize()).width(),
                 robotsim::kMinOuterWidth + 48);
    }

    // A longer "Reset" pushes "Start" and widens the column: the text box and "Load From
    // File..." span it, and the window grows beside the picture by as much.
    void aLongCaptionInTheColumnWidensIt() {
        const WindowLayout layout = Needing({{"btnReset", 95}});
        const QMap<QString, QRect> places = Places(layout, kLaidOut + QSize(20, 0));
        QCOMPARE(places["btnReset"], QRect(355, 272, 95, 25));
        QCOMPARE(places["btnStart"], QRect(454, 272, 75, 25));
        QCOMPARE(places["memProg"], QRect(355, 0, 174, 201));
        QCOMPARE(places["btnLoad"], QRect(356, 208, 173, 25));
        QCOMPARE(places["btnProg1"], QRect(356, 240, 45, 25));
        QCOMPARE(layout.OuterSizeForPicture(QSize(600, 400), QSize()),
                 WindowLayout().OuterSizeForPicture(QSize(600, 400), QSize()) + QSize(20, 0));
    }

    void rightToLeftMirrorsEveryPlaceAndThePicture() {
        const QSize client(700, 420);
        const QMap<QString, QRect> ltr = Places(WindowLayout(), client);
        const QMap<QString, QRect> rtl = Places(Needing({}, true), client);
        for (auto place = ltr.cbegin(); place != ltr.cend(); ++place) {
            const QRect r = place.value();
            QCOMPARE(rtl[place.key()],
                     QRect(client.width() - 1 - r.right(), r.top(), r.width(), r.height()));
        }
        QCOMPARE(Needing({}, true).PlacePicture(QSize(376, 226), client),
                 QRect(700 - 376, 0, 376, 226));
        QCOMPARE(WindowLayout().PlacePicture(QSize(376, 226), client), QRect(0, 0, 376, 226));
    }
};

}  // namespace

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
