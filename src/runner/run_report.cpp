/*
 * Collects a batch's results into one report as text, CSV or JSON. For each board BeginBoard comes
 * first, then its Trace lines; Finish comes once at the end with all the results and writes the
 * board rows and the summary. Text and CSV traces go out as they arrive, while JSON traces wait in
 * memory because each is nested inside its board's object. The seed and traceStarted_ carry the
 * state between the calls.
 */
#include "runner/run_report.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <string>

namespace robotsim {
namespace {

// No values give no mean rather than 0, so a batch in which nothing was cleaned shows a gap
// instead of a perfect score.
std::optional<double> Mean(const std::vector<std::int64_t>& values) {
    if (values.empty())
        return std::nullopt;
    // Adding as double avoids integer overflow on long batches.
    double sum = 0;
    for (const auto v : values)
        sum += static_cast<double>(v);
    return sum / static_cast<double>(values.size());
}

// Takes its own copy because sorting would otherwise reorder the caller's values.
std::optional<double> Median(std::vector<std::int64_t> values) {
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    if (values.size() % 2 == 1)
        return static_cast<double>(values[mid]);
    // With an even count the two middle values are averaged: 9, 3, 4, 8 sorts to 3, 4, 8, 9 and
    // gives 6. Converting before adding keeps halves, so 3 and 4 give 3.5.
    return (static_cast<double>(values[mid - 1]) + static_cast<double>(values[mid])) / 2;
}

// Each format passes its own text for a missing figure: null in JSON, nothing in CSV and a dash in
// the text report.
std::string Number(const std::optional<double>& value, const char* none) {
    if (!value)
        return none;
    // A stream of its own keeps fixed and the precision from sticking to the report's stream.
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << *value;
    return out.str();
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // Doubling marks a quote as part of the text; a single one would end the field.
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    // The unsigned type matters: where char is signed, the bytes of a non-ASCII UTF-8 character
    // would be negative, pass the test below 0x20 and be escaped wrongly.
    for (const unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    // Program texts are UTF-8, so only control characters need escaping.
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + '"';
}

// One board of 3 gives 33.3, and a batch of none gives 0.0 instead of dividing by zero.
std::string Percent(std::int64_t part, std::int64_t whole) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1)
        << (whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return out.str();
}

}  // namespace

// Makes one pass to count and to gather the values, then takes the means and medians from the
// gathered lists.
BatchSummary Summarise(const std::vector<BoardResult>& results) {
    BatchSummary summary;
    summary.Boards = static_cast<std::int64_t>(results.size());
    std::vector<std::int64_t> steps;
    std::vector<std::int64_t> ms;
    std::vector<std::int64_t> allSteps;
    for (const BoardResult& r : results) {
        allSteps.push_back(r.Steps);
        // Having a step count to clean is what makes a board cleaned, whatever its outcome, so one
        // that also crashed counts under both. MsToClean must be set whenever StepsToClean is.
        if (r.StepsToClean) {
            ++summary.Cleaned;
            steps.push_back(*r.StepsToClean);
            ms.push_back(*r.MsToClean);
        }
        if (r.Outcome == RunOutcome::Crashed)
            ++summary.Crashes;
        if (r.Outcome == RunOutcome::Error)
            ++summary.Errors;
    }
    summary.MedianSteps = Median(allSteps);
    summary.MeanStepsToClean = Mean(steps);
    summary.MedianStepsToClean = Median(steps);
    summary.MeanMsToClean = Mean(ms);
    summary.MedianMsToClean = Median(ms);
    return summary;
}

RunReport::RunReport(std::ostream& out, OutputFormat format, bool trace)
    : out_(out), format_(format), trace_(trace) {}

void RunReport::BeginBoard(std::uint32_t seed) {
    seed_ = seed;
    if (!trace_)
        return;
    // Opens one list for each board, in order, so that Finish can match list i with result i.
    // Skipping this call for a board would shift the later traces onto the wrong results.
    if (format_ == OutputFormat::Json)
        pendingTraces_.emplace_back();
    // The blank line separates this board from trace lines already written, so the first board
    // gets none.
    if (format_ == OutputFormat::Text)
        out_ << (traceStarted_ ? "\n" : "") << "seed " << seed << '\n';
}

void RunReport::Trace(const TraceLine& line) {
    if (format_ == OutputFormat::Json) {
        // Adds to the list BeginBoard opened last; without that call there is no list to add to.
        pendingTraces_.back().push_back(line);
        return;
    }
    if (format_ == OutputFormat::Csv) {
        // One header serves the whole batch, as the seed in each row tells the boards apart.
        if (!traceStarted_)
            out_ << "seed,step,slot,instruction,col,row,heading,next,period\n";
        out_ << seed_ << ',' << line.Step << ',' << line.Slot << ',' << CsvField(line.Instruction)
             << ',' << line.Col << ',' << line.Row << ',' << line.Heading << ',' << line.Next << ','
             << line.Period << '\n';
    } else {
        if (!traceStarted_) {
            out_ << std::left << std::setw(8) << "step" << std::setw(6) << "slot" << std::setw(16)
                 << "instruction" << std::right << std::setw(4) << "col" << std::setw(5) << "row"
                 << std::setw(9) << "heading" << std::setw(6) << "next" << std::setw(8) << "period"
                 << '\n';
        }
        // A width applies only to the next item and is a minimum, so these repeat the header's
        // widths, and a longer value pushes the rest to the right instead of being cut.
        out_ << std::left << std::setw(8) << line.Step << std::setw(6) << line.Slot << std::setw(16)
             << (line.Instruction.empty() ? "(empty)" : line.Instruction) << std::right
             << std::setw(4) << line.Col << std::setw(5) << line.Row << std::setw(9) << line.Heading
             << std::setw(6) << line.Next << std::setw(8) << line.Period << '\n';
    }
    // Set only for text and CSV, where it means that trace lines are already on the stream. JSON
    // returns earlier and leaves it false.
    traceStarted_ = true;
}

void RunReport::Finish(const std::vector<BoardResult>& results) {
    const BatchSummary s = Summarise(results);
    // For a single board the summary would only repeat its row.
    const bool summary = results.size() > 1;

    if (format_ == OutputFormat::Json) {
        out_ << "{\"boards\": [";
        for (std::size_t i = 0; i < results.size(); ++i) {
            const BoardResult& r = results[i];
            // The separator goes before each object but the first, so no comma trails after the
            // last, which JSON forbids.
            out_ << (i ? ",\n  " : "\n  ") << "{\"seed\": " << r.Seed
                 << ", \"outcome\": " << JsonString(OutcomeName(r.Outcome))
                 << ", \"steps\": " << r.Steps << ", \"simulated_ms\": " << r.SimulatedMs
                 << ", \"marked\": " << r.Marked << ", \"reachable\": " << r.Reachable
                 << ", \"cells\": " << r.Cells << ", \"message\": " << JsonString(r.Message);
            if (trace_) {
                out_ << ", \"trace\": [";
                // A result with no list of its own still gets an empty trace array, so the key is
                // there for each board when tracing.
                if (i < pendingTraces_.size()) {
                    const auto& lines = pendingTraces_[i];
                    for (std::size_t k = 0; k < lines.size(); ++k) {
                        const TraceLine& t = lines[k];
                        out_ << (k ? ", " : "") << "{\"step\": " << t.Step
                             << ", \"slot\": " << t.Slot
                             << ", \"instruction\": " << JsonString(t.Instruction)
                             << ", \"col\": " << t.Col << ", \"row\": " << t.Row
                             << ", \"heading\": " << t.Heading << ", \"next\": " << t.Next
                             << ", \"period\": " << t.Period << "}";
                    }
                }
                out_ << "]";
            }
            out_ << "}";
        }
        out_ << "\n]";
        if (summary) {
            // A missing figure must be null here, since an empty value would make the JSON
            // invalid.
            const auto num = [](const std::optional<double>& v) { return Number(v, "null"); };
            out_ << ",\n\"summary\": {\"boards\": " << s.Boards << ", \"cleaned\": " << s.Cleaned
                 << ", \"cleaned_percent\": " << Percent(s.Cleaned, s.Boards)
                 << ", \"median_steps\": " << num(s.MedianSteps)
                 << ", \"mean_steps_to_clean\": " << num(s.MeanStepsToClean)
                 << ", \"median_steps_to_clean\": " << num(s.MedianStepsToClean)
                 << ", \"mean_ms_to_clean\": " << num(s.MeanMsToClean)
                 << ", \"median_ms_to_clean\": " << num(s.MedianMsToClean)
                 << ", \"crashes\": " << s.Crashes << ", \"errors\": " << s.Errors << "}";
        }
        out_ << "}\n";
        return;
    }

    if (format_ == OutputFormat::Csv) {
        // The blank line divides the steps table from the boards table, which share this stream
        // but have different columns.
        if (traceStarted_)
            out_ << '\n';
        out_ << "seed,outcome,steps,simulated_ms,marked,reachable,cells,message\n";
        for (const BoardResult& r : results) {
            out_ << r.Seed << ',' << OutcomeName(r.Outcome) << ',' << r.Steps << ','
                 << r.SimulatedMs << ',' << r.Marked << ',' << r.Reachable << ',' << r.Cells << ','
                 << CsvField(r.Message) << '\n';
        }
        if (summary) {
            out_ << "\nboards,cleaned,cleaned_percent,median_steps,mean_steps_to_clean,"
                    "median_steps_to_clean,mean_ms_to_clean,median_ms_to_clean,crashes,errors\n"
                 << s.Boards << ',' << s.Cleaned << ',' << Percent(s.Cleaned, s.Boards) << ','
                 << Number(s.MedianSteps, "") << ',' << Number(s.MeanStepsToClean, "") << ','
                 << Number(s.MedianStepsToClean, "") << ',' << Number(s.MeanMsToClean, "") << ','
                 << Number(s.MedianMsToClean, "") << ',' << s.Crashes << ',' << s.Errors << '\n';
        }
        return;
    }

    if (traceStarted_)
        out_ << '\n';
    // The message comes last and has no width, so its length cannot disturb the other columns.
    out_ << std::right << std::setw(10) << "seed"
         << "  " << std::left << std::setw(10) << "outcome" << std::right << std::setw(10)
         << "steps" << std::setw(12) << "sim ms" << std::setw(8) << "marked" << std::setw(11)
         << "reachable" << std::setw(7) << "cells"
         << "  message\n";
    for (const BoardResult& r : results) {
        out_ << std::right << std::setw(10) << r.Seed << "  " << std::left << std::setw(10)
             << OutcomeName(r.Outcome) << std::right << std::setw(10) << r.Steps << std::setw(12)
             << r.SimulatedMs << std::setw(8) << r.Marked << std::setw(11) << r.Reachable
             << std::setw(7) << r.Cells << "  " << r.Message << '\n';
    }
    if (summary) {
        // The percentage covers all boards, while the steps and times to clean cover only the
        // cleaned ones: with 1 of 4 cleaned it shows 25.0% and that one board's figures.
        out_ << "\n"
             << s.Boards << " boards: " << Percent(s.Cleaned, s.Boards) << "% cleaned ("
             << s.Cleaned << "); median steps " << Number(s.MedianSteps, "-")
             << "; steps to clean: mean " << Number(s.MeanStepsToClean, "-") << ", median "
             << Number(s.MedianStepsToClean, "-") << "; simulated ms to clean: mean "
             << Number(s.MeanMsToClean, "-") << ", median " << Number(s.MedianMsToClean, "-")
             << "; crashes " << s.Crashes << ", errors " << s.Errors << '\n';
    }
}

}  // namespace robotsim
