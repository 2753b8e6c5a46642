#pragma once

class QAction;
class QMenu;

namespace robotsim {

// The context menu's "Language" submenu: every language the program speaks, by its own name,
// the one in use checked. Choosing one puts the program in it for the session; nothing is
// stored, as the window keeps no settings. It goes into the menu above the item given, in a
// group of its own, and follows each change of language by itself.
void AddLanguageMenu(QMenu& menu, QAction* before);

}  // namespace robotsim
