#include "report/class_report_job.h"

#include <utility>

#include "batch/class_report.h"
#include "report/class_report_html.h"

namespace robotsim {

ClassReportJob::ClassReportJob(std::shared_ptr<const Challenge> challenge,
                               std::vector<std::string> files, int threads,
                               ClassGradingSettings settings)
    : GradingJob(0, settings.Interrupt),
      challenge_(std::move(challenge)),
      files_(std::move(files)),
      threads_(threads),
      settings_(std::move(settings)),
      runs_(ChallengeRuns(*challenge_)) {
    SetBoards(static_cast<std::int64_t>(runs_.size()) * static_cast<std::int64_t>(files_.size()));
}

void ClassReportJob::Work(BatchStop& stop) {
    programs_ = LoadClassPrograms(files_, [this](const std::string& file, const RobotSimError& e) {
        return !settings_.OnLoadError || settings_.OnLoadError(file, e);
    });
    const auto runCount = static_cast<std::int64_t>(runs_.size());
    // A program that could not be loaded has no boards to wait for.
    const std::int64_t skipped =
        runCount * static_cast<std::int64_t>(files_.size() - programs_.Loaded.size());
    BoardsDoneNow(skipped);
    std::optional<ClassReportBuilder> report;
    if (settings_.Report)
        report.emplace(*challenge_, runs_, programs_.Loaded);
    const ClassGrading grading = GradePrograms(
        *challenge_, runs_, programs_.Stores(), programs_.Names(), threads_, stop,
        [&](const GradedBoard& board) {
            if (report)
                report->Add(board);
            const bool goOn = !settings_.OnBoard || settings_.OnBoard(board);
            BoardsDoneNow(skipped + static_cast<std::int64_t>(board.Program) * runCount +
                          board.Index + 1);
            return goOn;
        },
        settings_.Report);
    const bool cancelled = grading.Cancelled() || stop.Requested();
    table_ = programs_.Table(grading, cancelled);
    if (!cancelled)
        programs_.NameMistakes(table_, *challenge_, runs_, threads_);
    if (report && !cancelled)
        page_ = ClassReportHtml(report->Finish(table_, programs_.ProgramOfRow(), threads_));
}

}  // namespace robotsim
