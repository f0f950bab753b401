#pragma once
// Content hashes of bundles.

#include <string>
#include <string_view>

namespace platform {

// The SHA-256 of the bytes as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);
// True for exactly 64 lower-case hex digits.
bool IsSha256Hex(std::string_view text);

}  // namespace platform
