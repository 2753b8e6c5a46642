#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "program/run_state.h"
#include "world/board.h"

namespace robotsim {

// What a screen reader says of the window's parts, in a learner's words.

// Gives the window's controls, found by their object names, the names and descriptions a
// screen reader reads; the board's and the text box's descriptions then follow the run.
void DescribeWindowControls(QWidget& window);

// The program text box: what it is, and while a run is loaded, the line and slot that run next.
QString ProgramDescriptionText(std::optional<int> runningLine, std::optional<int> runningSlot);

// Says a text now through the accessibility events of a widget: it becomes the widget's
// description, and an alert asks a screen reader to read it.
void Announce(QWidget& widget, const QString& text);

// Sets a widget's accessible description, but only when it changes, since each setting is an
// event a screen reader may read.
void SetDescription(QWidget& widget, const QString& text);

}  // namespace robotsim
