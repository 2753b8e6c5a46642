#include "batch/class_report.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "runtime/random_source.h"
#include "world/board.h"

namespace robotsim {

Canvas DrawBoard(const BoardDescription& board) {
    SplitMixRandom random(0);  // drawing a described board draws no random number
    Board drawn(random);
    drawn.SetBoard(board);
    return drawn.Picture();
}

std::vector<std::size_t> HardestRuns(const std::vector<std::int64_t>& failedBy) {
    std::vector<std::size_t> hard;
    for (std::size_t run = 0; run < failedBy.size(); ++run) {
        if (failedBy[run] > 0)
            hard.push_back(run);
    }
    std::stable_sort(hard.begin(), hard.end(),
                     [&](std::size_t a, std::size_t b) { return failedBy[a] > failedBy[b]; });
    hard.resize(std::min(hard.size(), ClassReportBuilder::kHardBoards));
    return hard;
}

ClassReportBuilder::ClassReportBuilder(const Challenge& challenge,
                                       const std::vector<ChallengeRun>& runs,
                                       std::vector<ClassProgram> programs, bool folded)
    : challenge_(challenge),
      runs_(runs),
      programs_(std::move(programs)),
      folded_(folded),
      gathered_(programs_.size()),
      failedBy_(runs.size(), 0) {}

void ClassReportBuilder::Add(const GradedBoard& board) {
    Gathered& g = gathered_[board.Program];
    const BoardResult& result = board.Result;
    // A folded report shows a program's failing boards alone.
    if (!folded_) {
        g.Steps.Add(result.Steps);
        g.Boards.push_back(
            ReportedBoard{board.Index, board.Run.Label, result.Outcome, result.Steps, board.Grade});
    }
    if (!board.Grade.Passed()) {
        ++failedBy_[static_cast<std::size_t>(board.Index)];
        const auto same = std::find_if(
            g.Failures.begin(), g.Failures.end(),
            [&](const FailureGroup& group) { return group.Reason == board.Grade.Reason; });
        if (same != g.Failures.end()) {
            ++same->Count;
        } else {
            g.Failures.push_back(FailureGroup{board.Grade.Reason, 1, board.Index, board.Run.Label,
                                              board.Grade.Why, ReportPicture{}});
            g.FailureEnds.push_back(folded_ ? std::nullopt : result.EndBoard);
        }
    }
    if (!result.Tally || folded_)
        return;
    const RunTally& tally = *result.Tally;
    for (std::size_t slot = 0; slot < tally.SlotRuns.size(); ++slot)
        g.SlotBoards[slot] += tally.SlotRuns[slot] > 0 ? 1 : 0;
    auto heat = std::find_if(g.Heat.begin(), g.Heat.end(), [&](const HeatMap& map) {
        return map.Cols == tally.Cols && map.Rows == tally.Rows;
    });
    if (heat == g.Heat.end()) {
        g.Heat.push_back(
            HeatMap{tally.Cols, tally.Rows, 0, std::vector<std::int64_t>(tally.Visits.size(), 0)});
        heat = std::prev(g.Heat.end());
    }
    ++heat->Boards;
    for (std::size_t cell = 0; cell < tally.Visits.size(); ++cell)
        heat->Visits[cell] += tally.Visits[cell];
}

ReportPicture ClassReportBuilder::FailurePicture(std::size_t program, const FailureGroup& group,
                                                 const std::optional<BoardDescription>& end) const {
    // A crash takes the robot off the board, so that run is drawn again as it ran: its
    // picture shows where the robot hit. Any other run's end board says all there is.
    if (group.Reason != FailReason::Crashed && end)
        return PictureOf(DrawBoard(*end));
    // Runs the program again on the same board with the same seed. This way is also taken when no
    // end board was kept.
    const ChallengeRun& run = runs_[static_cast<std::size_t>(group.FirstIndex)];
    BoardRunSettings settings = ChallengeRunSettings(challenge_, run);
    settings.Draw = true;
    // Just the picture is used, so the start and end boards need not be kept.
    settings.KeepStartBoard = false;
    settings.KeepEndBoard = false;
    const BoardResult result = RunOnBoard(programs_[program].Store, settings, run.Seed);
    return result.Picture ? PictureOf(*result.Picture) : ReportPicture{};
}

ProgramReport ClassReportBuilder::Report(std::size_t program, const ProgramGrade& grade) {
    Gathered& g = gathered_[program];
    const ClassProgram& source = programs_[program];
    ProgramReport report;
    report.Grade = grade;
    report.Steps = std::move(g.Steps);
    report.Heat = std::move(g.Heat);
    report.Boards = std::move(g.Boards);
    report.Failures = std::move(g.Failures);
    if (folded_)
        return report;
    for (std::size_t k = 0; k < report.Failures.size(); ++k)
        report.Failures[k].Picture = FailurePicture(program, report.Failures[k], g.FailureEnds[k]);

    std::vector<std::optional<std::int64_t>> lineBoards(source.Lines.size());
    for (std::int32_t slot = 0; slot < ProgramStore::kSlotCount; ++slot) {
        const int line = source.Store.SourceLine(slot);
        if (line >= 0 && static_cast<std::size_t>(line) < lineBoards.size())
            lineBoards[static_cast<std::size_t>(line)] =
                g.SlotBoards[static_cast<std::size_t>(slot)];
    }
    for (std::size_t line = 0; line < source.Lines.size(); ++line)
        report.Coverage.push_back(LineCoverage{source.Lines[line], lineBoards[line]});

    if (grade.FirstFailing) {
        const ChallengeRun& run = runs_[static_cast<std::size_t>(*grade.FirstFailing)];
        if (std::optional<ShrunkBoard> shrunk = ShrinkFailingBoard(
                source.Store, challenge_, ChallengeBoardAt(run), run.Seed, kShrinkTries)) {
            SmallestFailure smallest{run.Label, run.Seed, challenge_.StepLimit, std::move(*shrunk),
                                     ReportPicture{}};
            const ChallengeRun onShrunk{run.Label,
                                        run.Seed,
                                        &smallest.Shrunk.Board,
                                        smallest.Shrunk.Board.Cols,
                                        smallest.Shrunk.Board.Rows,
                                        0};
            BoardRunSettings settings = ChallengeRunSettings(challenge_, onShrunk);
            settings.Draw = true;
            const BoardResult result = RunOnBoard(source.Store, settings, run.Seed);
            if (result.Picture)
                smallest.Picture = PictureOf(*result.Picture);
            report.Smallest = std::move(smallest);
        }
    }
    return report;
}

ClassReport ClassReportBuilder::Finish(const std::vector<ProgramGrade>& rows,
                                       const std::vector<std::optional<std::size_t>>& programOfRow,
                                       int threads) {
    ClassReport report;
    report.Title = challenge_.Title;
    report.BoardCount = static_cast<std::int64_t>(runs_.size());
    report.ProgramCount = static_cast<std::int64_t>(rows.size());
    report.LoadedCount = static_cast<std::int64_t>(programs_.size());
    report.Programs.resize(rows.size());
    report.Folded = folded_;

    const std::vector<std::size_t> hard =
        hardBoards_ ? HardestRuns(failedBy_) : std::vector<std::size_t>{};
    report.Hard.resize(hard.size());

    // Each program's pictures and shrinking are its own, as is each hard board's picture, so
    // they share out the threads, each writing its own place of the report alone.
    const std::size_t tasks = rows.size() + hard.size();
    std::atomic<std::size_t> next{0};
    std::mutex failedMutex;
    std::exception_ptr failed;
    const auto work = [&] {
        for (std::size_t task = next++; task < tasks; task = next++) {
            try {
                if (task >= rows.size()) {
                    const std::size_t run = hard[task - rows.size()];
                    report.Hard[task - rows.size()] =
                        HardBoard{static_cast<std::int64_t>(run), runs_[run].Label, failedBy_[run],
                                  PictureOf(DrawBoard(ChallengeBoardAt(runs_[run])))};
                } else if (task < programOfRow.size() && programOfRow[task]) {
                    report.Programs[task] = Report(*programOfRow[task], rows[task]);
                } else {
                    report.Programs[task].Grade = rows[task];
                    report.Programs[task].Loaded = false;
                }
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failedMutex);
                failed = failed ? failed : std::current_exception();
            }
        }
    };
    {
        // Plain threads, joined here: the page's library has no std::jthread, and work()
        // keeps every exception to itself.
        std::vector<std::thread> workers;
        for (int t = 1; t < threads && static_cast<std::size_t>(t) < tasks; ++t)
            workers.emplace_back(work);
        work();
        for (std::thread& worker : workers)
            worker.join();
    }
    if (failed)
        std::rethrow_exception(failed);
    return report;
}

}  // namespace robotsim
