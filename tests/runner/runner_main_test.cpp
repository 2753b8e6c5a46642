/*
 * Drives robotsim-run's entry point in-process with small programs written to the test's own
 * folder, and compares exit code, output and messages with the expected ones. The usual path is
 * Write, then Run, then a look at out and err as plain lines, through ParseCsv or through
 * nlohmann::json. Run empties both streams first, so what a test still needs has to be parsed or
 * copied before the next run. Tests of another language or of a failing stream call RunnerMain
 * directly instead. Files and outputs that fail give kExitFailed and bad arguments kExitUsage,
 * while a program that errs on a board still ends with kExitDone.
 */
#include "runner/runner_main.h"
#include "runtime/translation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program/program_text.h"
#include "runner/runner_fixture.h"
#include "runtime/random_source.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

using CsvRow = std::vector<std::string>;

// An RFC 4180 reader: fields quoted with doubled quotes may hold commas and line ends.
std::vector<CsvRow> ParseCsv(const std::string& text) {
    // One pass over the text: commas and line ends split only while quoted is false. For instance
    // 1,"x,""y""" and a line end give one row with the two fields 1 and x,"y".
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    bool quoted = false;
    // Set by a character, quote or comma of the current row and cleared at each line end, so that
    // a text ending in a line end yields no empty row after the last one.
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote has to be tried before the single one, or its first half would
            // close the field. The size check keeps a quote that is the very last character from
            // looking past the end.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            // A moved-from string holds an unspecified value, so it is emptied before the next
            // field is gathered in it.
            field.clear();
            any = true;
        } else if (c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any)
        rows.push_back(std::move(row));
    return rows;
}

// A stream buffer that fails every write as a full disk does.
class FailingBuffer final : public std::streambuf {
  protected:
    // Called when a single character finds no room, and this buffer never sets up any. Returning
    // eof makes the stream go bad.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    // Reports that none of the characters were taken, which the stream also treats as a failed
    // write. errno is set here as well, so the reason is the same whichever way the runner writes.
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
};

// Binary mode keeps line ends and picture bytes as they are on disk. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class RunnerMainTest : public testing::RunnerFixture {
  protected:
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static constexpr std::string_view kDefaultProgramText = kDefaultProgram;
};

// The program has CR LF line ends, which must not become part of the instructions.
TEST_F(RunnerMainTest, RunsAProgramFileAndPrintsOneLinePerBoard) {
    const std::string program = Write("p.txt", "00Turn\r\n01Clean\r\n");
    EXPECT_EQ(Run({program, "--seed", "42"}), kExitDone);
    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 2u);
    std::istringstream row(lines[1]);
    std::string seed, outcome;
    int steps = 0;
    // Reading by whitespace leaves the widths of the columns out of the test.
    row >> seed >> outcome >> steps;
    EXPECT_EQ(seed, "42");
    EXPECT_EQ(outcome, "halted");
    // Two instructions give three steps: Turn, Clean, and the step on which the run halts.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(err.str(), "");
}

TEST_F(RunnerMainTest, WithoutASeedUsesTheClockAndPrintsIt) {
    const std::string program = Write("p.txt", "00Turn\n");
    // The clock is read on both sides of the run, so the seed must lie between the two readings.
    // Both bounds are inclusive because the second often does not change in between.
    const std::uint32_t before = CalendarSeconds();
    ASSERT_EQ(Run({program, "--format", "csv"}), kExitDone);
    const std::uint32_t after = CalendarSeconds();
    const std::string row = OutLines().at(1);
    // The seed is the first field of the CSV row, so everything before the first comma is the
    // number.
    const auto seed = static_cast<std::uint32_t>(std::stoul(row.substr(0, row.find(','))));
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after);
}

// The heading "seed" and the outcome "error" stay English for programs that read the table; the
// message in column 9 is translated.
TEST_F(RunnerMainTest, MessagesComeInTheLocalesLanguageAndKeysAndCodesDoNot) {
    const std::string program = Write("p.txt", "00Turn\n01Can(x,1)\n");
    RunnerEnvironment german;
    german.Language = LanguageOfEnvironment(nullptr, "de_DE.UTF-8", "C");
    const int exit =
        RunnerMain({program, "--seed", "1", "--boards", "1", "--format", "csv"}, out, err, german);
    // The first two characters of a line are its slot number, so "5Go" is refused for '5G' when
    // the file is loaded, before any board is run.
    const std::string bad = Write("bad.txt", "5Go\n");
    std::ostringstream badOut;
    std::ostringstream badErr;
    const int badExit = RunnerMain({bad}, badOut, badErr, german);
    // The language outlives the call that chose it. It is put back before the first ASSERT, since
    // a failing ASSERT leaves the test at once and later tests would then get German messages.
    UseLanguage("en");
    ASSERT_EQ(exit, kExitDone);
    const auto rows = ParseCsv(out.str());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "seed");
    EXPECT_EQ(rows[1][1], "error");
    EXPECT_EQ(rows[1][9], "'x' ist keine gültige ganze Zahl");
    EXPECT_EQ(badExit, kExitFailed);
    EXPECT_EQ(badErr.str(), bad + ":1: '5G' ist keine gültige ganze Zahl\n");
}

// A board file's and a challenge file's faults and the text summary are read by people too.
TEST_F(RunnerMainTest, FileFaultsAndTheSummaryComeInTheLocalesLanguage) {
    const std::string program = Write("p.txt", "00Turn\n");
    const std::string board = Write("b.board", "robotsim board 1\nsize 40 9\n");
    const std::string challenge =
        Write("c.challenge", "robotsim challenge 1\ntitle x\ngoal clean\nstep-limit abc\n");
    RunnerEnvironment german;
    german.Language = LanguageOfEnvironment(nullptr, "de_DE.UTF-8", "C");
    std::ostringstream boardErr;
    std::ostringstream challengeErr;
    std::ostringstream ignored;
    const int boardExit = RunnerMain({program, "--board", board}, ignored, boardErr, german);
    const int challengeExit =
        RunnerMain({"--challenge", challenge, program}, ignored, challengeErr, german);
    const int summaryExit = RunnerMain({program, "--seed", "1", "--boards", "2"}, out, err, german);
    UseLanguage("en");
    EXPECT_EQ(boardExit, kExitFailed);
    EXPECT_EQ(boardErr.str(), board + ":2:6: ein Spielfeld hat 2 bis 30 Spalten, nicht 40\n");
    EXPECT_NE(challengeExit, kExitDone);
    EXPECT_EQ(challengeErr.str(),
              challenge + ":4:12: die Schrittgrenze ist eine ganze Zahl von 1 bis 10000000, " +
                  "nicht 'abc'\n");
    ASSERT_EQ(summaryExit, kExitDone);
    // The words are translated but the number keeps its decimal point, 0.0 and not 0,0. The line
    // end at the front of the text sought makes sure that the summary starts a line.
    EXPECT_NE(out.str().find("\n2 Spielfelder: 0.0% sauber (0); Median der Schritte "),
              std::string::npos)
        << out.str();
}

// Board rows go to standard output and the summary to the error stream, so each stream can be read
// as one table with one heading.
TEST_F(RunnerMainTest, CsvHasOneTableOnEachStream) {
    const std::string program = Write("p.txt", "00Turn\n01Can(x,1)\n");
    ASSERT_EQ(Run({program, "--seed", "1", "--boards", "3", "--format", "csv"}), kExitDone);
    const auto rows = ParseCsv(out.str());
    // Three boards and the heading. The seeds count up from the one given, hence 1 in the first
    // row and 3 in the last.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (CsvRow{"seed", "outcome", "steps", "simulated_ms", "marked", "reachable",
                               "cells", "steps_to_clean", "ms_to_clean", "message"}));
    EXPECT_EQ(rows[1][0], "1");
    EXPECT_EQ(rows[1][1], "error");
    EXPECT_EQ(rows[1][9], "'x' is not a valid integer value");
    EXPECT_EQ(rows[3][0], "3");
    const auto summary = ParseCsv(err.str());
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0][0], "boards");
    EXPECT_EQ(summary[1][0], "3");
    EXPECT_EQ(summary[1][9], "3");  // errors

    // With --summary the table moves from the error stream to the file, unchanged. The value
    // compared with was parsed before this second run, which empties err.
    const std::string file = (folder / "summary.csv").string();
    ASSERT_EQ(Run({program, "--seed", "1", "--boards", "3", "--format", "csv", "--summary", file}),
              kExitDone);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(ParseCsv(ReadFile(file)), summary);
}

TEST_F(RunnerMainTest, CsvReadsBackAsExactlyTheBoardRows) {
    // Texts with commas, quotes and line ends inside the messages and instructions.
    const std::string program =
        Write("p.txt", "00Turn\n01Rnd(02,03)\n02Can(\"a,b\",1)\n03Been(x y,\n");
    // Rnd sends each board to slot 2 or slot 3 by its seed, and each of the two slots fails with a
    // message of its own. Forty boards from a fixed seed are enough for both messages to turn up.
    ASSERT_EQ(Run({program, "--seed", "11", "--boards", "40", "--format", "csv"}), kExitDone);
    const auto rows = ParseCsv(out.str());
    ASSERT_EQ(rows.size(), 41u);
    std::set<std::string> messages;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), rows[0].size()) << "row " << i;
        // Row 1 has seed 11 and row 40 has seed 50, so the seed is the row's index plus 10.
        EXPECT_EQ(rows[i][0], std::to_string(10 + i));
        messages.insert(rows[i][9]);
    }
    // Arguments are split at commas without regard to quotes: "a,b" is cut after a, and its
    // opening quote stays in the message. In the CSV that quote is written doubled, and ParseCsv
    // turns it back into one.
    EXPECT_EQ(messages, (std::set<std::string>{"'\"a' is not a valid integer value",
                                               "'x y' is not a valid integer value"}));
}

// With --trace the table of steps takes standard output and the board's row moves to the error
// stream, so that two tables with different columns are not mixed.
TEST_F(RunnerMainTest, CsvTraceIsATableOfItsOwnWithTheFailingStep) {
    const std::string program = Write("p.txt", "00Turn\n01Can(x,1)\n");
    ASSERT_EQ(Run({program, "--seed", "2", "--format", "csv", "--trace"}), kExitDone);
    const auto steps = ParseCsv(out.str());
    // The heading and two steps: the step that fails is listed too, with its error in the last
    // column.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], (CsvRow{"seed", "step", "slot", "instruction", "col", "row", "heading",
                                "next", "period", "error"}));
    EXPECT_EQ(steps[2][3], "Can(x,1)");
    EXPECT_EQ(steps[2][7], "1");  // the counter stays on the failing slot
    EXPECT_EQ(steps[2][9], "'x' is not a valid integer value");
    EXPECT_EQ(ParseCsv(err.str()).size(), 2u);  // the board's row, apart
}

TEST_F(RunnerMainTest, JsonParsesAndCarriesTheTrace) {
    const std::string program = Write("p.txt", "00Turn\n01Go(1,2)\n02Can(-1,-1)\n");
    ASSERT_EQ(Run({program, "--seed", "3", "--boards", "2", "--format", "json", "--trace", "--cols",
                   "2", "--rows", "2", "--borders", "1"}),
              kExitDone);
    const auto json = nlohmann::json::parse(out.str());
    ASSERT_EQ(json["boards"].size(), 2u);
    const auto& board = json["boards"][0];
    EXPECT_EQ(board["seed"], 3);
    // Two columns by two rows make four cells.
    EXPECT_EQ(board["cells"], 4);
    EXPECT_GE(board["trace"].size(), 1u);
    EXPECT_EQ(board["trace"][0]["instruction"], "Turn");
    EXPECT_EQ(json["boards"][1]["seed"], 4);
    EXPECT_EQ(json["summary"]["boards"], 2);
    EXPECT_EQ(json["summary"]["errors"], 0);
}

// The output has to be valid UTF-8 whatever bytes the program holds, since the parser throws on a
// bad sequence.
TEST_F(RunnerMainTest, JsonCarriesAnyProgramTextAsUtf8) {
    // A UTF-8 text, and one in Latin-1, which reads as one character a byte as the window
    // reads it; quotes, backslashes and control characters among them.
    struct Case {
        // The line as it stands in the file, with its slot number 00, and the instruction expected
        // in the trace, without it.
        std::string bytes;
        std::string text;
    };
    // The first literal is split before its last letter because e is a hexadecimal digit and would
    // be read as part of \x9F. In the second case \xe9 followed by \x01 is not valid UTF-8, so
    // that byte stands for the character U+00E9 by itself.
    for (const Case& c : {Case{"00\"q\\\t\xC3\xA9\x01Gr\xC3\xB6\xC3\x9F"
                               "e",
                               "\"q\\\t\u00e9\u0001Gr\u00f6\u00dfe"},
                          Case{"00\"q\\\t\xe9\x01", "\"q\\\t\u00e9\u0001"}}) {
        const std::string program = Write("p.txt", c.bytes + "\n01Can(-1,-1)\n");
        ASSERT_EQ(Run({program, "--seed", "3", "--format", "json", "--trace"}), kExitDone);
        const auto json = nlohmann::json::parse(out.str());
        EXPECT_EQ(json["boards"][0]["trace"][0]["instruction"], c.text);
        EXPECT_EQ(json["boards"][0]["trace"][0]["instruction"].get<std::string>().size(),
                  nlohmann::json(c.text).get<std::string>().size());
    }
}

// Each line is parsed by itself, so an object spread over several lines would make the parser
// throw.
TEST_F(RunnerMainTest, JsonlIsOneObjectALine) {
    const std::string program = Write("p.txt", "00Turn\n01Can(x,1)\n");
    ASSERT_EQ(Run({program, "--seed", "1", "--boards", "2", "--format", "jsonl", "--trace"}),
              kExitDone);
    std::vector<std::string> types;
    for (const std::string& line : OutLines())
        types.push_back(nlohmann::json::parse(line)["type"]);
    // Two steps and then their board, twice, and the summary last: seven objects. A reader that
    // goes line by line thus has a board's steps before its result.
    EXPECT_EQ(types, (std::vector<std::string>{"step", "step", "board", "step", "step", "board",
                                               "summary"}));
}

// A terminal would obey these bytes: ESC [2J clears the screen, and ESC ]0; up to BEL sets the
// window's title. They have to be made visible both in the trace's instruction column and in the
// error message.
TEST_F(RunnerMainTest, TextEscapesControlCharacters) {
    const std::string program = Write("p.txt", "00Go\x1B[2J\n01Can(\x1B]0;x\x07,1)\n");
    ASSERT_EQ(Run({program, "--seed", "1", "--trace"}), kExitDone);
    EXPECT_EQ(out.str().find('\x1B'), std::string::npos);
    EXPECT_EQ(out.str().find('\x07'), std::string::npos);
    EXPECT_NE(out.str().find("Go\\x1B[2J"), std::string::npos);
    EXPECT_NE(out.str().find("'\\x1B]0;x\\x07' is not a valid integer value"), std::string::npos);
}

TEST_F(RunnerMainTest, TextTraceShowsEveryStep) {
    const std::string program = Write("p.txt", "00Turn\n01Can(-1,-1)\n");
    ASSERT_EQ(Run({program, "--seed", "5", "--trace"}), kExitDone);
    const auto lines = OutLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "seed 5");
    // The prefixes fix the layout: step is 8 characters wide and slot 6, so the instruction begins
    // at offset 14 in the heading and in the rows. Steps count from 1, slots from 0.
    EXPECT_EQ(lines[1].substr(0, 24), "step    slot  instructio");
    EXPECT_EQ(lines[2].substr(0, 20), "1       0     Turn  ");
    EXPECT_EQ(lines[3].substr(0, 24), "2       1     Can(-1,-1)");
}

TEST_F(RunnerMainTest, WritesTheFinalPicture) {
    const std::string program = Write("p.txt", "00Clean\n");
    const std::string png = (folder / "board.png").string();
    ASSERT_EQ(Run({program, "--seed", "5", "--png", png}), kExitDone);
    std::ifstream file(png, std::ios::binary);
    // Filled with NUL bytes first, so a picture that is absent or too short cannot compare equal
    // to the eight bytes of the PNG signature.
    std::string head(8, '\0');
    file.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
}

// A file that cannot be loaded as a whole is reported after the program's name, a faulty line as
// file:line:. In both cases nothing goes to standard output.
TEST_F(RunnerMainTest, ReportsBadFilesWithExitCodeOne) {
    struct Bad {
        std::string file;
        std::string message;
    };
    const std::string missing = (folder / "missing.txt").string();
    const std::string badSlot = Write("bad.txt", "00Go\n5Go\n");
    // "-1" does parse as a number, so unlike '5G' it is refused for its range. The message quotes
    // the line without its CR.
    const std::string negative = Write("neg.txt", "00Go\r\n01Go\r\n-1Go\r\n");
    // 1048577 bytes, one more than 1 MiB.
    const std::string big = Write("big.txt", std::string(1024 * 1024 + 1, 'x'));
    for (const Bad& bad :
         {Bad{missing, "robotsim-run: " + missing + ": Cannot open file " + missing},
          Bad{folder.string(),
              "robotsim-run: " + folder.string() + ": Cannot open file " + folder.string()},
          Bad{badSlot, badSlot + ":2: '5G' is not a valid integer value"},
          Bad{negative, negative + ":3: Slot number -1 in line '-1Go' is outside 00 to 99"},
          Bad{big, "robotsim-run: " + big + ": Text exceeds memo capacity"}}) {
        EXPECT_EQ(Run({bad.file, "--seed", "1"}), kExitFailed) << bad.file;
        EXPECT_EQ(err.str(), bad.message + "\n");
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(RunnerMainTest, AByteOrderMarkIsDropped) {
    // The literal is split after the mark because the zeros of "00" would otherwise be read as
    // more digits of \xBF. If the mark stayed in the text, it would stand where the first line's
    // slot number is expected.
    const std::string program = Write("bom.txt",
                                      "\xEF\xBB\xBF"
                                      "00Turn\r\n01Can(-1,-1)\r\n");
    ASSERT_EQ(Run({program, "--seed", "4", "--trace"}), kExitDone);
    EXPECT_EQ(OutLines().at(2).substr(0, 20), "1       0     Turn  ");
}

// Boards may finish in any order when several jobs share them, yet rows and summary must come out
// as with one job. The seed is fixed because the clock would give each run other boards.
TEST_F(RunnerMainTest, TheSameBytesForAnyNumberOfJobs) {
    const std::string program = Write("p.txt", std::string(kDefaultProgramText));
    for (const char* format : {"text", "csv", "json", "jsonl"}) {
        std::vector<std::string> outputs;
        for (const char* jobs : {"1", "2", "3"}) {
            ASSERT_EQ(Run({program, "--seed", "9", "--boards", "60", "--max-steps", "3000",
                           "--format", format, "--jobs", jobs}),
                      kExitDone);
            // Both streams are compared, since some formats write their summary to the error
            // stream.
            outputs.push_back(out.str() + "|" + err.str());
        }
        EXPECT_EQ(outputs[0], outputs[1]) << format;
        EXPECT_EQ(outputs[0], outputs[2]) << format;
    }
}

TEST_F(RunnerMainTest, ALeagueRanksTheProgramsOnTheSameBoards) {
    const std::string walk =
        Write("walk.txt", std::string(kDefaultProgramText) + "\n11Done(-1,03)\n");
    const std::string walkDone =
        Write("done.txt",
              "00Reset\n01Clean\n02Done(-1,03)\n03Rnd(06,04)\n04Turn\n05Turn\n"
              "06Rnd(08,07)\n07Turn\n08Can(09,03)\n09Go\n10Been(03,01)\n");
    const std::string stuck = Write("stuck.txt", "00Turn\n01Can(-1,-1)\n");
    // The boards and limits shared by the league and the single runs. They have to be the same, or
    // the summaries compared below would differ for that reason alone.
    const std::vector<std::string> common{"--seed", "5", "--boards",      "30",       "--cols", "5",
                                          "--rows", "4", "--until-clean", "--format", "json"};
    // Takes the programs by value so that the options can be added behind them. It uses EXPECT
    // because gtest's ASSERT macros work only in functions that return void.
    const auto run = [&](std::vector<std::string> programs) {
        programs.insert(programs.end(), common.begin(), common.end());
        EXPECT_EQ(Run(programs), kExitDone) << err.str();
        return nlohmann::json::parse(out.str());
    };
    // The program that never cleans a board is named first, so its last place can only come from
    // the ranking and not from the order of the arguments.
    const auto league = run({stuck, walkDone, walk});
    ASSERT_EQ(league["league"].size(), 3u);
    EXPECT_EQ(league["league"][2]["program"], stuck);  // it never cleans a board
    for (const auto& row : league["league"]) {
        // The plain auto copies the summary out of the temporary that run returns; a reference
        // into it would dangle. The league's own rows are not touched by these further runs, since
        // they were parsed into an object of their own.
        auto alone = run({row["program"].get<std::string>()})["summary"];
        auto ranked = row;
        // Rank and program name exist only in a league. Without them a row has to equal, field by
        // field, the summary of the same program run alone.
        ranked.erase("rank");
        ranked.erase("program");
        EXPECT_EQ(ranked, alone) << row["program"];
    }
    const auto& first = league["league"][0];
    const auto& second = league["league"][1];
    EXPECT_LE(first["median_steps_to_clean"].get<double>(),
              second["median_steps_to_clean"].get<double>());
}

TEST_F(RunnerMainTest, NoStepsGiveTheBoardAsItWasBeforeTheRun) {
    // The board and its picture before the first step: the generated board saved, and drawn
    // again from the file to the same pixels.
    const std::string program = std::string(ROBOTSIM_PROGRAMS) + "/prog3.txt";
    const std::string saved = (folder / "start.board").string();
    const std::string picture = (folder / "start.png").string();
    const std::string again = (folder / "again.png").string();
    // With a limit of 0 no instruction is carried out, so the saved board and the picture both
    // show the start.
    ASSERT_EQ(
        Run({program, "--seed", "5", "--max-steps", "0", "--save-board", saved, "--png", picture}),
        kExitDone)
        << err.str();
    EXPECT_NE(out.str().find("step limit         0"), std::string::npos) << out.str();
    // No seed is given, so it comes from the clock; the picture must match all the same, because
    // the board is read from the file and no step is run.
    ASSERT_EQ(Run({program, "--board", saved, "--max-steps", "0", "--png", again}), kExitDone);
    EXPECT_EQ(ReadFile(picture), ReadFile(again));
    // The generated board already has its robot placed, and the file has to say where.
    EXPECT_EQ(ReadFile(saved).find("robot none"), std::string::npos);
}

TEST_F(RunnerMainTest, RunsOnTheBoardOfAFileAndSavesTheBoardOfARun) {
    // A wall follower takes no coin flips, so on the saved board it does just what it did on
    // the generated one.
    const std::string program = std::string(ROBOTSIM_PROGRAMS) + "/prog2.txt";
    const std::string saved = (folder / "saved.board").string();
    ASSERT_EQ(Run({program, "--seed", "7", "--max-steps", "300", "--trace", "--save-board", saved}),
              kExitDone);
    const std::string generated = out.str();
    ASSERT_EQ(ReadFile(saved).substr(0, 17), "robotsim board 1\n");
    // The seed is given again because the trace prints it. Equal traces also show that the file
    // holds the board as it was before the first step, not after the run.
    ASSERT_EQ(Run({program, "--board", saved, "--seed", "7", "--max-steps", "300", "--trace"}),
              kExitDone);
    EXPECT_EQ(out.str(), generated);

    // K runs on the one board, the seeds driving only "Rnd".
    const std::string walk = std::string(ROBOTSIM_PROGRAMS) + "/prog3.txt";
    ASSERT_EQ(Run({walk, "--board", saved, "--seed", "1", "--boards", "5", "--format", "csv"}),
              kExitDone);
    const auto rows = ParseCsv(out.str());
    ASSERT_EQ(rows.size(), 6u);
    std::set<std::string> steps;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][5], rows[1][5]);  // the same reachable cells
        // 15 columns by 9 rows, the default size, make 135 cells.
        EXPECT_EQ(rows[i][6], "135");
        steps.insert(rows[i][2]);
    }
    EXPECT_GT(steps.size(), 1u);  // other coin flips, other walks
}

// The column points at the word at fault: in "robot 0 0 up" the heading begins at column 11.
TEST_F(RunnerMainTest, ABoardFileThatCannotBeReadIsNamedWithItsLineAndColumn) {
    const std::string program = Write("p.txt", "00Turn\n");
    const std::string bad = Write("bad.board", "robotsim board 1\nsize 2 2\nrobot 0 0 up\n");
    EXPECT_EQ(Run({program, "--board", bad}), kExitFailed);
    EXPECT_EQ(err.str(), bad + ":3:11: 'up' is not a heading; use north, east, south or west\n");
    const std::string missing = (folder / "none.board").string();
    EXPECT_EQ(Run({program, "--board", missing}), kExitFailed);
    EXPECT_EQ(err.str(), "robotsim-run: " + missing + ": Cannot open file " + missing + "\n");
    // The board file is bad as well, but the clash of --board with --cols is reported first:
    // arguments are checked before files are read.
    EXPECT_EQ(Run({program, "--board", bad, "--cols", "5"}), kExitUsage);
}

TEST_F(RunnerMainTest, AFullOutputIsAnErrorWithExitCodeOne) {
    const std::string program = Write("p.txt", "00Turn\n");
    // Declared before the stream, which only points to its buffer and must not outlive it.
    FailingBuffer full;
    std::ostream broken(&full);
    std::ostringstream messages;
    EXPECT_EQ(RunnerMain({program, "--seed", "1", "--boards", "5000"}, broken, messages),
              kExitFailed);
    // The reason is the system's text for ENOSPC, the value FailingBuffer leaves in errno. It goes
    // to the second stream, which still works.
    EXPECT_EQ(messages.str(), "robotsim-run: cannot write the output: No space left on device\n");
}

TEST_F(RunnerMainTest, ReportsBadArgumentsWithExitCodeTwo) {
    EXPECT_EQ(Run({"--cols", "1"}), kExitUsage);
    EXPECT_EQ(err.str(),
              "robotsim-run: --cols needs a whole number from 2 to 30, not '1'\n"
              "Try 'robotsim-run --help'.\n");
    // No arguments at all is a usage error, while --help needs no program, succeeds and writes to
    // standard output.
    EXPECT_EQ(Run({}), kExitUsage);
    EXPECT_EQ(Run({"--help"}), kExitDone);
    EXPECT_NE(out.str().find("Usage: robotsim-run PROGRAM.txt"), std::string::npos);
}

TEST_F(RunnerMainTest, WritesNothingWhereThePictureCannotGo) {
    const std::string program = Write("p.txt", "00Clean\n");
    const std::string png = (folder / "no-such-folder" / "board.png").string();
    EXPECT_EQ(Run({program, "--seed", "5", "--png", png}), kExitFailed);
    EXPECT_EQ(err.str(), "robotsim-run: Cannot write file " + png + "\n");
    EXPECT_FALSE(fs::exists(png));
    // Here the picture's folder exists but the program does not. The failed load must not leave an
    // empty or half-made picture behind.
    EXPECT_EQ(Run({(folder / "missing.txt").string(), "--png", (folder / "b.png").string()}),
              kExitFailed);
    EXPECT_FALSE(fs::exists(folder / "b.png"));
}

}  // namespace
}  // namespace robotsim
