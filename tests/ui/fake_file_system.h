#pragma once

#include <QRegularExpression>
#include <map>
#include <optional>
#include <string>

#include "runtime/errors.h"
#include "ui/progress_file_system.h"

namespace robotsim::testing {

// Files in memory, for the window's kept progress: every rename can be made to fail, and the
// files listed come newest first by the order they were written.
class FakeFileSystem final : public ProgressFileSystem {
  public:
    bool failRenames = false;
    bool failWrites = false;
    int renames = 0;

    bool Exists(const QString& path) const override { return files_.count(path) != 0; }
    std::string Read(const QString& path) const override {
        const auto found = files_.find(path);
        if (found == files_.end())
            throw FileError("Cannot open file " + path.toStdString());
        return found->second.Bytes;
    }
    void Write(const QString& path, const std::string& bytes) override {
        if (failWrites)
            throw FileError("Cannot write file " + path.toStdString());
        files_[path] = File{bytes, ++written_};
    }
    std::optional<QString> Rename(const QString& from, const QString& to) override {
        ++renames;
        if (failRenames)
            return QStringLiteral("Permission denied");
        if (!Exists(from) || Exists(to))
            return QStringLiteral("No such file or it is there");
        files_[to] = files_[from];
        files_.erase(from);
        return std::nullopt;
    }
    bool MakeFolder(const QString&) override { return true; }
    QStringList Files(const QString& folder, const QString& pattern) const override {
        const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern));
        std::multimap<int, QString, std::greater<>> newest;
        for (const auto& [path, file] : files_) {
            const QString name = path.mid(path.lastIndexOf('/') + 1);
            if (path == folder + '/' + name && match.match(name).hasMatch())
                newest.emplace(file.Written, name);
        }
        QStringList names;
        for (const auto& [written, name] : newest)
            names << name;
        return names;
    }
    QStringList All() const {
        QStringList paths;
        for (const auto& [path, file] : files_)
            paths << path;
        return paths;
    }

  private:
    struct File {
        std::string Bytes;
        int Written = 0;
    };
    std::map<QString, File> files_;
    int written_ = 0;
};

}  // namespace robotsim::testing
