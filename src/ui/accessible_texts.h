#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "program/run_state.h"
#include "world/board.h"

namespace robotsim {

// What a screen reader says of the window's parts, in a learner's words.

// Gives the window's controls, found by their object names, the names and descriptions a
// screen reader reads; the board's and the text box's descriptions then follow the run.
void DescribeWindowControls(QWidget& window);

// The program text box: what it is, and while a run is loaded, the line and slot that run next.
QString ProgramDescriptionText(std::optional<int> runningLine, std::optional<int> runningSlot);

// Says a text to a screen reader now, through the window's announcer.
void Announce(QWidget& window, const QString& text);
void Announce(QWidget& window, const std::string& text);

// Sets a widget's accessible description, but only when it changes, since each setting is an
// event a screen reader may read.
void SetDescription(QWidget& widget, const QString& text);

}  // namespace robotsim
