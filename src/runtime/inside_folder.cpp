#include "runtime/inside_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace robotsim {

bool IsNameInsideFolder(std::string_view name, std::string_view extension) {
    if (name.empty() || name.front() == '/' || !name.ends_with(extension) ||
        name.size() == extension.size()) {
        return false;
    }
    std::size_t start = 0;
    // The end itself is included so that a trailing slash yields an empty last part and is
    // refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != part.npos)
            return false;
        start = end + 1;
    }
    return true;
}

bool LeadsOutsideFolder(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Both made absolute first: a file that is not there has no canonical form of its own, and
    // left relative would never lie inside the folder's absolute one.
    const fs::path start = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), error);
    if (error)
        return false;
    const fs::path inside = fs::weakly_canonical(start, error);
    if (error)
        return false;
    const fs::path real = fs::weakly_canonical(start / name, error);
    return !error && std::mismatch(inside.begin(), inside.end(), real.begin(), real.end()).first !=
                         inside.end();
}

}  // namespace robotsim
