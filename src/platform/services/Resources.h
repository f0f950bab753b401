#pragma once
// Packaged read-only resources under resources/, addressed by path without extension.
// Tests add a second root of their own scenes and materials (tests/resources); the game
// adds none, so it opens only what it ships.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources {
 public:
  // The folder that holds the packaged resources. Chosen once: the setting
  // (SetRoot, or the environment variable ZANTHO_RESOURCES), else "resources"
  // next to the running binary or one folder above it.
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // A folder searched after the root (and after those added before it).
  static void AddRoot(std::filesystem::path root);
  // The root, then the added folders.
  static std::vector<std::filesystem::path> Roots();
  // Raised whenever the roots change, so what was looked up under them can be kept until then.
  static std::uint64_t RootsVersion();

  // The text of "path" + one of the known extensions (.tsv, .csv, .txt, .json, none);
  // nothing when no such file exists.
  static std::optional<std::string> LoadText(std::string_view path);
  // The file a resource path names, if it exists.
  static std::optional<std::filesystem::path> Find(std::string_view path);
  // The file at this path, extension included, below the first root that has it.
  static std::optional<std::filesystem::path> FindFile(std::string_view path);

  static std::optional<std::string> ReadFile(const std::filesystem::path& file);
};

}  // namespace platform
