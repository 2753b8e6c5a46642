/*
 * Builds the icon from pixel arrays compiled into the program, one pixmap for each picture.
 */
#include "ui/application_icon.h"

#include <QImage>
#include <QPixmap>

#include "icon_pixels.h"  // made from data/icons by the build

namespace robotsim {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const IconPixels& picture : kIcons) {
        // The image only borrows the pixels; each row takes four bytes a pixel.
        const QImage image(reinterpret_cast<const uchar*>(picture.Pixels), picture.Size,
                           picture.Size, static_cast<qsizetype>(picture.Size) * 4,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace robotsim
