#include "runner/runner_inputs.h"

#include "batch/ordered_pool.h"
#include "runtime/atomic_file.h"

namespace robotsim {

int GradingThreads(const RunnerOptions& options) {
    return options.Jobs ? *options.Jobs : DefaultThreadCount();
}

bool WriteReportPage(const std::string& file, const std::string& page, std::ostream& err) {
    try {
        WriteFileAtomically(file, page);
        return true;
    } catch (const RobotSimError& error) {
        err << RunnerMessage(error.what()) << '\n';
        return false;
    }
}

}  // namespace robotsim
