#include "runtime/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/errors.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

// Closes the file however the reading ends.
class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::string ReadFileBytes(const std::string& name, std::size_t limit) {
    const MissingFileError cannotOpen(Fill(Core::Tr("Cannot open file %1"), {name}));
    if (name.empty())
        throw cannotOpen;
    // Opened without waiting: a FIFO with no writer would hold the open for ever, and no signal
    // would end it. What it is comes from the file opened, not from a look at the name before.
    const OpenFile file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Fd() < 0)
        throw cannotOpen;
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0 || S_ISDIR(info.st_mode))
        throw cannotOpen;
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
        throw FileError(Fill(Core::Tr("%1 is not a regular file"), {name}));
    const int flags = ::fcntl(file.Fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Fd(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw cannotOpen;

    std::string text;
    char buffer[64 * 1024];
    while (text.size() <= limit) {
        const ssize_t got = ::read(file.Fd(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw cannotOpen;
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (text.size() > limit + 1)
        text.resize(limit + 1);
    return text;
}

}  // namespace robotsim
