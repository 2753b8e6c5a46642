#include "batch/class_programs.h"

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
    for (std::size_t k = 0; k < grading.Builders.size() && k < FileOf.size(); ++k) {
        rows[FileOf[k]] = grading.Builders[k].Grade(cancelled);
        rows[FileOf[k]]->Findings = Findings[FileOf[k]];
    }
    std::vector<ProgramGrade> table;
    for (const std::optional<ProgramGrade>& row : rows) {
        if (row)
            table.push_back(*row);
    }
    return table;
}

std::vector<std::optional<std::size_t>> ClassPrograms::ProgramOfRow() const {
    std::vector<std::optional<std::size_t>> programOf(Rows.size());
    for (std::size_t k = 0; k < FileOf.size(); ++k)
        programOf[FileOf[k]] = k;
    return programOf;
}

ClassPrograms LoadClassPrograms(
    const std::vector<std::string>& files,
    const std::function<bool(const std::string& file, const RobotSimError& error)>& onError) {
    ClassPrograms programs;
    programs.Rows.resize(files.size());
    programs.Findings.resize(files.size());
    for (std::size_t p = 0; p < files.size(); ++p) {
        const std::string& file = files[p];
        ClassProgram program{file, {}, {}};
        try {
            const LineList lines = LineList::FromText(ReadProgramText(file));
            programs.Findings[p] = static_cast<std::int64_t>(CheckProgram(lines).size());
            LoadProgram(program.Store, lines);
            for (int line = 0; line < lines.Count(); ++line)
                program.Lines.push_back(lines.Line(line));
        } catch (const RobotSimError& error) {
            programs.Rows[p] = LoadFailure(file, error.what());
            programs.Rows[p]->Findings = programs.Findings[p];
            if (!onError(file, error))
                return programs;
            continue;
        }
        programs.Loaded.push_back(std::move(program));
        programs.FileOf.push_back(p);
    }
    return programs;
}

}  // namespace robotsim
