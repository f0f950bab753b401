#pragma once
// Writing a file so that readers see either the old bytes or all of the new ones.

#include <filesystem>
#include <string_view>

namespace platform {

// Writes the bytes to a temporary file beside `file` and renames it into place, making the
// folder first; false (logged, naming `operation`) on any error.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string_view operation);

}  // namespace platform
