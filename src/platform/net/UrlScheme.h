#pragma once
// Whether an address begins with a scheme ("https://"), which matches whatever its case.

#include <string_view>

namespace platform {

// `scheme` in lower case, with its "://".
bool HasUrlScheme(std::string_view url, std::string_view scheme);

}  // namespace platform
