#include <nlohmann/json.hpp>

#include <utility>

#include "report/report_columns.h"
#include "report/report_writer.h"
#include "report/text_escape.h"

namespace robotsim {
namespace {

using Json = nlohmann::ordered_json;

// Program texts are UTF-8 by the loading rule; anything else would still give valid JSON.
std::string Dump(const Json& value) {
    return JsonWithHiddenEscaped(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json JsonValue(const Field& field) {
    switch (field.What) {
        case Field::Kind::Whole:
            return field.Whole ? Json(*field.Whole) : Json(nullptr);
        case Field::Kind::Decimal:
        case Field::Kind::Percent:
            return field.Decimal ? Json(*field.Decimal) : Json(nullptr);
        case Field::Kind::Flag:
            return field.Whole ? Json(*field.Whole != 0) : Json(nullptr);
        case Field::Kind::Text:
            break;
    }
    return Json(field.Text);
}

// A row as a record of its columns' keys, all but the one left out (the seed, where an
// enclosing record has it).
template <typename Row>
Json Record(std::span<const Column<Row>> columns, const Row& row, const char* leftOut = "") {
    // Begins as an object so that a row with no fields left prints {} instead of null.
    Json record = Json::object();
    for (const Column<Row>& column : columns) {
        // The string_view makes this compare characters; == on two char pointers would compare
        // addresses.
        if (std::string_view(column.Key) == leftOut)
            continue;
        const Field field = column.Value(row);
        // Drops only empty text. A missing number stays in the record as null, so its key is still
        // there to read.
        if (column.OmitEmpty && field.What == Field::Kind::Text && field.Text.empty())
            continue;
        record[column.Key] = JsonValue(field);
    }
    return record;
}

// The first record's fields followed by the second's.
Json Joined(Json first, const Json& second) {
    // A key found in both keeps its place from the first record and takes the value from the
    // second.
    for (const auto& [key, value] : second.items())
        first[key] = value;
    return first;
}

Json StepRecord(const TraceLine& t) {
    // The 0 only fills the row's seed and is not printed, because that key is left out.
    return Record(TraceColumns(), TraceRow{0, t}, "seed");
}

// Everything of a board's result but its seed.
Json BoardFields(const BoardResult& r) {
    return Record(BoardColumns(), r, "seed");
}

Json SummaryRecord(const BatchSummary& s) {
    return Record(SummaryColumns(), s);
}

// A league's row: its rank and program, then its whole summary.
Json LeagueRecord(int rank, const LeagueRow& row) {
    return Joined(Json{{"rank", rank}, {"program", row.Program}}, SummaryRecord(row.Summary));
}

// Splices a record's fields, without its braces, after fields already written.
std::string FieldsOf(const Json& record) {
    // {"a":1} becomes "a":1, while {} is just 2 characters long and becomes an empty string.
    const std::string text = Dump(record);
    return text.size() > 2 ? text.substr(1, text.size() - 2) : std::string();
}

// One JSON document, written as it goes: {"boards": [...], "summary": {...}}, a board's trace
// inside it, its grade on a challenge after the boards, or {"league": [...]} or
// {"class": [...]}.
class JsonWriter final : public ReportWriter {
  public:
    JsonWriter(const ReportStreams& streams, bool trace) : s_(streams), trace_(trace) {}

    void BeginBoard(std::uint32_t seed) override {
        OpenBoards();
        // The object stays open: Board later closes the trace list and adds the result's fields.
        // Traced boards are counted here and the others in Board, so the comma comes out right in
        // both cases.
        s_.Out << (boards_++ ? ",\n  " : "\n  ") << "{\"seed\": " << seed << ", \"trace\": [";
        steps_ = 0;
    }

    void Trace(const TraceLine& line) override {
        s_.Out << (steps_++ ? ",\n    " : "\n    ") << Dump(StepRecord(line));
    }

    void Board(const BoardResult& r) override {
        OpenBoards();
        if (trace_) {
            // After steps the list closes on a line of its own, after none directly as []. A board
            // with seed 7 and no steps starts {"seed": 7, "trace": [],"outcome":
            s_.Out << (steps_ ? "\n  ]," : "],") << FieldsOf(BoardFields(r)) << '}';
            return;
        }
        s_.Out << (boards_++ ? ",\n  " : "\n  ") << Dump(Record(BoardColumns(), r));
    }

    void Summary(const BatchSummary& s) override {
        // Comparing addresses tells whether both names mean one stream. On a stream of its own the
        // summary is a complete JSON value and leaves the document's brackets alone.
        if (&s_.Summary != &s_.Out) {
            s_.Summary << Dump(SummaryRecord(s)) << '\n';
            return;
        }
        // Opening before closing gives a run without boards an empty list. No board may follow, as
        // the list is then closed for good.
        OpenBoards();
        CloseBoards();
        s_.Out << ",\n\"summary\": " << Dump(SummaryRecord(s));
    }

    void League(const std::vector<LeagueRow>& rows) override {
        s_.Out << "{\"league\": [";
        int rank = 0;
        for (const LeagueRow& row : rows)
            s_.Out << (rank ? ",\n  " : "\n  ") << Dump(LeagueRecord(rank + 1, row)), ++rank;
        s_.Out << "\n]}\n";
        // The document is already complete, so Finish must add nothing to it; Class sets the same
        // flag for the same reason.
        league_ = true;
    }

    void Grade(const ProgramGrade& grade) override {
        if (&s_.Summary != &s_.Out) {
            s_.Summary << Dump(Record(GradeColumns(), grade)) << '\n';
            return;
        }
        OpenBoards();
        CloseBoards();
        s_.Out << ",\n\"grade\": " << Dump(Record(GradeColumns(), grade));
    }

    void Class(const std::vector<ProgramGrade>& grades) override {
        s_.Out << "{\"class\": [";
        const char* separator = "\n  ";
        for (const ProgramGrade& grade : grades)
            s_.Out << std::exchange(separator, ",\n  ") << Dump(Record(ClassColumns(), grade));
        s_.Out << "\n]}\n";
        league_ = true;
    }

    void BeginCourseTable(std::span<const CourseRow>) override {
        s_.Out << "{\"course\": [";
        courseSeparator_ = "\n  ";
    }
    void CourseTableRows(std::span<const CourseRow> rows) override {
        for (const CourseRow& row : rows) {
            s_.Out << std::exchange(courseSeparator_, ",\n  ")
                   << Dump(Record(CourseColumns(), row));
        }
    }
    void EndCourseTable() override {
        s_.Out << "\n]}\n";
        league_ = true;
    }

    void Finish() override {
        if (league_)
            return;
        // Both calls do nothing if Summary or Grade has already closed the list; when those went
        // to another stream, it is closed here.
        OpenBoards();
        CloseBoards();
        s_.Out << "}\n";
    }

  private:
    void OpenBoards() {
        if (!opened_)
            s_.Out << "{\"boards\": [";
        opened_ = true;
    }
    void CloseBoards() {
        if (!closed_)
            s_.Out << "\n]";
        closed_ = true;
    }

    ReportStreams s_;
    bool trace_;
    bool opened_ = false;
    bool closed_ = false;
    bool league_ = false;
    const char* courseSeparator_ = "\n  ";
    std::int64_t boards_ = 0;
    std::int64_t steps_ = 0;
};

// One JSON object a line, each with its type: "step", "board", "summary", "league" or "grade".
class JsonlWriter final : public ReportWriter {
  public:
    explicit JsonlWriter(const ReportStreams& streams) : s_(streams) {}

    void BeginBoard(std::uint32_t seed) override { seed_ = seed; }

    void Trace(const TraceLine& line) override {
        s_.Out << Dump(
                      Joined(Json{{"type", "step"}}, Record(TraceColumns(), TraceRow{seed_, line})))
               << '\n';
    }

    void Board(const BoardResult& r) override {
        s_.Out << Dump(Joined(Json{{"type", "board"}}, Record(BoardColumns(), r))) << '\n';
    }

    void Summary(const BatchSummary& s) override {
        s_.Summary << Dump(Joined(Json{{"type", "summary"}}, SummaryRecord(s))) << '\n';
    }

    void League(const std::vector<LeagueRow>& rows) override {
        int rank = 0;
        for (const LeagueRow& row : rows) {
            s_.Out << Dump(Joined(Json{{"type", "league"}}, LeagueRecord(++rank, row))) << '\n';
        }
    }

    void Grade(const ProgramGrade& grade) override {
        s_.Summary << Dump(Joined(Json{{"type", "grade"}}, Record(GradeColumns(), grade))) << '\n';
    }

    // These rows carry the type "grade" as well; the findings key sets them apart from a single
    // program's grade.
    void Class(const std::vector<ProgramGrade>& grades) override {
        for (const ProgramGrade& grade : grades)
            s_.Out << Dump(Joined(Json{{"type", "grade"}}, Record(ClassColumns(), grade))) << '\n';
    }

    void BeginCourseTable(std::span<const CourseRow>) override {}
    void CourseTableRows(std::span<const CourseRow> rows) override {
        for (const CourseRow& row : rows)
            s_.Out << Dump(Joined(Json{{"type", "lesson"}}, Record(CourseColumns(), row))) << '\n';
    }
    void EndCourseTable() override {}

    void Finish() override {}

  private:
    ReportStreams s_;
    std::uint32_t seed_ = 0;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeJsonWriter(const ReportStreams& streams, bool trace) {
    return std::make_unique<JsonWriter>(streams, trace);
}

// The trace flag is not needed: steps and boards are independent lines, written for whichever
// calls arrive.
std::unique_ptr<ReportWriter> MakeJsonlWriter(const ReportStreams& streams, bool) {
    return std::make_unique<JsonlWriter>(streams);
}

}  // namespace robotsim
