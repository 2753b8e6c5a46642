/*
 * Turns a program file into text in two steps, which can also be called apart: the bytes within
 * the size limit, then their conversion.
 */
#include "runtime/program_file.h"

#include "runtime/errors.h"
#include "runtime/file_bytes.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "runtime/utf8.h"

namespace robotsim {

std::string ReadProgramFile(const std::string& name) {
    std::string text = ReadFileBytes(name, kTextCapacity);
    // Exactly kTextCapacity bytes still pass; a larger size throws.
    if (text.size() > kTextCapacity)
        throw FileError(Core::Tr("Text exceeds memo capacity"));
    return text;
}

std::string ProgramTextFromBytes(std::string_view bytes) {
    // Every line end becomes LF.
    const std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(bytes));
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    // The check covers the whole text, so one bad byte makes every byte from 0x80 up count as its
    // own character.
    return IsValidUtf8(text) ? text : Latin1ToUtf8(text);
}

std::string ReadProgramText(const std::string& name) {
    return ProgramTextFromBytes(ReadProgramFile(name));
}

}  // namespace robotsim
