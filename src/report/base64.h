#pragma once

#include <string>
#include <string_view>

namespace robotsim {

// The bytes in Base64 (RFC 4648, with padding), as a data: address in a page carries them.
std::string Base64(std::string_view bytes);

}  // namespace robotsim
