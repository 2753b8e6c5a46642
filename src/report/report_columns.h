#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "batch/batch_summary.h"
#include "batch/board_run.h"
#include "batch/challenge_grading.h"
#include "batch/course_grading.h"
#include "batch/league.h"

namespace robotsim {

// One figure of a report's row, typed, so that each format writes it its own way: a whole
// number (missing: none yet), a figure to one decimal (missing: none), a share in percent, or
// a text.
struct Field {
    enum class Kind { Whole, Decimal, Percent, Text, Flag };  // a flag: Whole 1 or 0
    Kind What = Kind::Whole;
    std::optional<std::int64_t> Whole;
    std::optional<double> Decimal;  // also the percent
    std::string Text;
};

// A column of a report's table, the one description from which the text, CSV and JSON writers
// all write it.
template <typename Row>
struct Column {
    const char* Key;     // the CSV header and the JSON key
    const char* Header;  // the text table's header; nullptr: not in the text table
    int Width;           // text: padded to this width, on the right; negative: on the left
    int Gap;             // text: spaces before it
    Field (*Value)(const Row& row);
    const char* EmptyText = nullptr;  // text: shown for an empty text
    bool OmitEmpty = false;           // text and JSON: left out when its text is empty
    bool FitsWidest = false;          // text: at least its width, wider for a wider value
};

// A step of a traced run, with the board's seed it was run on.
struct TraceRow {
    std::uint32_t Seed;
    const TraceLine& Line;
};

// A program's place in a league.
struct RankedRow {
    int Rank;
    const LeagueRow& Row;
};

// A learner's lesson in a course's table; a hand-in that was not graded has a row of its own,
// without a lesson.
struct CourseRow {
    const LearnerGrades& Learner;
    const CourseLesson* Lesson = nullptr;
    const LessonResult* Result = nullptr;
};

// The rows of a course's table: each learner's lessons in the course's order, the learners in
// the order of their hand-ins. They point into the course and the grading.
std::vector<CourseRow> CourseRows(const Course& course, const CourseGrading& grading);

// The tables of the reports, in the order their columns are written.
std::span<const Column<TraceRow>> TraceColumns();
std::span<const Column<BoardResult>> BoardColumns();
std::span<const Column<BatchSummary>> SummaryColumns();
std::span<const Column<RankedRow>> LeagueColumns();
std::span<const Column<ProgramGrade>> GradeColumns();
std::span<const Column<ProgramGrade>> ClassColumns();
std::span<const Column<CourseRow>> CourseColumns();

// The share of a batch's boards that were cleaned, in percent.
double CleanedPercent(const BatchSummary& summary);

// A figure as a table cell shows it, as CSV writes it before quoting: a whole number, one
// decimal, "yes" or "no", the text; nothing for a missing figure.
std::string FieldText(const Field& field);

// A figure to one decimal, or the given text when there is none.
std::string OneDecimal(const std::optional<double>& value, const char* none);

}  // namespace robotsim
