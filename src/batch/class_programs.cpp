#include "batch/class_programs.h"

#include <algorithm>
#include <utility>

#include "batch/mistake_finder.h"
#include "batch/parallel_for.h"
#include "program/program_check.h"
#include "program/program_text.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"

namespace robotsim {

std::vector<ProgramStore> ClassPrograms::Stores() const {
    std::vector<ProgramStore> stores;
    for (const ClassProgram& program : Loaded)
        stores.push_back(program.Store);
    return stores;
}

std::vector<std::string> ClassPrograms::Names() const {
    std::vector<std::string> names;
    for (const ClassProgram& program : Loaded)
        names.push_back(program.Name);
    return names;
}

std::vector<ProgramGrade> ClassPrograms::Table(const ClassGrading& grading, bool cancelled) const {
    std::vector<std::optional<ProgramGrade>> rows = Rows;
    // With three files of which the second failed to load, FileOf is {0, 2}: builder 1 fills row
    // 2, and row 1 keeps its load failure.
    for (std::size_t k = 0; k < grading.Builders.size() && k < FileOf.size(); ++k) {
        rows[FileOf[k]] = grading.Builders[k].Grade(cancelled);
        rows[FileOf[k]]->Findings = Findings[FileOf[k]];
    }
    std::vector<ProgramGrade> table;
    for (const std::optional<ProgramGrade>& row : rows) {
        // A row is still empty here if loading was stopped before its file; it is left out.
        if (row)
            table.push_back(*row);
    }
    return table;
}

void ClassPrograms::NameMistakes(std::vector<ProgramGrade>& table, const Challenge& challenge,
                                 const std::vector<ChallengeRun>& runs, int threads) const {
    const std::vector<std::optional<std::size_t>> programOf = ProgramOfRow();
    // Each row's mistake is found on its own, so the rows share the threads.
    ParallelFor(std::min(table.size(), programOf.size()), threads, [&](std::size_t row) {
        ProgramGrade& grade = table[row];
        if (!programOf[row] || !grade.FirstFailing ||
            static_cast<std::size_t>(*grade.FirstFailing) >= runs.size() ||
            grade.Failure.Reason == FailReason::Cancelled)
            return;
        const ClassProgram& program = Loaded[*programOf[row]];
        grade.LikelyMistake =
            FindMistake(program.Store, challenge,
                        runs[static_cast<std::size_t>(*grade.FirstFailing)], &program.Lines);
    });
}

std::vector<std::optional<std::size_t>> ClassPrograms::ProgramOfRow() const {
    std::vector<std::optional<std::size_t>> programOf(Rows.size());
    for (std::size_t k = 0; k < FileOf.size(); ++k)
        programOf[FileOf[k]] = k;
    return programOf;
}

namespace {

// Checks and loads one program of the class into its row; a program that cannot be loaded
// gets its load failure there. Gives the error, if there was one.
std::optional<RobotSimError> AddProgram(ClassPrograms& programs, std::size_t row, std::string name,
                                        const LineList& lines) {
    ClassProgram program{std::move(name), {}, {}};
    try {
        // Checking comes before loading, so that a text that fails to load can still show its
        // number of findings.
        programs.Findings[row] = static_cast<std::int64_t>(CheckProgram(lines).size());
        LoadProgram(program.Store, lines);
    } catch (const RobotSimError& error) {
        programs.Rows[row] = LoadFailure(program.Name, error.what());
        programs.Rows[row]->Findings = programs.Findings[row];
        return error;
    }
    program.Lines = lines.Lines();
    programs.Loaded.push_back(std::move(program));
    programs.FileOf.push_back(row);
    return std::nullopt;
}

}  // namespace

ClassPrograms LoadClassPrograms(
    const std::vector<std::string>& files,
    const std::function<bool(const std::string& file, const RobotSimError& error)>& onError) {
    ClassPrograms programs;
    programs.Rows.resize(files.size());
    programs.Findings.resize(files.size());
    for (std::size_t p = 0; p < files.size(); ++p) {
        std::optional<RobotSimError> error;
        try {
            error =
                AddProgram(programs, p, files[p], LineList::FromText(ReadProgramText(files[p])));
        } catch (const RobotSimError& unread) {
            // AddProgram turns its own load errors into a row, so what lands here comes from
            // reading the file or splitting its text, before there were findings.
            programs.Rows[p] = LoadFailure(files[p], unread.what());
            error = unread;
        }
        if (error && !onError(files[p], *error))
            return programs;
    }
    return programs;
}

ClassPrograms LoadClassProgramTexts(const std::vector<ProgramText>& texts) {
    ClassPrograms programs;
    programs.Rows.resize(texts.size());
    programs.Findings.resize(texts.size());
    // The returned errors are dropped, as each failure already stands in its row.
    for (std::size_t p = 0; p < texts.size(); ++p)
        AddProgram(programs, p, texts[p].Name, LineList(texts[p].Lines));
    return programs;
}

}  // namespace robotsim
