#pragma once
// The bundle directory the server publishes: a request path below the bundle prefix
// names a regular file inside the root, or nothing. No path leaves the root, not by
// "..", not by an absolute part, not by a symbolic link.

#include <filesystem>
#include <optional>
#include <string_view>

namespace zantho {

class BundleFiles {
 public:
  static constexpr std::string_view CONST_UrlPrefix = "/zantho/AssetBundles/";

  explicit BundleFiles(std::filesystem::path root);

  const std::filesystem::path& Root() const { return m_Root; }
  // The file for a (decoded) request path such as "/zantho/AssetBundles/Android/ab_x".
  std::optional<std::filesystem::path> Resolve(std::string_view requestPath) const;

 private:
  std::filesystem::path m_Root;  // canonical when it exists
};

}  // namespace zantho
