#include "runtime/spool_file.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "runtime/translation.h"

namespace robotsim {

SpoolFile::SpoolFile(const std::string& output)
    : cannotWrite_(Fill(Core::Tr("Cannot write file %1"), {output})) {
    std::string name = std::filesystem::path(output).string() + ".spool-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd >= 0) {
        ::unlink(name.c_str());
        file_ = ::fdopen(fd, "w+b");
        if (!file_)
            ::close(fd);
    } else {
        file_ = std::tmpfile();
    }
    if (!file_)
        throw cannotWrite_;
}

SpoolFile::~SpoolFile() {
    std::fclose(file_);
}

void SpoolFile::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        throw cannotWrite_;
}

void SpoolFile::CopyTo(const std::function<void(std::string_view)>& to) {
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
        throw cannotWrite_;
    std::array<char, 1 << 16> piece{};
    for (;;) {
        const std::size_t read = std::fread(piece.data(), 1, piece.size(), file_);
        if (read > 0)
            to(std::string_view(piece.data(), read));
        if (read < piece.size())
            break;
    }
    if (std::ferror(file_) || std::fseek(file_, 0, SEEK_END) != 0)
        throw cannotWrite_;
}

}  // namespace robotsim
