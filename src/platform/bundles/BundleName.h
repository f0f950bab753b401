#pragma once
// Bundle names come from manifests and servers and become cache file names and address
// parts, so only plain names are accepted.

#include <string_view>

namespace platform {

// True for 1..128 characters of A-Z, a-z, 0-9, '_', '-' and '.', where every '.' stands
// between two other characters ("ab_localization.english"). Refuses "..", "/x", "a\\b", "".
bool IsSafeBundleName(std::string_view name);

}  // namespace platform
