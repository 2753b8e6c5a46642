#include "ui/report_saving.h"

#include <algorithm>

#include "batch/ordered_pool.h"
#include "runtime/atomic_file.h"
#include "ui/window_text.h"

namespace robotsim {

QStringList ReportFilters() {
    return {Window::Tr("Web pages (*.html)"), Window::Tr("All files (*)")};
}

int GradingThreads() {
    return std::max(1, DefaultThreadCount() - 1);
}

std::optional<QString> SaveReportPage(
    const std::function<void(const std::function<void()>&)>& handle,
    const std::optional<std::string>& page, const QString& file) {
    if (!page)
        return Window::Tr("Grading cancelled: no report was written.");
    bool written = false;
    handle([&] {
        WriteFileAtomically(file.toStdString(), *page);
        written = true;
    });
    if (!written)
        return Window::Tr("The report could not be written.");
    return std::nullopt;
}

}  // namespace robotsim
