#pragma once

class QMenu;
class QWidget;

namespace robotsim {

// The context menu's "Language" submenu: every language the program speaks, by its own name,
// the one in use checked. Choosing one puts the program in it for the session; nothing is
// stored, as the window keeps no settings.
QMenu* CreateLanguageMenu(QWidget& window);
// Gives the submenu its caption and the check on the language in use, after a change.
void TranslateLanguageMenu(QMenu& menu);

}  // namespace robotsim
