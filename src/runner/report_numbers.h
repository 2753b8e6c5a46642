#pragma once

#include <cstdint>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

namespace robotsim {

// A figure of a summary to one decimal, or the given text when there is none.
inline std::string Number(const std::optional<double>& value, const char* none) {
    if (!value)
        return none;
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << *value;
    return out.str();
}

inline std::string Percent(std::int64_t part, std::int64_t whole) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1)
        << (whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return out.str();
}

}  // namespace robotsim
