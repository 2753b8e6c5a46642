#pragma once

#include <string>

namespace robotsim {

// The manual page robotsim-run(1) in roff, made from the same option table and texts as
// --help, so that the two cannot drift apart.
std::string RunnerManualPage(const std::string& version, const std::string& date);

// A bash completion for robotsim-run, from the same table: the options, the formats after
// --format, board files after --board, other files after the options that name one, and
// program files otherwise.
std::string RunnerBashCompletion();

}  // namespace robotsim
