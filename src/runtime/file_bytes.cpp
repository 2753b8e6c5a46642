#include "runtime/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "runtime/errors.h"
#include "runtime/translation.h"

namespace robotsim {

std::string ReadFileBytes(const std::string& name, std::size_t limit) {
    const FileError cannotOpen(Fill(Core::Tr("Cannot open file %1"), {name}));
    std::error_code error;
    if (name.empty() || std::filesystem::is_directory(name, error))
        throw cannotOpen;
    std::ifstream file(name, std::ios::binary);
    if (!file)
        throw cannotOpen;

    std::string text;
    char buffer[64 * 1024];
    while (text.size() <= limit && (file.read(buffer, sizeof buffer) || file.gcount() > 0))
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        throw cannotOpen;
    if (text.size() > limit + 1)
        text.resize(limit + 1);
    return text;
}

}  // namespace robotsim
