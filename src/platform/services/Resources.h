#pragma once
// Packaged read-only resources under resources/, addressed by path without extension.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Resources {
 public:
  // The folder that holds the packaged resources. Chosen once: the setting
  // (SetRoot, or the environment variable ZANTHO_RESOURCES), else "resources"
  // next to the running binary or one folder above it.
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);

  // The text of "path" + one of the known extensions (.tsv, .csv, .txt, .json, none);
  // nothing when no such file exists.
  static std::optional<std::string> LoadText(std::string_view path);
  // The file a resource path names, if it exists.
  static std::optional<std::filesystem::path> Find(std::string_view path);

  static std::optional<std::string> ReadFile(const std::filesystem::path& file);
};

}  // namespace platform
