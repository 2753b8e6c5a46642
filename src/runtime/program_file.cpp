#include "runtime/program_file.h"

#include "runtime/errors.h"
#include "runtime/file_bytes.h"
#include "runtime/utf8.h"

namespace robotsim {

std::string ReadProgramFile(const std::string& name) {
    std::string text = ReadFileBytes(name, kTextCapacity);
    if (text.size() > kTextCapacity)
        throw FileError("Text exceeds memo capacity");
    return text;
}

std::string ProgramTextFromBytes(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());

    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text.push_back('\n');
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            text.push_back(bytes[i]);
        }
    }
    return IsValidUtf8(text) ? text : Latin1ToUtf8(text);
}

std::string ReadProgramText(const std::string& name) {
    return ProgramTextFromBytes(ReadProgramFile(name));
}

}  // namespace robotsim
