#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/board_shrink.h"
#include "batch/challenge_grading.h"
#include "batch/class_grading.h"
#include "batch/class_programs.h"
#include "batch/value_distribution.h"
#include "program/program_store.h"
#include "raster/canvas.h"
#include "world/board_description.h"
#include "world/challenge.h"

namespace robotsim {

// What a teacher's report shows of a class graded on a challenge, gathered from the graded
// boards as they come and finished with the pictures and the shrinking.

// A picture of a board as the report shows it: its size and its PNG image, encoded while
// the programs are finished side by side. The page's core has no PNG encoder (the browser has
// one): there a picture keeps its pixels, R, G, B, A in memory, for the page to encode.
struct ReportPicture {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::string Png;
    std::vector<std::uint32_t> Pixels;
};
ReportPicture PictureOf(const Canvas& canvas);

// One board's line in "Every board".
struct ReportedBoard {
    std::int64_t Index = 0;
    std::string Label;
    RunEnd Outcome = RunEnd::Halted;
    std::int64_t Steps = 0;
    BoardGrade Grade;
};

// The failing boards of one reason, with the picture of the first after its failing run.
struct FailureGroup {
    FailReason Reason = FailReason::None;
    std::int64_t Count = 0;
    std::int64_t FirstIndex = 0;
    std::string FirstLabel;
    std::string FirstWhy;
    ReportPicture Picture;
};

// How often the robot stood on each cell, summed over the boards of one size.
struct HeatMap {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::int64_t Boards = 0;
    std::vector<std::int64_t> Visits;  // col * Rows + row
};

// A line of the program and on how many boards its slot ran; nothing for a line that loading
// put in no slot (after the first empty line, or replaced by a later line for its slot).
struct LineCoverage {
    std::string Text;
    std::optional<std::int64_t> Boards;
};

// The smallest board found on which the program still fails as on its first failing board.
struct SmallestFailure {
    std::string Label;  // the board it was shrunk from
    std::uint32_t Seed = 0;
    std::int64_t StepLimit = 0;
    ShrunkBoard Shrunk;
    ReportPicture Picture;  // after the failing run
};

struct ProgramReport {
    ProgramGrade Grade;
    bool Loaded = true;  // false: the text could not be loaded, and nothing ran
    ValueDistribution Steps;
    std::vector<FailureGroup> Failures;  // in the order their reasons first failed
    std::vector<LineCoverage> Coverage;
    std::vector<HeatMap> Heat;  // in the order the sizes first came
    std::optional<SmallestFailure> Smallest;
    std::vector<ReportedBoard> Boards;
};

// A board of the challenge that programs of the class failed, drawn as it starts.
struct HardBoard {
    std::int64_t Index = 0;
    std::string Label;
    std::int64_t FailedBy = 0;
    ReportPicture Picture;
};

struct ClassReport {
    std::string Title;
    std::int64_t BoardCount = 0;
    std::int64_t ProgramCount = 0;  // loaded or not
    std::int64_t LoadedCount = 0;
    std::vector<ProgramReport> Programs;  // in the order given
    std::vector<HardBoard> Hard;          // the most failed first, at most kHardBoards
    // A large class's: its programs that failed, each with its failing boards alone, so that
    // the page stays one a browser opens (no pictures of programs, no shrinking).
    bool Folded = false;
};

class ClassReportBuilder {
  public:
    static constexpr std::size_t kHardBoards = 6;
    static constexpr int kShrinkTries = 300;

    // The challenge and its runs must outlive the builder; the programs are the loaded ones,
    // as GradePrograms numbers them, graded with a tally kept.
    ClassReportBuilder(const Challenge& challenge, const std::vector<ChallengeRun>& runs,
                       std::vector<ClassProgram> programs, bool folded = false);

    // The report of one group of a class, whose hard boards are those of the whole class
    // (HardBoardTally): Finish draws none.
    void LeaveHardBoards() { hardBoards_ = false; }

    // A graded board of programs[board.Program], as GradePrograms hands it over, with its
    // result's end board and tally still in it.
    void Add(const GradedBoard& board);

    // The report, with the class table's rows in the order given, each naming the program
    // (an index into programs, or nothing for one that could not be loaded). Draws the
    // pictures and shrinks each program's first failing board, once for each builder.
    // The programs are finished on the given number of threads.
    ClassReport Finish(const std::vector<ProgramGrade>& rows,
                       const std::vector<std::optional<std::size_t>>& programOfRow,
                       int threads = 1);

  private:
    struct Gathered {
        ValueDistribution Steps;
        std::vector<FailureGroup> Failures;
        std::vector<std::optional<BoardDescription>> FailureEnds;  // a group's first end board
        std::array<std::int64_t, ProgramStore::kSlotCount> SlotBoards{};
        std::vector<HeatMap> Heat;
        std::vector<ReportedBoard> Boards;
    };

    ProgramReport Report(std::size_t program, const ProgramGrade& grade);
    ReportPicture FailurePicture(std::size_t program, const FailureGroup& group,
                                 const std::optional<BoardDescription>& end) const;

    const Challenge& challenge_;
    const std::vector<ChallengeRun>& runs_;
    std::vector<ClassProgram> programs_;
    bool folded_;
    bool hardBoards_ = true;
    std::vector<Gathered> gathered_;
    std::vector<std::int64_t> failedBy_;  // for each run, the programs that failed it
};

// The runs most programs failed, given how many failed each: the most failed first, at most
// ClassReportBuilder::kHardBoards.
std::vector<std::size_t> HardestRuns(const std::vector<std::int64_t>& failedBy);

// The picture of a board as it is described, drawn as the window draws it.
Canvas DrawBoard(const BoardDescription& board);

}  // namespace robotsim
