#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "runner/runner_messages.h"
#include "runner/runner_options.h"
#include "runtime/errors.h"
#include "runtime/file_position.h"

namespace robotsim {

// Reads an input file (a challenge, a course) with its reader; where it cannot be read, tells
// why on err, at the line and column the reader's Error gives, and gives nothing.
template <typename Error, typename Load>
auto LoadInput(const std::string& file, Load load, std::ostream& err)
    -> std::optional<decltype(load(file))> {
    try {
        return load(file);
    } catch (const Error& error) {
        err << FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason())
            << '\n';
    } catch (const RobotSimError& error) {
        err << RunnerFileMessage(file, error.what()) << '\n';
    }
    return std::nullopt;
}

// The threads a grading runs on: --jobs, or one for each core.
int GradingThreads(const RunnerOptions& options);

// Writes a report's page to its file whole or not at all; false, with why told on err, when it
// cannot be written.
bool WriteReportPage(const std::string& file, const std::string& page, std::ostream& err);

}  // namespace robotsim
