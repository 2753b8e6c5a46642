#include "report/finding_report.h"

#include <nlohmann/json.hpp>

#include "report/text_escape.h"
#include "runtime/file_position.h"

namespace robotsim {
namespace {

using Json = nlohmann::ordered_json;

Json JsonOf(const std::string& file, const Finding& f) {
    return Json{{"file", file},
                {"line", f.Line},
                {"column", f.Column},
                {"kind", std::string(FindingKindName(f.Kind))},
                {"message", f.Message}};
}

std::string Dump(const Json& value) {
    return JsonWithHiddenEscaped(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void WriteFindings(std::ostream& out, OutputFormat format, const std::vector<FileFindings>& files) {
    switch (format) {
        case OutputFormat::Text:
            for (const FileFindings& file : files) {
                for (const Finding& f : file.Findings) {
                    const char* level = f.Kind == FindingKind::Refused ? "error: " : "warning: ";
                    // The escape runs over the whole line, file name included; the newline is
                    // added afterwards so that it stays a real line end.
                    out << EscapeControls(
                               FilePositionMessage(file.File, f.Line, f.Column, level + f.Message))
                        << '\n';
                }
            }
            return;
        case OutputFormat::Csv:
            out << "file,line,column,kind,message\n";
            for (const FileFindings& file : files) {
                for (const Finding& f : file.Findings) {
                    out << CsvField(file.File) << ',' << f.Line << ',' << f.Column << ','
                        << FindingKindName(f.Kind) << ',' << CsvField(f.Message) << '\n';
                }
            }
            return;
        case OutputFormat::Json: {
            // Starts as an array because a default Json is null: without findings this prints []
            // rather than null.
            Json all = Json::array();
            for (const FileFindings& file : files) {
                for (const Finding& f : file.Findings)
                    all.push_back(JsonOf(file.File, f));
            }
            out << Dump(all) << '\n';
            return;
        }
        case OutputFormat::Jsonl:
            for (const FileFindings& file : files) {
                for (const Finding& f : file.Findings)
                    out << Dump(JsonOf(file.File, f)) << '\n';
            }
            return;
    }
}

}  // namespace robotsim
