#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "program/program_check.h"
#include "report/output_format.h"

namespace robotsim {

// The checker's findings of one program file.
struct FileFindings {
    std::string File;
    std::vector<Finding> Findings;
};

// The findings as compilers write them in text ("prog.txt:3:3: warning: ..."; a text that
// loading refuses is an error), or as a table of file, line, column, kind and message in CSV,
// JSON or JSON lines. Program texts are written with their control characters escaped.
void WriteFindings(std::ostream& out, OutputFormat format, const std::vector<FileFindings>& files);

}  // namespace robotsim
