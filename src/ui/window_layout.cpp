/*
 * Works out where the window's controls stand, from a fixed table of rectangles and the widths the
 * captions need. Constructing a layout settles all that depends on the captions: it copies the
 * table, grows and shifts each row, and keeps how much wider the window and its right-hand column
 * became. The const methods then combine those results with a client or picture size, so they can
 * be asked again at each resize. The grown rectangles follow the table's order, by which a control
 * finds its own.
 */
#include "ui/window_layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace robotsim {

QFont WindowFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    // Helps Qt to a sans-serif when the system has none of the families above.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
namespace {

// What the window adds around the picture: the program text and the controls.
constexpr int kWidthBesidePicture = 170;
constexpr int kHeightBesidePicture = 85;

constexpr std::array kPlacements{
    ControlPlacement{"Label1", Anchor::BottomLeft, QRect(0, 272, 61, 24)},
    ControlPlacement{"Label2", Anchor::BottomLeft, QRect(0, 248, 42, 24)},
    ControlPlacement{"Label3", Anchor::BottomLeft, QRect(96, 248, 52, 24)},
    ControlPlacement{"Label4", Anchor::BottomLeft, QRect(200, 248, 111, 24)},
    ControlPlacement{"btnStart", Anchor::TopRight, QRect(434, 272, 75, 25)},
    ControlPlacement{"memProg", Anchor::TopRight, QRect(355, 0, 154, 201)},
    ControlPlacement{"btnReset", Anchor::TopRight, QRect(355, 272, 75, 25)},
    ControlPlacement{"btnIncSpeed", Anchor::BottomLeft, QRect(64, 272, 25, 25)},
    ControlPlacement{"btnDecSpeed", Anchor::BottomLeft, QRect(96, 272, 25, 25)},
    ControlPlacement{"btnProg1", Anchor::TopRight, QRect(356, 240, 45, 25)},
    ControlPlacement{"btnProg2", Anchor::TopRight, QRect(409, 240, 45, 25)},
    ControlPlacement{"btnProg3", Anchor::TopRight, QRect(461, 240, 45, 25)},
    ControlPlacement{"btnLoad", Anchor::TopRight, QRect(356, 208, 153, 25)},
    ControlPlacement{"spinCols", Anchor::BottomLeft, QRect(48, 248, 41, 22)},
    ControlPlacement{"spinRows", Anchor::BottomLeft, QRect(152, 248, 41, 22)},
    ControlPlacement{"spinBorders", Anchor::BottomLeft, QRect(312, 248, 41, 22)},
    ControlPlacement{"btnGenerate", Anchor::BottomLeft, QRect(277, 272, 75, 25)},
};

}  // namespace

std::span<const ControlPlacement> ControlPlacements() {
    return kPlacements;
}

namespace {

// The widest gap between two controls of a row that stays as it is when the first grows;
// a wider one gives up its room before the controls after it move.
constexpr int kKeptGap = 8;

// The index comes from the entry's address, so placement must refer into the table itself; a copy
// of an entry would give a meaningless index.
std::size_t IndexOf(const ControlPlacement& placement) {
    return static_cast<std::size_t>(&placement - ControlPlacements().data());
}

}  // namespace

WindowLayout::WindowLayout() {
    for (const ControlPlacement& placement : ControlPlacements())
        grown_.push_back(placement.LaidOut);
}

WindowLayout::WindowLayout(const std::function<int(const char*)>& neededWidth, bool rightToLeft)
    : WindowLayout() {
    rightToLeft_ = rightToLeft;
    // The rows: the controls of one anchoring at one height, from the left.
    std::map<std::pair<Anchor, int>, std::vector<std::size_t>> rows;
    for (const ControlPlacement& placement : ControlPlacements())
        rows[{placement.Anchoring, placement.LaidOut.top()}].push_back(IndexOf(placement));
    int leftEnd = 0;
    int columnEnd = 0;
    int grownColumnEnd = 0;
    for (auto& [row, members] : rows) {
        // The table does not list a row from left to right: btnStart at 434 comes before btnReset
        // at 355.
        std::sort(members.begin(), members.end(), [this](std::size_t a, std::size_t b) {
            return grown_[a].left() < grown_[b].left();
        });
        int laidOutRight = 0;
        int grownRight = 0;
        for (const std::size_t i : members) {
            const QRect laidOut = grown_[i];
            QRect& grown = grown_[i];
            if (laidOutRight > 0) {
                const int gap = laidOut.left() - laidOutRight;
                // If Label1 needs 80 pixels instead of 61, btnIncSpeed keeps its gap of 3 and
                // moves from 64 to 83, and btnDecSpeed keeps its gap of 7 and moves from 96 to
                // 115. It then ends at 140, and as the wide gap after it may shrink to 8,
                // btnGenerate stays at 277.
                grown.moveLeft(std::max(laidOut.left(), grownRight + std::min(gap, kKeptGap)));
            }
            // A control never becomes narrower than laid out, so a needed width of 0 changes
            // nothing.
            grown.setWidth(
                std::max(laidOut.width(), neededWidth(ControlPlacements()[i].ObjectName)));
            laidOutRight = laidOut.left() + laidOut.width();
            grownRight = grown.left() + grown.width();
        }
        if (row.first == Anchor::TopRight) {
            columnEnd = std::max(columnEnd, laidOutRight);
            grownColumnEnd = std::max(grownColumnEnd, grownRight);
        } else {
            leftEnd = std::max(leftEnd, grownRight);
        }
    }
    extraColumnWidth_ = std::max(0, grownColumnEnd - columnEnd);
    int laidOutLeftEnd = 0;
    for (const ControlPlacement& placement : ControlPlacements()) {
        // QRect::right() is the last pixel inside, one less than left plus width.
        if (placement.Anchoring != Anchor::TopRight)
            laidOutLeftEnd = std::max(laidOutLeftEnd, placement.LaidOut.right() + 1);
    }
    // The two growths add up because the column stands beside the bottom rows: rows ending at 373
    // instead of 353 and a column 15 wider make the window 35 wider.
    extraWidth_ = std::max(0, leftEnd - laidOutLeftEnd) + extraColumnWidth_;
    // The column keeps its right margin in the wider area; its left edge moves out by what
    // its widest row needs, and a control alone on its row spans the wider column.
    for (const auto& [row, members] : rows) {
        if (row.first != Anchor::TopRight)
            continue;
        for (const std::size_t i : members) {
            // This waits for a second pass because the shift depends on the widest of all the
            // rows. It is only the bottom rows' growth, as the column's own growth already extends
            // to the right.
            grown_[i].translate(extraWidth_ - extraColumnWidth_, 0);
            if (members.size() == 1)
                grown_[i].setWidth(ControlPlacements()[i].LaidOut.width() + extraColumnWidth_);
        }
    }
}

QRect WindowLayout::Place(const ControlPlacement& placement, QSize client) const {
    QRect rect = grown_[IndexOf(placement)];
    const int laidOutWidth = kLaidOutClientWidth + extraWidth_;
    if (placement.Anchoring == Anchor::TopRight)
        rect.translate(client.width() - laidOutWidth, 0);
    // Keeps the distance to the bottom edge: a top of 272 becomes 372 in a client area 400 high.
    if (placement.Anchoring == Anchor::BottomLeft)
        rect.moveTop(client.height() - (kLaidOutClientHeight - rect.top()));
    // Mirroring comes last, since the anchors above work in left-to-right coordinates.
    if (rightToLeft_)
        rect.moveLeft(client.width() - rect.left() - rect.width());
    return rect;
}

QRect WindowLayout::PlacePicture(QSize picture, QSize client) const {
    return QRect(QPoint(rightToLeft_ ? client.width() - picture.width() : 0, 0), picture);
}

QSize WindowLayout::MinOuterSize() const {
    return QSize(std::max(kLaidOutClientWidth, kMinOuterWidth) + extraWidth_,
                 std::max(kLaidOutClientHeight, kMinOuterHeight));
}

// The bottom rows' growth counts only in the minimum, while the column's also adds to the
// picture's width. With no growth, a picture of 376 x 226 asks for 546 x 311.
QSize WindowLayout::OuterSizeForPicture(QSize picture, QSize currentOuter) const {
    return QSize(std::max(kMinOuterWidth + extraWidth_,
                          picture.width() + kWidthBesidePicture + extraColumnWidth_),
                 std::max(currentOuter.height(), picture.height() + kHeightBesidePicture));
}

}  // namespace robotsim
