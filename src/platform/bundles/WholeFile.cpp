/*
 * Replaces a file in one step by filling a temporary neighbour and renaming it over the target.
 */
#include "platform/bundles/WholeFile.h"

#include "platform/services/Log.h"

#include <atomic>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace platform {

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string_view operation) {
  // Unique among processes and threads, so builds packing side by side do not collide.
  static std::atomic<int> s_Counter{0};
  // The temporary shares the target's folder because a rename cannot move a file to another
  // filesystem.
  std::filesystem::path temporary = file;
  temporary += ".part" + std::to_string(::getpid()) + "-" + std::to_string(s_Counter++);
  std::error_code error;
  // The error is not examined here; if the folder is missing, opening the temporary fails and is
  // reported below.
  std::filesystem::create_directories(file.parent_path(), error);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error shows in the test that follows.
    out.close();
    if (!out) {
      Log::Error(std::string(operation) + " cannot write " + temporary.string());
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    Log::Error(std::string(operation) + " cannot write " + file.string() + ": " + error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace platform
