#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

namespace robotsim {

// The window's layout in pixels, as laid out for a client area of 514 x 300, and the rules by
// which the window follows the board's size.
inline constexpr int kLaidOutClientWidth = 514;
inline constexpr int kLaidOutClientHeight = 300;
// A common sans-serif with the narrow metrics the layout was made for, given in pixels because
// the whole layout is laid out in pixels.
QFont WindowFont(int pixelSize);

// The smallest outer size the window takes, frame and title bar included.
inline constexpr int kMinOuterWidth = 522;
inline constexpr int kMinOuterHeight = 330;

// Which edges of the client area a control keeps its distance to when the area changes.
enum class Anchor { TopLeft, TopRight, BottomLeft };

struct ControlPlacement {
    const char* ObjectName;
    Anchor Anchoring;
    QRect LaidOut;  // in the laid-out client area
};

// Every placed control but the picture, which stays at the top-left corner.
std::span<const ControlPlacement> ControlPlacements();

// The layout for the captions of one language. A control whose caption needs more room than
// laid out grows to fit it, and the controls after it on its row move along (a wide gap takes
// up what it can); the column of the program text and its buttons widens to its widest row,
// its controls alone on a row widening with it, and the window grows by what the rows need.
// Captions that fit leave every place as laid out, pixel for pixel, as English does. A
// language written right to left mirrors the whole layout, the picture included.
class WindowLayout {
  public:
    // The layout as laid out.
    WindowLayout();
    // neededWidth: the width a control (by its object name) needs for its caption; 0 when
    // it has none.
    WindowLayout(const std::function<int(const char*)>& neededWidth, bool rightToLeft);

    // Where a control stands in a client area of the given size.
    QRect Place(const ControlPlacement& placement, QSize client) const;
    // Where the board picture stands: at the top, on the side the layout begins.
    QRect PlacePicture(QSize picture, QSize client) const;
    // The smallest outer size the window takes, frame and title bar included.
    QSize MinOuterSize() const;
    // The outer size for a board picture of the given size: the picture's width plus what
    // stands beside it, at least the minimum; the height grows for a taller board and is
    // never lowered.
    QSize OuterSizeForPicture(QSize picture, QSize currentOuter) const;

  private:
    // Each control in a laid-out client area widened by extraWidth_, in ControlPlacements()'s
    // order.
    std::vector<QRect> grown_;
    int extraWidth_ = 0;
    int extraColumnWidth_ = 0;
    bool rightToLeft_ = false;
};

}  // namespace robotsim
