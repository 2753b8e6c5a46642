#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace robotsim {

// The few file operations that the window's kept progress needs, behind an interface so that
// their failures (a rename refused, a full disk) can be tried in tests.
class ProgressFileSystem {
  public:
    virtual ~ProgressFileSystem() = default;

    virtual bool Exists(const QString& path) const = 0;
    // The file's bytes, up to a progress file's size. Throws FileError.
    virtual std::string Read(const QString& path) const = 0;
    // The whole file, the old one replaced only once the new one is complete. Throws FileError.
    virtual void Write(const QString& path, const std::string& bytes) = 0;
    // Renames a file, never over one that is there. Gives why it failed, or nothing.
    virtual std::optional<QString> Rename(const QString& from, const QString& to) = 0;
    // Makes the folder and the ones above it; false when it cannot.
    virtual bool MakeFolder(const QString& path) = 0;
    // The names of the folder's files that match a pattern such as "a-*.progress", the most
    // recently written first.
    virtual QStringList Files(const QString& folder, const QString& pattern) const = 0;
};

// The user's own file system.
class DiskProgressFileSystem final : public ProgressFileSystem {
  public:
    bool Exists(const QString& path) const override;
    std::string Read(const QString& path) const override;
    void Write(const QString& path, const std::string& bytes) override;
    std::optional<QString> Rename(const QString& from, const QString& to) override;
    bool MakeFolder(const QString& path) override;
    QStringList Files(const QString& folder, const QString& pattern) const override;
};

}  // namespace robotsim
