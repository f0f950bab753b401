/*
 * Turns relative resource paths into files by trying them under an ordered list of roots. LoadText
 * goes through Find, which appends each extension in turn and asks FindFile, and FindFile builds
 * the root list afresh per call. The root setting, the added folders and the change counter are
 * function-local statics shared without a lock, so callers must keep root changes and lookups from
 * overlapping across threads.
 */
#include "platform/services/Resources.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

std::optional<std::filesystem::path>& RootSetting() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::vector<std::filesystem::path>& AddedRoots() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

std::uint64_t& RootsChanges() {
  static std::uint64_t changes = 0;
  return changes;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

// For a binary at /opt/game/bin/app this tries /opt/game/bin/resources, then /opt/game/resources.
// The environment value and the final fallback are returned without checking that the folder
// exists.
std::filesystem::path DiscoverRoot() {
  if (const char* env = std::getenv("ZANTHO_RESOURCES"); env != nullptr && *env != '\0') return env;
  const auto dir = ExecutableDir();
  for (const auto& candidate : {dir / "resources", dir.parent_path() / "resources"}) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate, ec)) return candidate;
  }
  return std::filesystem::current_path() / "resources";
}

// A resource path must stay inside the root: no absolute paths and no "..".
bool IsSafeRelative(std::string_view path) {
  const std::filesystem::path p(path);
  if (p.empty() || p.is_absolute()) return false;
  // Compared part by part: "a..b" passes, while "a/../b" is refused even though it would stay
  // inside.
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

const std::filesystem::path& Resources::Root() {
  auto& root = RootSetting();
  if (!root) root = DiscoverRoot();
  return *root;
}

void Resources::SetRoot(std::filesystem::path root) {
  RootSetting() = std::move(root);
  ++RootsChanges();
}

void Resources::AddRoot(std::filesystem::path root) {
  AddedRoots().push_back(std::move(root));
  ++RootsChanges();
}

std::uint64_t Resources::RootsVersion() { return RootsChanges(); }

std::vector<std::filesystem::path> Resources::Roots() {
  std::vector<std::filesystem::path> roots{Root()};
  roots.insert(roots.end(), AddedRoots().begin(), AddedRoots().end());
  return roots;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
  if (!IsSafeRelative(path)) return std::nullopt;
  // Extension order outranks root order: x.tsv in an added root is found before x.csv in the main
  // one. The empty entry comes last, for paths that already carry their extension.
  static constexpr std::array<std::string_view, 5> kExtensions{".tsv", ".csv", ".txt", ".json", ""};
  for (std::string_view ext : kExtensions) {
    if (auto file = FindFile(std::string(path) + std::string(ext))) return file;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path) {
  if (!IsSafeRelative(path)) return std::nullopt;
  for (const std::filesystem::path& root : Roots()) {
    std::filesystem::path file = root / path;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = Find(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file sets the fail bit on out, but str() still gives an empty string, so only a file
  // that cannot be opened answers nothing.
  out << in.rdbuf();
  return out.str();
}

}  // namespace platform
