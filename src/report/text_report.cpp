#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "report/display_width.h"
#include "report/report_columns.h"
#include "report/report_writer.h"
#include "report/text_escape.h"
#include "runtime/spool_file.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

template <typename Row>
std::string Cell(const Column<Row>& column, const Field& field) {
    switch (field.What) {
        case Field::Kind::Whole:
            return field.Whole ? std::to_string(*field.Whole) : "-";
        case Field::Kind::Decimal:
            return OneDecimal(field.Decimal, "-");
        case Field::Kind::Percent:
            return OneDecimal(field.Decimal, "-") + "%";
        case Field::Kind::Flag:
            if (!field.Whole)
                return "-";
            return *field.Whole != 0 ? "yes" : "no";
        case Field::Kind::Text:
            break;
    }
    if (field.Text.empty() && column.EmptyText)
        return column.EmptyText;
    return EscapeControls(field.Text);
}

// A cell padded to its width in a terminal's columns, on the left for a positive width, on the
// right for a negative one.
void Pad(std::ostream& out, int width, const std::string& text, std::size_t columns) {
    const auto room = static_cast<std::size_t>(std::abs(width));
    const std::string padding(room > columns ? room - columns : 0, ' ');
    if (width > 0)
        out << padding << text;
    else
        out << text << padding;
}

// A table of the text report: the columns that have a header, each padded to its width, or
// for one that fits its widest value, to the widest of the rows given. Given its rows, every
// column grows to its widest value, so that the rows stay in line; written a row at a time, a
// value wider than its column is kept a space apart from its neighbours.
template <typename Row>
class TextTable {
  public:
    explicit TextTable(std::span<const Column<Row>> columns, std::span<const Row> rows = {})
        : columns_(columns) {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const Column<Row>& column = columns_[i];
            int width = column.Width;
            // The last, free column (width 0) is never padded.
            if (column.Header && width != 0 && (column.FitsWidest || !rows.empty())) {
                std::size_t widest = static_cast<std::size_t>(std::abs(width));
                const std::size_t apart = NeedsOwnSpace(i) ? 1 : 0;
                for (const Row& row : rows)
                    widest =
                        std::max(widest, DisplayWidth(Cell(column, column.Value(row))) + apart);
                width = (width < 0 ? -1 : 1) * static_cast<int>(widest);
            }
            widths_.push_back(width);
        }
    }

    void Header(std::ostream& out) const {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const Column<Row>& column = columns_[i];
            if (!column.Header || *column.Header == '\0')
                continue;
            out << std::string(static_cast<std::size_t>(column.Gap), ' ');
            Pad(out, widths_[i], column.Header, DisplayWidth(column.Header));
        }
        out << '\n';
    }

    void Line(std::ostream& out, const Row& row) const {
        bool touching = false;  // whether the cell before ended without a space
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const Column<Row>& column = columns_[i];
            if (!column.Header)
                continue;
            const Field field = column.Value(row);
            if (column.OmitEmpty && field.What == Field::Kind::Text && field.Text.empty())
                continue;
            const std::string text = Cell(column, field);
            const std::size_t columns = DisplayWidth(text);
            const auto room = static_cast<std::size_t>(std::abs(widths_[i]));
            const bool padded = room > columns;
            if (touching && column.Gap == 0 && !(widths_[i] > 0 && padded))
                out << ' ';
            out << std::string(static_cast<std::size_t>(column.Gap), ' ');
            Pad(out, widths_[i], text, columns);
            touching = widths_[i] > 0 || !padded;
        }
        out << '\n';
    }

  private:
    // Whether column i's widest value needs a space of its own beside it: flush right with no
    // gap before it, or flush left with a column flush left and no gap after it.
    bool NeedsOwnSpace(std::size_t i) const {
        const Column<Row>& column = columns_[i];
        if (column.Width > 0)
            return column.Gap == 0 && i > 0;
        for (std::size_t next = i + 1; next < columns_.size(); ++next) {
            if (columns_[next].Header)
                return columns_[next].Gap == 0 && columns_[next].Width <= 0;
        }
        return false;
    }

    std::span<const Column<Row>> columns_;
    std::vector<int> widths_;
};

// Aligned tables for people, as a terminal shows them; program texts with their control
// characters escaped.
class TextWriter final : public ReportWriter {
  public:
    TextWriter(const ReportStreams& streams, bool trace) : s_(streams), trace_(trace) {}

    void BeginBoard(std::uint32_t seed) override {
        s_.Out << (boardsWritten_ > 0 ? "\n" : "") << "seed " << seed << '\n';
        traceHeader_ = false;
    }

    void Trace(const TraceLine& line) override {
        if (!traceHeader_) {
            traceTable_.Header(s_.Out);
            traceHeader_ = true;
        }
        traceTable_.Line(s_.Out, TraceRow{0, line});
    }

    void Board(const BoardResult& r) override {
        if (trace_ || boardsWritten_ == 0) {
            if (trace_)
                s_.Out << '\n';
            boardTable_.Header(s_.Out);
        }
        boardTable_.Line(s_.Out, r);
        ++boardsWritten_;
    }

    void Summary(const BatchSummary& s) override {
        std::ostream& out = s_.Summary;
        if (&out == &s_.Out)
            out << '\n';
        // In the reader's language, a part at a time; the figures stay as the CSV writes them.
        out << Fill(Core::Tr("%n boards: %1% cleaned (%2)", "%n board: %1% cleaned (%2)", s.Boards),
                    {OneDecimal(CleanedPercent(s), "-"), std::to_string(s.Cleaned)})
            << "; " << Fill(Core::Tr("median steps %1"), {OneDecimal(s.MedianSteps, "-")}) << "; "
            << Fill(Core::Tr("steps to clean: mean %1, median %2"),
                    {OneDecimal(s.MeanStepsToClean, "-"), OneDecimal(s.MedianStepsToClean, "-")})
            << "; "
            << Fill(Core::Tr("simulated ms to clean: mean %1, median %2"),
                    {OneDecimal(s.MeanMsToClean, "-"), OneDecimal(s.MedianMsToClean, "-")})
            << "; "
            << Fill(Core::Tr("crashes %1, errors %2"),
                    {std::to_string(s.Crashes), std::to_string(s.Errors)});
        if (s.Interrupted > 0)
            out << ", " << Fill(Core::Tr("interrupted %1"), {std::to_string(s.Interrupted)});
        out << '\n';
    }

    void League(const std::vector<LeagueRow>& rows) override {
        std::vector<RankedRow> ranked;
        for (const LeagueRow& row : rows)
            ranked.push_back(RankedRow{static_cast<int>(ranked.size()) + 1, row});
        const TextTable<RankedRow> table(LeagueColumns(), ranked);
        table.Header(s_.Out);
        for (const RankedRow& row : ranked)
            table.Line(s_.Out, row);
    }

    void Grade(const ProgramGrade& grade) override {
        std::ostream& out = s_.Summary;
        if (&out == &s_.Out)
            out << '\n';
        Table(out, GradeColumns(), std::vector<ProgramGrade>{grade});
    }

    void Class(const std::vector<ProgramGrade>& grades) override {
        Table(s_.Out, ClassColumns(), grades);
    }

    // Rows of later groups wider than the first group's are kept a space apart.
    void BeginCourseTable(std::span<const CourseRow> fit) override {
        courseTable_.emplace(CourseColumns(), fit);
        courseTable_->Header(s_.Out);
    }
    // Each failing program's likely mistake follows the table, set aside on disk meanwhile so
    // that a class of any size keeps to the same memory.
    void CourseTableRows(std::span<const CourseRow> rows) override {
        for (const CourseRow& row : rows)
            courseTable_->Line(s_.Out, row);
        for (const CourseRow& row : rows) {
            if (!row.Result || !row.Result->Grade || !row.Result->Grade->LikelyMistake)
                continue;
            const ProgramGrade& grade = *row.Result->Grade;
            SetAside(EscapeControls(row.Learner.Learner + ", " + row.Lesson->ChallengeName +
                                    ": likely mistake " + grade.LikelyMistake->Code + ": " +
                                    MistakeText(*grade.LikelyMistake, grade.FirstFailingLabel)) +
                     '\n');
        }
    }
    // Where nothing can be set aside, the line follows its group's rows at once.
    void SetAside(const std::string& line) {
        try {
            if (!mistakes_ && !unspooled_) {
                mistakes_ = std::make_unique<SpoolFile>(
                    (std::filesystem::temp_directory_path() / "robotsim-mistakes").string());
            }
            if (mistakes_) {
                mistakes_->Write(line);
                return;
            }
        } catch (const std::exception&) {
            unspooled_ = true;
        }
        s_.Out << line;
    }
    void EndCourseTable() override {
        courseTable_.reset();
        if (mistakes_)
            mistakes_->CopyTo([this](std::string_view piece) { s_.Out << piece; });
        mistakes_.reset();
        unspooled_ = false;
    }

    void Finish() override {}

  private:
    static void Table(std::ostream& out, std::span<const Column<ProgramGrade>> columns,
                      const std::vector<ProgramGrade>& grades) {
        const TextTable<ProgramGrade> table(columns, grades);
        table.Header(out);
        for (const ProgramGrade& grade : grades)
            table.Line(out, grade);
        for (const ProgramGrade& grade : grades) {
            if (!grade.LikelyMistake)
                continue;
            const std::string said = "likely mistake " + grade.LikelyMistake->Code + ": " +
                                     MistakeText(*grade.LikelyMistake, grade.FirstFailingLabel);
            out << EscapeControls(grades.size() == 1 ? said : grade.Program + ": " + said) << '\n';
        }
    }

    ReportStreams s_;
    bool trace_;
    bool traceHeader_ = false;
    std::int64_t boardsWritten_ = 0;
    TextTable<TraceRow> traceTable_{TraceColumns()};
    TextTable<BoardResult> boardTable_{BoardColumns()};
    std::optional<TextTable<CourseRow>> courseTable_;
    std::unique_ptr<SpoolFile> mistakes_;
    bool unspooled_ = false;  // the spool could not be made or written
};

}  // namespace

std::unique_ptr<ReportWriter> MakeTextWriter(const ReportStreams& streams, bool trace) {
    return std::make_unique<TextWriter>(streams, trace);
}

std::unique_ptr<ReportWriter> MakeReportWriter(OutputFormat format, const ReportStreams& streams,
                                               bool trace) {
    switch (format) {
        case OutputFormat::Csv:
            return MakeCsvWriter(streams, trace);
        case OutputFormat::Json:
            return MakeJsonWriter(streams, trace);
        case OutputFormat::Jsonl:
            return MakeJsonlWriter(streams, trace);
        case OutputFormat::Text:
            break;
    }
    return MakeTextWriter(streams, trace);
}

}  // namespace robotsim
