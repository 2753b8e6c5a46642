#pragma once

#include <QIcon>

namespace robotsim {

// The program's icon, the one the menu entry shows, in the sizes a window's frame takes.
QIcon ApplicationIcon();

}  // namespace robotsim
