/*
 * Turns each event of a run into CSV rows at once, holding back no results: between calls it keeps
 * only the current seed and which headers are written. BeginBoard must come before a board's Trace
 * calls, because the trace rows take their seed from it. Whether there is a trace also decides
 * which stream gets the board rows, and so whether a summary needs a gap before it.
 */
#include "runner/report_numbers.h"
#include "runner/report_writer.h"

namespace robotsim {
namespace {

// A field quoted when it holds a comma, a quote or a line end, with quotes doubled.
std::string CsvField(const std::string& text) {
    // Plain text passes through unchanged; a,"b" becomes "a,""b""", which a CSV reader turns back
    // into the same text.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A missing value gives an empty field, which keeps the later columns in place and cannot be
// mistaken for a measured 0.
std::string Optional(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

// One table on each stream, each with one header: the boards (or, with a trace, the steps)
// on the main stream, the summary on its own.
class CsvWriter final : public ReportWriter {
  public:
    CsvWriter(const ReportStreams& streams, bool trace) : s_(streams), trace_(trace) {}

    void BeginBoard(std::uint32_t seed) override { seed_ = seed; }

    void Trace(const TraceLine& t) override {
        if (!traceHeader_) {
            s_.Out << "seed,step,slot,instruction,col,row,heading,next,period,error\n";
            traceHeader_ = true;
        }
        s_.Out << seed_ << ',' << t.Step << ',' << t.Slot << ',' << CsvField(t.Instruction) << ','
               << t.Col << ',' << t.Row << ',' << t.Heading << ',' << t.Next << ',' << t.Period
               << ',' << CsvField(t.Error) << '\n';
    }

    void Board(const BoardResult& r) override {
        // With a trace the main stream holds the steps table, so the boards move to the side
        // stream and neither table breaks into the other.
        std::ostream& out = trace_ ? s_.Side : s_.Out;
        // The header waits for the first row, so a run that reports no board leaves the stream
        // without one.
        if (!boardHeader_) {
            out << "seed,outcome,steps,simulated_ms,marked,reachable,cells,steps_to_clean,"
                   "ms_to_clean,message\n";
            boardHeader_ = true;
        }
        out << r.Seed << ',' << OutcomeName(r.Outcome) << ',' << r.Steps << ',' << r.SimulatedMs
            << ',' << r.Marked << ',' << r.Reachable << ',' << r.Cells << ','
            << Optional(r.StepsToClean) << ',' << Optional(r.MsToClean) << ','
            << CsvField(r.Message) << '\n';
    }

    void Summary(const BatchSummary& s) override {
        std::ostream& out = s_.Summary;
        // The addresses tell whether both names refer to one stream. A blank line is needed only
        // when board rows already went there, which takes a trace; otherwise the summary begins
        // its stream without a gap.
        if (&out == &s_.Side && boardHeader_ && trace_)
            out << '\n';
        out << "boards,cleaned,cleaned_percent,median_steps,mean_steps_to_clean,"
               "median_steps_to_clean,mean_ms_to_clean,median_ms_to_clean,crashes,errors,"
               "interrupted\n"
            << s.Boards << ',' << s.Cleaned << ',' << Percent(s.Cleaned, s.Boards) << ','
            << Number(s.MedianSteps, "") << ',' << Number(s.MeanStepsToClean, "") << ','
            << Number(s.MedianStepsToClean, "") << ',' << Number(s.MeanMsToClean, "") << ','
            << Number(s.MedianMsToClean, "") << ',' << s.Crashes << ',' << s.Errors << ','
            << s.Interrupted << '\n';
    }

    void League(const std::vector<LeagueRow>& rows) override {
        s_.Out << "rank,program,boards,cleaned,cleaned_percent,median_steps_to_clean,"
                  "mean_steps_to_clean,median_ms_to_clean,mean_ms_to_clean,crashes,errors\n";
        // The rank is just the position in the given rows, so they must arrive sorted, and two
        // equal rows still get different ranks.
        int rank = 0;
        for (const LeagueRow& row : rows) {
            const BatchSummary& s = row.Summary;
            s_.Out << ++rank << ',' << CsvField(row.Program) << ',' << s.Boards << ',' << s.Cleaned
                   << ',' << Percent(s.Cleaned, s.Boards) << ',' << Number(s.MedianStepsToClean, "")
                   << ',' << Number(s.MeanStepsToClean, "") << ',' << Number(s.MedianMsToClean, "")
                   << ',' << Number(s.MeanMsToClean, "") << ',' << s.Crashes << ',' << s.Errors
                   << '\n';
        }
    }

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
