#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace robotsim {

// A file name to offer for a title or a learner's name: its letters, digits and marks, every
// other character (spaces, punctuation, symbols, controls, invisible ones, bytes that are no
// UTF-8) as a dash, at most kMaxFileNameOfLength characters. A text without a letter or digit
// gives otherwise.
inline constexpr std::size_t kMaxFileNameOfLength = 80;
std::string FileNameOf(std::string_view text, std::string_view otherwise);

}  // namespace robotsim
