#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/atomic_file.h"
#include "runtime/spool_file.h"

namespace robotsim {

// Where a report made group by group sets its parts aside until the page is put together:
// spools, each written in pieces as the groups are graded, then the page, written in order of
// bytes of its own and whole spools. The runner's and the window's are files; the page's are
// the browser's (blobs), so that neither holds the report in memory.
class ReportSpools {
  public:
    ReportSpools() = default;
    ReportSpools(const ReportSpools&) = delete;
    ReportSpools& operator=(const ReportSpools&) = delete;
    virtual ~ReportSpools() = default;

    // A new spool's number: they are numbered 0, 1, ... in the order they are made.
    virtual std::size_t NewSpool() = 0;
    virtual void Spool(std::size_t spool, std::string_view bytes) = 0;
    virtual void Page(std::string_view bytes) = 0;
    virtual void PageSpool(std::size_t spool) = 0;
    // The page is whole.
    virtual void Commit() = 0;
};

// Spools in files beside the page's file, which is written by the atomic file's rules. Every
// failure throws FileError.
class FileReportSpools final : public ReportSpools {
  public:
    explicit FileReportSpools(std::string file) : file_(std::move(file)) {}

    std::size_t NewSpool() override;
    void Spool(std::size_t spool, std::string_view bytes) override;
    void Page(std::string_view bytes) override;
    void PageSpool(std::size_t spool) override;
    void Commit() override;

  private:
    AtomicFileWriter& PageFile();

    std::string file_;
    std::vector<std::unique_ptr<SpoolFile>> spools_;
    std::optional<AtomicFileWriter> page_;  // once the page is begun
};

}  // namespace robotsim
