/*
 * Works out the save folder afresh on each Get: the folder given to Set wins, then the
 * environment.
 */
#include "platform/services/DataDirectory.h"

#include <cstdlib>

namespace platform {

std::optional<std::filesystem::path> DataDirectory::s_Override;

std::filesystem::path DataDirectory::Get() {
  if (s_Override) return *s_Override;
  // A relative or empty value is passed over in favour of HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "zantho";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" / "zantho";
}

void DataDirectory::Set(std::filesystem::path dir) { s_Override = std::move(dir); }

}  // namespace platform
