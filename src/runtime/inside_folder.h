#pragma once

#include <string>
#include <string_view>

namespace robotsim {

// The names by which a file a teacher passes on (a challenge, a course) names the files it
// carries beside it: only what lies in its own folder or below may be read.

// Whether the name is such a name: relative, in the folder or a folder below it, never one that
// climbs out with "..", with a backslash or an empty part, and ending in the extension with a
// name before it.
bool IsNameInsideFolder(std::string_view name, std::string_view extension);

// Whether the file the name leads to, links followed, lies outside the folder ("" for the
// current one).
bool LeadsOutsideFolder(const std::string& folder, const std::string& name);

}  // namespace robotsim
