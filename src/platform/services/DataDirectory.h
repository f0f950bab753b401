#pragma once
// Where the game keeps its saves: --data-dir, else $XDG_DATA_HOME/zantho, else ~/.local/share/zantho.

#include <filesystem>
#include <optional>

namespace platform {

class DataDirectory {
 public:
  static std::filesystem::path Get();
  static void Set(std::filesystem::path dir);
  // The key-value store file inside it.
  static std::filesystem::path StoreFile() { return Get() / "prefs.sqlite3"; }

 private:
  static std::optional<std::filesystem::path> s_Override;
};

}  // namespace platform
