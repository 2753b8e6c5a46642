#include "report/report_spools.h"

namespace robotsim {

std::size_t FileReportSpools::NewSpool() {
    spools_.push_back(std::make_unique<SpoolFile>(file_));
    return spools_.size() - 1;
}

void FileReportSpools::Spool(std::size_t spool, std::string_view bytes) {
    spools_.at(spool)->Write(bytes);
}

AtomicFileWriter& FileReportSpools::PageFile() {
    if (!page_)
        page_.emplace(file_);
    return *page_;
}

void FileReportSpools::Page(std::string_view bytes) {
    PageFile().Write(bytes);
}

void FileReportSpools::PageSpool(std::size_t spool) {
    AtomicFileWriter& page = PageFile();
    spools_.at(spool)->CopyTo([&page](std::string_view bytes) { page.Write(bytes); });
}

void FileReportSpools::Commit() {
    PageFile().Commit();
}

}  // namespace robotsim
