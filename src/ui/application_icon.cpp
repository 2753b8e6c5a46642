#include "ui/application_icon.h"

namespace robotsim {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/org.robotsim.robotsim-%1.png").arg(size));
    return icon;
}

}  // namespace robotsim
