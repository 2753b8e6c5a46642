#include "runtime/program_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "runtime/errors.h"

namespace robotsim {

std::string ReadProgramFile(const std::string& name) {
    const FileError cannotOpen("Cannot open file " + name);
    std::error_code error;
    if (name.empty() || std::filesystem::is_directory(name, error))
        throw cannotOpen;
    std::ifstream file(name, std::ios::binary);
    if (!file)
        throw cannotOpen;

    std::string text;
    char buffer[64 * 1024];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > kTextCapacity)
            throw FileError("Text exceeds memo capacity");
    }
    if (file.bad())
        throw cannotOpen;
    return text;
}

}  // namespace robotsim
