#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <span>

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

// Where a control stands in a client area of the given size.
QRect PlaceControl(const ControlPlacement& placement, QSize client);

// The outer size for a board picture of the given size: the picture's width plus what stands
// beside it, at least the minimum; the height grows for a taller board and is never lowered.
QSize OuterSizeForPicture(QSize picture, QSize currentOuter);

}  // namespace robotsim
