#pragma once

#include <string>
#include <vector>

#include "program/run_session.h"

namespace robotsim {

// One row of the run details as every front end shows it: its caption ("Run clock") and its
// value in words ("1 min 2.345 s", "-" for none).
struct DetailRow {
    std::string Caption;
    std::string Text;
};

// A run's state in words, as its row of the details says it ("paused").
std::string RunStateText(RunState state);

// The rows in their order: state, steps, next, step interval, run clock, cells cleaned,
// reachable, shut off, cells on board, last test.
std::vector<DetailRow> RunDetailRows(const RunDetails& run);

}  // namespace robotsim
