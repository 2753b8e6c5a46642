#include "report/report_columns.h"

#include <iomanip>
#include <sstream>
#include <vector>

namespace robotsim {
namespace {

Field Whole(std::int64_t value) {
    return Field{Field::Kind::Whole, value, std::nullopt, {}};
}
Field Whole(const std::optional<std::int64_t>& value) {
    return Field{Field::Kind::Whole, value, std::nullopt, {}};
}
Field Decimal(const std::optional<double>& value) {
    return Field{Field::Kind::Decimal, std::nullopt, value, {}};
}
Field Percent(double value) {
    return Field{Field::Kind::Percent, std::nullopt, value, {}};
}
Field Flag(bool value) {
    return Field{Field::Kind::Flag, value ? 1 : 0, std::nullopt, {}};
}
// A flag that may be missing: a hand-in that was not graded says nothing.
Field Flag(std::optional<bool> value) {
    if (!value)
        return Field{Field::Kind::Flag, std::nullopt, std::nullopt, {}};
    return Flag(*value);
}
Field Text(std::string text) {
    return Field{Field::Kind::Text, std::nullopt, std::nullopt, std::move(text)};
}

using T = TraceRow;
// The JSON document leaves the seed out of its steps by this exact key and fills the row with seed
// 0, so renaming the key would put a false 0 into each step.
const Column<TraceRow> kTrace[] = {
    {"seed", nullptr, 0, 0, [](const T& r) { return Whole(r.Seed); }},
    {"step", "step", -8, 0, [](const T& r) { return Whole(r.Line.Step); }},
    {"slot", "slot", -6, 0, [](const T& r) { return Whole(r.Line.Slot); }},
    {"instruction", "instruction", -16, 0, [](const T& r) { return Text(r.Line.Instruction); },
     "(empty)"},
    {"col", "col", 4, 0, [](const T& r) { return Whole(r.Line.Col); }},
    {"row", "row", 5, 0, [](const T& r) { return Whole(r.Line.Row); }},
    {"heading", "heading", 9, 0, [](const T& r) { return Whole(r.Line.Heading); }},
    {"next", "next", 6, 0, [](const T& r) { return Whole(r.Line.Next); }},
    {"period", "period", 8, 0, [](const T& r) { return Whole(r.Line.Period); }},
    {"error", "", 0, 2, [](const T& r) { return Text(r.Line.Error); }, nullptr, true},
};

using B = BoardResult;
// The key "seed" is matched by name here too: under another key, a traced board in the JSON
// document would carry its seed twice.
const Column<BoardResult> kBoard[] = {
    {"seed", "seed", 10, 0, [](const B& r) { return Whole(r.Seed); }},
    {"outcome", "outcome", -10, 2, [](const B& r) { return Text(RunEndName(r.Outcome)); }},
    {"steps", "steps", 10, 0, [](const B& r) { return Whole(r.Steps); }},
    {"simulated_ms", "sim ms", 12, 0, [](const B& r) { return Whole(r.SimulatedMs); }},
    {"marked", "marked", 8, 0, [](const B& r) { return Whole(r.Marked); }},
    {"reachable", "reachable", 11, 0, [](const B& r) { return Whole(r.Reachable); }},
    {"cells", "cells", 7, 0, [](const B& r) { return Whole(r.Cells); }},
    {"steps_to_clean", nullptr, 0, 0, [](const B& r) { return Whole(r.StepsToClean); }},
    {"ms_to_clean", nullptr, 0, 0, [](const B& r) { return Whole(r.MsToClean); }},
    {"message", "message", 0, 2, [](const B& r) { return Text(r.Message); }},
};

using S = BatchSummary;
// A JSON league row adds these keys after its own rank and program, so a summary key with either
// of those names would overwrite that value.
const Column<BatchSummary> kSummary[] = {
    {"boards", nullptr, 0, 0, [](const S& s) { return Whole(s.Boards); }},
    {"cleaned", nullptr, 0, 0, [](const S& s) { return Whole(s.Cleaned); }},
    {"cleaned_percent", nullptr, 0, 0, [](const S& s) { return Percent(CleanedPercent(s)); }},
    {"median_steps", nullptr, 0, 0, [](const S& s) { return Decimal(s.MedianSteps); }},
    {"mean_steps_to_clean", nullptr, 0, 0, [](const S& s) { return Decimal(s.MeanStepsToClean); }},
    {"median_steps_to_clean", nullptr, 0, 0,
     [](const S& s) { return Decimal(s.MedianStepsToClean); }},
    {"mean_ms_to_clean", nullptr, 0, 0, [](const S& s) { return Decimal(s.MeanMsToClean); }},
    {"median_ms_to_clean", nullptr, 0, 0, [](const S& s) { return Decimal(s.MedianMsToClean); }},
    {"crashes", nullptr, 0, 0, [](const S& s) { return Whole(s.Crashes); }},
    {"errors", nullptr, 0, 0, [](const S& s) { return Whole(s.Errors); }},
    {"interrupted", nullptr, 0, 0, [](const S& s) { return Whole(s.Interrupted); }},
};

using L = RankedRow;
// The CSV league table is built from this list. JSON league rows take their figures from the
// summary list instead, so a column added here does not reach them.
const Column<RankedRow> kLeague[] = {
    {"rank", "rank", 4, 0, [](const L& r) { return Whole(r.Rank); }},
    {"program", "program", -7, 2, [](const L& r) { return Text(r.Row.Program); }, nullptr, false,
     true},
    {"boards", "boards", 8, 0, [](const L& r) { return Whole(r.Row.Summary.Boards); }},
    {"cleaned", nullptr, 0, 0, [](const L& r) { return Whole(r.Row.Summary.Cleaned); }},
    {"cleaned_percent", "cleaned", 10, 0,
     [](const L& r) { return Percent(CleanedPercent(r.Row.Summary)); }},
    {"median_steps_to_clean", "steps median", 14, 0,
     [](const L& r) { return Decimal(r.Row.Summary.MedianStepsToClean); }},
    {"mean_steps_to_clean", "mean", 12, 0,
     [](const L& r) { return Decimal(r.Row.Summary.MeanStepsToClean); }},
    {"median_ms_to_clean", "sim ms median", 14, 0,
     [](const L& r) { return Decimal(r.Row.Summary.MedianMsToClean); }},
    {"mean_ms_to_clean", "mean", 12, 0,
     [](const L& r) { return Decimal(r.Row.Summary.MeanMsToClean); }},
    {"crashes", "crashes", 9, 0, [](const L& r) { return Whole(r.Row.Summary.Crashes); }},
    {"errors", "errors", 8, 0, [](const L& r) { return Whole(r.Row.Summary.Errors); }},
};

using G = ProgramGrade;
const Column<ProgramGrade> kGrade[] = {
    {"program", "program", -7, 0, [](const G& g) { return Text(g.Program); }, nullptr, false, true},
    {"passed", "passed", 8, 0, [](const G& g) { return Flag(g.Passed); }},
    {"boards_passed", "boards passed", 15, 0, [](const G& g) { return Whole(g.BoardsPassed); }},
    {"boards", "of", 7, 0, [](const G& g) { return Whole(g.Boards); }},
    {"median_steps", "median steps", 14, 0, [](const G& g) { return Decimal(g.MedianSteps); }},
    {"mean_steps", "mean", 10, 0, [](const G& g) { return Decimal(g.MeanSteps); }},
    {"first_failing", "first failing", -13, 2, [](const G& g) { return Text(g.FirstFailingLabel); },
     "-", false, true},
    {"reason", nullptr, 0, 0, [](const G& g) { return Text(FailReasonName(g.Failure.Reason)); }},
    {"why", "why", 0, 2, [](const G& g) { return Text(g.Failure.Why); }, nullptr, true},
    // The text table says the mistake in words below it.
    {"mistake", nullptr, 0, 0,
     [](const G& g) { return Text(g.LikelyMistake ? g.LikelyMistake->Code : std::string()); }},
};

// What became of a learner's lesson, in a word or two.
std::string Result(const CourseRow& r) {
    if (!r.Result)
        return "not graded";
    if (!r.Result->Grade)
        return "no program";
    return r.Result->Grade->Passed ? "passed" : "failed";
}

// Why a learner's lesson is as it is: the program's failure, then what the teacher should know
// of the lesson's claim and, on the learner's first row, of the hand-in.
std::string Why(const CourseRow& r) {
    if (!r.Result)
        return r.Learner.Problem;
    std::string why = r.Result->Grade ? r.Result->Grade->Failure.Why : std::string();
    const auto add = [&why](const std::string& note) {
        if (!note.empty())
            why += (why.empty() ? "" : "; ") + note;
    };
    add(r.Result->Misfit);
    if (r.Result == &r.Learner.Lessons.front()) {
        for (const std::string& note : r.Learner.Notes)
            add(note);
    }
    return why;
}

using C = CourseRow;
const Column<CourseRow> kCourse[] = {
    {"learner", "learner", -7, 0, [](const C& r) { return Text(r.Learner.Learner); }, nullptr,
     false, true},
    {"file", nullptr, 0, 0, [](const C& r) { return Text(r.Learner.File); }},
    {"lesson", "lesson", -6, 2,
     [](const C& r) { return Text(r.Lesson ? r.Lesson->ChallengeName : std::string()); }, "-",
     false, true},
    {"result", "result", -10, 2, [](const C& r) { return Text(Result(r)); }},
    {"said_passed", "said passed", 11, 0,
     [](const C& r) {
         return Flag(r.Result ? std::optional<bool>(r.Result->Said.Passed) : std::nullopt);
     }},
    {"tries", "tries", 7, 0,
     [](const C& r) {
         return Whole(r.Result ? std::optional<std::int64_t>(r.Result->Said.Tries) : std::nullopt);
     }},
    {"hints", "hints", 7, 0,
     [](const C& r) {
         return Whole(r.Result ? std::optional<std::int64_t>(r.Result->Said.HintsOpened)
                               : std::nullopt);
     }},
    // The predictions are what the hand-in claims, as its tries and hints are.
    {"said_predictions_right", "said right", 12, 0,
     [](const C& r) {
         return Whole(r.Result ? std::optional<std::int64_t>(r.Result->Said.PredictionsRight)
                               : std::nullopt);
     }},
    {"said_predictions_wrong", "wrong", 7, 0,
     [](const C& r) {
         return Whole(r.Result ? std::optional<std::int64_t>(r.Result->Said.PredictionsWrong)
                               : std::nullopt);
     }},
    {"median_steps", "median steps", 14, 0,
     [](const C& r) {
         return Decimal(r.Result && r.Result->Grade ? r.Result->Grade->MedianSteps : std::nullopt);
     }},
    {"boards_passed", "boards passed", 15, 0,
     [](const C& r) {
         return Whole(r.Result && r.Result->Grade
                          ? std::optional<std::int64_t>(r.Result->Grade->BoardsPassed)
                          : std::nullopt);
     }},
    {"boards", "of", 7, 0,
     [](const C& r) {
         return Whole(r.Result && r.Result->Grade
                          ? std::optional<std::int64_t>(r.Result->Grade->Boards)
                          : std::nullopt);
     }},
    {"why", "why", 0, 2, [](const C& r) { return Text(Why(r)); }, nullptr, true},
    // The text table says the mistake in words below it.
    {"mistake", nullptr, 0, 0,
     [](const C& r) {
         return Text(r.Result && r.Result->Grade && r.Result->Grade->LikelyMistake
                         ? r.Result->Grade->LikelyMistake->Code
                         : std::string());
     }},
};

}  // namespace

std::vector<CourseRow> CourseRows(const Course& course, const CourseGrading& grading) {
    std::vector<CourseRow> rows;
    for (const LearnerGrades& learner : grading.Learners) {
        if (learner.Lessons.empty()) {
            rows.push_back(CourseRow{learner, nullptr, nullptr});
            continue;
        }
        for (std::size_t l = 0; l < learner.Lessons.size() && l < course.Lessons.size(); ++l)
            rows.push_back(CourseRow{learner, &course.Lessons[l], &learner.Lessons[l]});
    }
    return rows;
}

std::span<const Column<CourseRow>> CourseColumns() {
    return kCourse;
}

std::span<const Column<ProgramGrade>> GradeColumns() {
    // The span takes its length from the array, so a new entry needs no count changed elsewhere.
    return kGrade;
}

std::span<const Column<ProgramGrade>> ClassColumns() {
    // A class's table is a grade's, with the checker's findings after each program's name.
    static const std::vector<Column<ProgramGrade>> columns = [] {
        std::vector<Column<ProgramGrade>> all(std::begin(kGrade), std::end(kGrade));
        // The order becomes program, findings, passed and so on; the grade's own list stays as it
        // is, since this works on a copy.
        all.insert(all.begin() + 1,
                   Column<ProgramGrade>{"findings", "findings", 10, 0,
                                        [](const G& g) { return Whole(g.Findings); }});
        return all;
    }();
    // The span points into the static vector, which is built once on the first call, safely even
    // with several threads, and lives on after the return. With an ordinary local vector the span
    // would dangle.
    return columns;
}

std::span<const Column<TraceRow>> TraceColumns() {
    return kTrace;
}
std::span<const Column<BoardResult>> BoardColumns() {
    return kBoard;
}
std::span<const Column<BatchSummary>> SummaryColumns() {
    return kSummary;
}
std::span<const Column<RankedRow>> LeagueColumns() {
    return kLeague;
}

double CleanedPercent(const BatchSummary& s) {
    // No boards give 0 rather than a division by zero; 3 cleaned of 4 give 75.
    return s.Boards == 0 ? 0.0
                         : 100.0 * static_cast<double>(s.Cleaned) / static_cast<double>(s.Boards);
}

std::string FieldText(const Field& field) {
    switch (field.What) {
        case Field::Kind::Whole:
            return field.Whole ? std::to_string(*field.Whole) : std::string();
        case Field::Kind::Decimal:
        case Field::Kind::Percent:
            return OneDecimal(field.Decimal, "");
        case Field::Kind::Flag:
            if (!field.Whole)
                return {};
            return *field.Whole != 0 ? "yes" : "no";
        case Field::Kind::Text:
            break;
    }
    return field.Text;
}

std::string OneDecimal(const std::optional<double>& value, const char* none) {
    if (!value)
        return none;
    std::ostringstream out;
    // Without std::fixed a precision of 1 would mean one significant digit, and 1234 would print
    // as 1e+03; with it the result is 1234.0.
    out << std::fixed << std::setprecision(1) << *value;
    return out.str();
}

}  // namespace robotsim
