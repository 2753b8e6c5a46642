#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

namespace robotsim {

// What the window's gradings into a report (a class's, a course's hand-ins') share.

// The save dialog's kinds of file for a report.
QStringList ReportFilters();

// The threads a grading away from the window runs on: all cores but one, which the window
// keeps for itself.
int GradingThreads();

// Writes a finished grading's page whole, through the window's handler, which shows why it
// could not. Nothing when it was written; else the words the grading ends with: cancelled
// (there is no page), or not written.
std::optional<QString> SaveReportPage(
    const std::function<void(const std::function<void()>&)>& handle,
    const std::optional<std::string>& page, const QString& file);

}  // namespace robotsim
