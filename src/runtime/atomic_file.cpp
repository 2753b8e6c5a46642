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

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path)
    : cannotWrite_(Fill(Core::Tr("Cannot write file %1"), {path})) {
    namespace fs = std::filesystem;
    if (path.empty())
        throw cannotWrite_;
    // stat follows every link, the system's own (/dev/stdout, /proc/self/fd/1) included.
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        throw cannotWrite_;
    if (exists && !S_ISREG(existing.st_mode)) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0)
            throw cannotWrite_;
        target_ = path;
        return;
    }
    std::error_code error;
    const fs::path target = exists ? fs::canonical(path, error) : FollowLinks(path);
    if (error || target.empty())
        throw cannotWrite_;
    target_ = target.string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A name of our own beside the target, so the rename stays within one file system.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(::getpid());
        name += '.';
        name += std::to_string(attempt);
        name += ".tmp";
        temporary_ = (folder / name).string();
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            throw cannotWrite_;
    }
    if (fd_ < 0)
        throw cannotWrite_;
    if (exists)
        ::fchmod(fd_, existing.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0)
        ::close(fd_);
    if (fd_ >= 0 && !temporary_.empty())
        std::remove(temporary_.c_str());
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0 || !WriteAll(fd_, bytes))
        throw cannotWrite_;
}

void AtomicFileWriter::Commit() {
    if (fd_ < 0)
        throw cannotWrite_;
    const bool synced = temporary_.empty() || ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (temporary_.empty()) {
        if (!closed)
            throw cannotWrite_;
        return;
    }
    if (!synced || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        std::remove(temporary_.c_str());
        throw cannotWrite_;
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter file(path);
    file.Write(bytes);
    file.Commit();
}

}  // namespace robotsim
