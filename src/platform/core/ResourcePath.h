#pragma once
// Resource names ("Characters/OldMan") may come from data files and downloads; only
// relative names that stay inside the resources folder are looked up.

#include <string_view>

namespace platform {

// False for empty names, absolute names, backslashes and ".." segments.
bool IsSafeResourcePath(std::string_view name);

}  // namespace platform
