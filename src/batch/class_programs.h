#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/challenge_grading.h"
#include "batch/class_grading.h"
#include "program/program_store.h"
#include "runtime/errors.h"

namespace robotsim {

// A program of a class as grading and the report need it: its name, its text's lines and its
// store.
struct ClassProgram {
    std::string Name;
    std::vector<std::string> Lines;
    ProgramStore Store;
};

// A class's program files, read and loaded for grading: the ones that loaded, in their order,
// and for every file its row of the class table, filled in already for those that did not.
struct ClassPrograms {
    std::vector<ClassProgram> Loaded;
    std::vector<std::size_t> FileOf;  // each loaded program's index among the files
    std::vector<std::optional<std::int64_t>> Findings;  // the checker's, a file each
    std::vector<std::optional<ProgramGrade>> Rows;      // a file each; empty for a loaded one

    std::vector<ProgramStore> Stores() const;
    std::vector<std::string> Names() const;
    // The class table once the loaded programs were graded: every file's row in its order.
    std::vector<ProgramGrade> Table(const ClassGrading& grading, bool cancelled) const;
    // Names the likely mistake of each failing row of the table, from its first failing board,
    // on up to so many threads.
    void NameMistakes(std::vector<ProgramGrade>& table, const Challenge& challenge,
                      const std::vector<ChallengeRun>& runs, int threads = 1) const;
    // For each row of the table, the loaded program it grades, or nothing.
    std::vector<std::optional<std::size_t>> ProgramOfRow() const;
};

// Reads each file, checks its text and loads it. A file that cannot be read or loaded gets a
// load failure for its row, and onError hears of it; onError returning false stops the
// loading there.
ClassPrograms LoadClassPrograms(
    const std::vector<std::string>& files,
    const std::function<bool(const std::string& file, const RobotSimError& error)>& onError);

// A program of a class given as its text, as a hand-in carries it.
struct ProgramText {
    std::string Name;
    std::vector<std::string> Lines;
};

// Checks and loads each program; one that cannot be loaded gets a load failure for its row.
ClassPrograms LoadClassProgramTexts(const std::vector<ProgramText>& texts);

}  // namespace robotsim
