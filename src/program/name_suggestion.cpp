/*
 * Compares a mistyped name, trimmed and in small letters, with the instruction set: first for
 * equality, then for a distance of one slip.
 */
#include "program/name_suggestion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "program/instruction_set.h"

namespace robotsim {
namespace {

// Changes only A to Z, whatever the locale; other bytes pass unchanged.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The edit distance with swaps of neighbours counted as one edit (optimal string alignment).
std::size_t SlipDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the distance between the first i characters of a and the first j of b.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Two crossed neighbours cost one edit on top of what precedes them: "og" and "go"
            // give 1 here instead of 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string_view> NearestInstruction(std::string_view name) {
    const std::string_view trimmed = Trimmed(name);
    const std::string lower = Lower(trimmed);
    // Equality is tried on the whole set first, so an earlier instruction one slip away cannot win
    // over an exact match further on.
    for (const InstructionKind& kind : InstructionSet()) {
        if (Lower(kind.Name) == lower)
            return kind.Name;
    }
    for (const InstructionKind& kind : InstructionSet()) {
        // Among several at distance 1, the first in the set's order wins.
        if (SlipDistance(Lower(kind.Name), lower) == 1)
            return kind.Name;
    }
    return std::nullopt;
}

}  // namespace robotsim
