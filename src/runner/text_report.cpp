/*
 * Lays out simulation results as plain text columns, and picks the writer for the output format
 * asked for. BeginBoard has to come before a board's Trace lines, because it clears the flag that
 * makes the first of them print its heading. Board then writes the result row and counts it, and
 * that count decides where blank lines and the result heading go. Summary and League print figures
 * handed to them complete, and use nothing remembered from the boards.
 */
#include <iomanip>

#include "runner/report_numbers.h"
#include "runner/report_writer.h"
#include "runner/text_escape.h"

namespace robotsim {
namespace {

// Aligned tables for people, as a terminal shows them; program texts with their control
// characters escaped.
class TextWriter final : public ReportWriter {
  public:
    TextWriter(const ReportStreams& streams, bool trace) : s_(streams), trace_(trace) {}

    void BeginBoard(std::uint32_t seed) override {
        // The count grows only in Board, so the blank line parts this board from a finished one
        // and never opens the output.
        s_.Out << (boardsWritten_ > 0 ? "\n" : "") << "seed " << seed << '\n';
        traceHeader_ = false;
    }

    void Trace(const TraceLine& line) override {
        std::ostream& out = s_.Out;
        // The heading waits for the first traced step, so a board without any shows no empty
        // table.
        if (!traceHeader_) {
            out << std::left << std::setw(8) << "step" << std::setw(6) << "slot" << std::setw(16)
                << "instruction" << std::right << std::setw(4) << "col" << std::setw(5) << "row"
                << std::setw(9) << "heading" << std::setw(6) << "next" << std::setw(8) << "period"
                << '\n';
            traceHeader_ = true;
        }
        // A width set by setw holds for one output only, so it is given again for every column,
        // and must match the heading's above. It is a minimum: a longer instruction is not cut but
        // pushes the rest of its line to the right.
        out << std::left << std::setw(8) << line.Step << std::setw(6) << line.Slot << std::setw(16)
            << (line.Instruction.empty() ? "(empty)" : EscapeControls(line.Instruction))
            << std::right << std::setw(4) << line.Col << std::setw(5) << line.Row << std::setw(9)
            << line.Heading << std::setw(6) << line.Next << std::setw(8) << line.Period;
        // The error comes last because its length is free and no column after it can be shifted.
        if (!line.Error.empty())
            out << "  " << EscapeControls(line.Error);
        out << '\n';
    }

    void Board(const BoardResult& r) override {
        std::ostream& out = s_.Out;
        // With a trace, step lines stand between the results, so each result row gets its own
        // heading. Without one, the rows follow each other as a single table under the heading of
        // the first.
        if (trace_ || boardsWritten_ == 0) {
            if (trace_)
                out << '\n';
            out << std::right << std::setw(10) << "seed"
                << "  " << std::left << std::setw(10) << "outcome" << std::right << std::setw(10)
                << "steps" << std::setw(12) << "sim ms" << std::setw(8) << "marked" << std::setw(11)
                << "reachable" << std::setw(7) << "cells"
                << "  message\n";
        }
        out << std::right << std::setw(10) << r.Seed << "  " << std::left << std::setw(10)
            << OutcomeName(r.Outcome) << std::right << std::setw(10) << r.Steps << std::setw(12)
            << r.SimulatedMs << std::setw(8) << r.Marked << std::setw(11) << r.Reachable
            << std::setw(7) << r.Cells << "  " << EscapeControls(r.Message) << '\n';
        // Counted only after the row is out, since the heading test above needs zero for the first
        // board.
        ++boardsWritten_;
    }

    void Summary(const BatchSummary& s) override {
        std::ostream& out = s_.Summary;
        // The addresses tell whether both names mean the same stream. Only then does the summary
        // follow other output and need a blank line before it.
        if (&out == &s_.Out)
            out << '\n';
        out << s.Boards << " boards: " << Percent(s.Cleaned, s.Boards) << "% cleaned (" << s.Cleaned
            << "); median steps " << Number(s.MedianSteps, "-") << "; steps to clean: mean "
            << Number(s.MeanStepsToClean, "-") << ", median " << Number(s.MedianStepsToClean, "-")
            << "; simulated ms to clean: mean " << Number(s.MeanMsToClean, "-") << ", median "
            << Number(s.MedianMsToClean, "-") << "; crashes " << s.Crashes << ", errors "
            << s.Errors;
        if (s.Interrupted > 0)
            out << ", interrupted " << s.Interrupted;
        out << '\n';
    }

    void League(const std::vector<LeagueRow>& rows) override {
        std::ostream& out = s_.Out;
        // Starts at the length of the heading "program", then grows to the longest name. Names are
        // measured escaped, as they are printed, since escaping can lengthen them: sizes 5 and 12
        // give a width of 12.
        std::size_t width = 7;
        for (const LeagueRow& row : rows)
            width = std::max(width, EscapeControls(row.Program).size());
        out << std::right << std::setw(4) << "rank"
            << "  " << std::left << std::setw(static_cast<int>(width)) << "program" << std::right
            << std::setw(8) << "boards" << std::setw(10) << "cleaned" << std::setw(14)
            << "steps median" << std::setw(12) << "mean" << std::setw(14) << "sim ms median"
            << std::setw(12) << "mean" << std::setw(9) << "crashes" << std::setw(8) << "errors"
            << "\n";
        int rank = 0;
        for (const LeagueRow& row : rows) {
            const BatchSummary& s = row.Summary;
            // The rank is just the row's place in the list, so the caller must pass the rows
            // already sorted, and equal rows still get different ranks. The percentage takes 9
            // places and its sign one more, which fills the 10 of the "cleaned" heading.
            out << std::right << std::setw(4) << ++rank << "  " << std::left
                << std::setw(static_cast<int>(width)) << EscapeControls(row.Program) << std::right
                << std::setw(8) << s.Boards << std::setw(9) << Percent(s.Cleaned, s.Boards) << '%'
                << std::setw(14) << Number(s.MedianStepsToClean, "-") << std::setw(12)
                << Number(s.MeanStepsToClean, "-") << std::setw(14)
                << Number(s.MedianMsToClean, "-") << std::setw(12) << Number(s.MeanMsToClean, "-")
                << std::setw(9) << s.Crashes << std::setw(8) << s.Errors << '\n';
        }
    }

    // Nothing is held back for the end: each call above has already written its output.
    void Finish() override {}

  private:
    // Copying this does not copy the streams themselves, so they must outlive the writer.
    ReportStreams s_;
    bool trace_;
    bool traceHeader_ = false;
    std::int64_t boardsWritten_ = 0;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeTextWriter(const ReportStreams& streams, bool trace) {
    return std::make_unique<TextWriter>(streams, trace);
}

std::unique_ptr<ReportWriter> MakeReportWriter(OutputFormat format, const ReportStreams& streams,
                                               bool trace) {
    // There is no default case, so a compiler can warn when a new format is left out. Text leaves
    // the switch and shares the final return.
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
