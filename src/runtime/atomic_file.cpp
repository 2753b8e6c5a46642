#include "runtime/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "runtime/errors.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

// Writes all of bytes to fd, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The name at the end of the chain of symbolic links that a name starts, each read relative to
// its own folder: where a link that leads to no file yet would have it made. Empty when the
// chain is too long or cannot be read.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    namespace fs = std::filesystem;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return {};
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return {};
}

void WriteThrough(const std::string& path, std::string_view bytes, const FileError& cannotWrite) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw cannotWrite;
    const bool written = WriteAll(fd, bytes);
    if (::close(fd) != 0 || !written)
        throw cannotWrite;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const FileError cannotWrite(Fill(Core::Tr("Cannot write file %1"), {path}));
    namespace fs = std::filesystem;
    if (path.empty())
        throw cannotWrite;
    // stat follows every link, the system's own (/dev/stdout, /proc/self/fd/1) included.
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        throw cannotWrite;
    if (exists && !S_ISREG(existing.st_mode))
        return WriteThrough(path, bytes, cannotWrite);
    std::error_code error;
    const fs::path target = exists ? fs::canonical(path, error) : FollowLinks(path);
    if (error || target.empty())
        throw cannotWrite;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A name of our own beside the target, so the rename stays within one file system.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(::getpid());
        name += '.';
        name += std::to_string(attempt);
        name += ".tmp";
        temporary = (folder / name).string();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            throw cannotWrite;
    }
    if (fd < 0)
        throw cannotWrite;

    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw cannotWrite;
    }
}

}  // namespace robotsim
