/*
 * Gathers the findings of all readable files before writing, so the output is a single report in
 * command-line order, and two flags gathered on the way choose the exit code.
 */
#include "runner/check_command.h"

#include <cerrno>
#include <vector>

#include "program/program_check.h"
#include "report/finding_report.h"
#include "runner/runner_messages.h"
#include "runtime/errors.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"

namespace robotsim {

int CheckPrograms(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<FileFindings> files;
    bool unreadable = false;
    bool found = false;
    for (const std::string& file : options.ProgramFiles) {
        try {
            files.push_back(
                FileFindings{file, CheckProgram(LineList::FromText(ReadProgramText(file)))});
            found = found || !files.back().Findings.empty();
        } catch (const RobotSimError& error) {
            // A file that throws gets no entry in the report, only this message.
            err << RunnerFileMessage(file, error.what()) << '\n';
            unreadable = true;
        }
    }
    // Clears what reading may have left in errno, so that an old error is not told as the reason
    // for a failed write.
    errno = 0;
    WriteFindings(out, options.Format, files);
    out.flush();
    if (!out) {
        err << OutputFailureMessage(WriteFailureReason()) << '\n';
        return kExitFailed;
    }
    // An unreadable file outranks findings, since the check was then incomplete.
    return unreadable ? kExitFailed : found ? kExitFindings : kExitDone;
}

}  // namespace robotsim
