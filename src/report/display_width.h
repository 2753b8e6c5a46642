#pragma once

#include <cstddef>
#include <string_view>

namespace robotsim {

// How many columns of a terminal a UTF-8 text takes: two for an East Asian wide or fullwidth
// character, none for a combining mark, one for anything else (Arabic letters among them). A
// byte that is no UTF-8 counts one, as its escape would start.
std::size_t DisplayWidth(std::string_view text);

}  // namespace robotsim
