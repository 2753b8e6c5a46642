#pragma once

class QWidget;

namespace robotsim {

// Escape closes a window of the program's own beside the main one, as it closes a dialog.
void CloseOnEscape(QWidget& window);

}  // namespace robotsim
