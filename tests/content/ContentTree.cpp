/*
 * Locates the game's files and formats what the checks report about them. All paths start from
 * ResourcesRoot; SourceRoot is its parent, and ShortName cuts that parent off again.
 */
#include "ContentTree.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace zantho::content {

std::filesystem::path ResourcesRoot() {
  const char* env = std::getenv("ZANTHO_RESOURCES");
  // An empty variable counts as unset; the fallback depends on the working directory.
  return env != nullptr && *env != '\0' ? std::filesystem::path(env) : std::filesystem::path("resources");
}

// "/game/resources" gives "/game". The default "resources" gives an empty path, and ShortName then
// keeps "resources/" in front.
std::filesystem::path SourceRoot() { return ResourcesRoot().lexically_normal().parent_path(); }

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& dir,
                                              std::initializer_list<std::string_view> suffixes) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    const bool wanted = std::any_of(suffixes.begin(), suffixes.end(), [&](std::string_view suffix) {
      // The length test keeps the subtraction from wrapping when the suffix is longer than the
      // name.
      return name.size() >= suffix.size() &&
             name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
    if (wanted) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting keeps reports stable between runs.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ShortName(const std::filesystem::path& file) {
  return file.lexically_normal().lexically_relative(SourceRoot()).generic_string();
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text = std::to_string(lines.size()) + " problem(s):\n";
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

}  // namespace zantho::content
