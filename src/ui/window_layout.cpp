#include "ui/window_layout.h"

#include <algorithm>
#include <array>

namespace robotsim {

QFont WindowFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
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

QRect PlaceControl(const ControlPlacement& placement, QSize client) {
    QRect rect = placement.LaidOut;
    if (placement.Anchoring == Anchor::TopRight)
        rect.moveLeft(client.width() - (kLaidOutClientWidth - rect.left()));
    if (placement.Anchoring == Anchor::BottomLeft)
        rect.moveTop(client.height() - (kLaidOutClientHeight - rect.top()));
    return rect;
}

QSize OuterSizeForPicture(QSize picture, QSize currentOuter) {
    return QSize(std::max(kMinOuterWidth, picture.width() + kWidthBesidePicture),
                 std::max(currentOuter.height(), picture.height() + kHeightBesidePicture));
}

}  // namespace robotsim
