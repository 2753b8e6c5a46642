#include <utility>

#include "report/report_columns.h"
#include "report/report_writer.h"
#include "report/text_escape.h"

namespace robotsim {
namespace {

// Free text may hold commas or quotes and goes through CsvField; numbers and flags cannot, so
// FieldText is enough for them.
std::string CsvCell(const Field& field) {
    return field.What == Field::Kind::Text ? CsvField(field.Text) : FieldText(field);
}

template <typename Row>
void Header(std::ostream& out, std::span<const Column<Row>> columns) {
    // std::exchange hands out the empty string once and a comma from then on, so three columns
    // give two commas and no trailing one.
    const char* comma = "";
    for (const Column<Row>& column : columns)
        out << std::exchange(comma, ",") << column.Key;
    out << '\n';
}

template <typename Row>
void Line(std::ostream& out, std::span<const Column<Row>> columns, const Row& row) {
    const char* comma = "";
    for (const Column<Row>& column : columns)
        out << std::exchange(comma, ",") << CsvCell(column.Value(row));
    out << '\n';
}

// One table on each stream, each with one header: the boards (or, with a trace, the steps)
// on the main stream, the summary on its own.
class CsvWriter final : public ReportWriter {
  public:
    CsvWriter(const ReportStreams& streams, bool trace) : s_(streams), trace_(trace) {}

    void BeginBoard(std::uint32_t seed) override { seed_ = seed; }

    void Trace(const TraceLine& t) override {
        if (!traceHeader_) {
            Header(s_.Out, TraceColumns());
            traceHeader_ = true;
        }
        Line(s_.Out, TraceColumns(), TraceRow{seed_, t});
    }

    void Board(const BoardResult& r) override {
        std::ostream& out = trace_ ? s_.Side : s_.Out;
        if (!boardHeader_) {
            Header(out, BoardColumns());
            boardHeader_ = true;
        }
        Line(out, BoardColumns(), r);
    }

    void Summary(const BatchSummary& s) override {
        std::ostream& out = s_.Summary;
        // An empty line separates the two tables only when the boards have already gone to this
        // same stream, which needs a trace; otherwise they went to Out.
        if (&out == &s_.Side && boardHeader_ && trace_)
            out << '\n';
        Header(out, SummaryColumns());
        Line(out, SummaryColumns(), s);
    }

    void League(const std::vector<LeagueRow>& rows) override {
        Header(s_.Out, LeagueColumns());
        // The rank is the row's place in the given list, from 1; equal results still get different
        // ranks.
        int rank = 0;
        for (const LeagueRow& row : rows)
            Line(s_.Out, LeagueColumns(), RankedRow{++rank, row});
    }

    void Grade(const ProgramGrade& grade) override {
        Header(s_.Summary, GradeColumns());
        Line(s_.Summary, GradeColumns(), grade);
    }

    void Class(const std::vector<ProgramGrade>& grades) override {
        Header(s_.Out, ClassColumns());
        for (const ProgramGrade& grade : grades)
            Line(s_.Out, ClassColumns(), grade);
    }

    void BeginCourseTable(std::span<const CourseRow>) override { Header(s_.Out, CourseColumns()); }
    void CourseTableRows(std::span<const CourseRow> rows) override {
        for (const CourseRow& row : rows)
            Line(s_.Out, CourseColumns(), row);
    }
    void EndCourseTable() override {}

    void Finish() override {}

  private:
    ReportStreams s_;
    bool trace_;
    bool traceHeader_ = false;
    bool boardHeader_ = false;
    std::uint32_t seed_ = 0;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeCsvWriter(const ReportStreams& streams, bool trace) {
    return std::make_unique<CsvWriter>(streams, trace);
}

}  // namespace robotsim
