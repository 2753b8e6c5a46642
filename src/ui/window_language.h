#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace robotsim {

// Puts the whole program in one language for the session: the core's texts, the window's
// (built into the program from translations/*.ts), Qt's own (its dialogs' buttons, where the
// system has Qt's translations) and the direction of the layout. Qt then sends every widget a
// LanguageChange event, by which each one sets its texts again. A code that is not built in
// chooses English, the source of every text.
void UseWindowLanguage(std::string_view code);

// Calls translate each time the widget is told of a change of language, for as long as the
// widget lives.
void OnLanguageChange(QWidget& widget, std::function<void()> translate);

// The first of the system's languages for its interface (QLocale's) that the program speaks;
// English when it speaks none of them.
std::string_view SystemWindowLanguage();

}  // namespace robotsim
