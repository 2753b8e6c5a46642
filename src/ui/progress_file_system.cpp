#include "ui/progress_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "runtime/atomic_file.h"
#include "runtime/file_bytes.h"
#include "world/progress_file.h"

namespace robotsim {

bool DiskProgressFileSystem::Exists(const QString& path) const {
    return QFileInfo::exists(path);
}

std::string DiskProgressFileSystem::Read(const QString& path) const {
    return ReadFileBytes(path.toStdString(), kProgressFileCapacity);
}

void DiskProgressFileSystem::Write(const QString& path, const std::string& bytes) {
    WriteFileAtomically(path.toStdString(), bytes);
}

std::optional<QString> DiskProgressFileSystem::Rename(const QString& from, const QString& to) {
    QFile file(from);
    if (file.rename(to))
        return std::nullopt;
    return file.errorString();
}

bool DiskProgressFileSystem::MakeFolder(const QString& path) {
    return QDir().mkpath(path);
}

QStringList DiskProgressFileSystem::Files(const QString& folder, const QString& pattern) const {
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Time);
}

}  // namespace robotsim
