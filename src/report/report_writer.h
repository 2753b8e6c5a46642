#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

#include "batch/batch_summary.h"
#include "batch/board_run.h"
#include "batch/challenge_grading.h"
#include "batch/league.h"
#include "report/output_format.h"
#include "report/report_columns.h"

namespace robotsim {

// Writes what the runner finds as it finds it, in one format: nothing is kept but what the
// format's structure needs, so a report of any length takes the same memory.
class ReportWriter {
  public:
    virtual ~ReportWriter() = default;
    // Before the first step of a board whose steps are traced.
    virtual void BeginBoard(std::uint32_t seed) = 0;
    virtual void Trace(const TraceLine& line) = 0;
    // A board's result; with a trace, right after its steps.
    virtual void Board(const BoardResult& result) = 0;
    // The summary of a batch of boards, or the ranking of a league.
    virtual void Summary(const BatchSummary& summary) = 0;
    virtual void League(const std::vector<LeagueRow>& rows) = 0;
    // One program's grade on a challenge, after its boards, where a summary goes; or a
    // class's grades, one program a row, as the one table.
    virtual void Grade(const ProgramGrade& grade) = 0;
    virtual void Class(const std::vector<ProgramGrade>& grades) = 0;
    // A course's hand-ins graded, a row for each learner's lesson, as the one table: begun with
    // rows whose values its columns fit (the text table's widths), then its rows a group of
    // learners at a time, as they are graded, then ended.
    virtual void BeginCourseTable(std::span<const CourseRow> fit) = 0;
    virtual void CourseTableRows(std::span<const CourseRow> rows) = 0;
    virtual void EndCourseTable() = 0;
    // The whole table at once, its columns fitting all its rows.
    void CourseTable(const std::vector<CourseRow>& rows) {
        BeginCourseTable(rows);
        CourseTableRows(rows);
        EndCourseTable();
    }
    // Closes what the format keeps open (a JSON document).
    virtual void Finish() = 0;
};

// Where a report goes: the main table, what does not belong in it (a traced run's board rows
// in CSV), and the summary.
struct ReportStreams {
    std::ostream& Out;
    std::ostream& Side;
    std::ostream& Summary;
};

std::unique_ptr<ReportWriter> MakeTextWriter(const ReportStreams& streams, bool trace);
std::unique_ptr<ReportWriter> MakeCsvWriter(const ReportStreams& streams, bool trace);
std::unique_ptr<ReportWriter> MakeJsonWriter(const ReportStreams& streams, bool trace);
std::unique_ptr<ReportWriter> MakeJsonlWriter(const ReportStreams& streams, bool trace);

std::unique_ptr<ReportWriter> MakeReportWriter(OutputFormat format, const ReportStreams& streams,
                                               bool trace);

}  // namespace robotsim
