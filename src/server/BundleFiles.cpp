/*
 * Turns a request path into the real path of a file below the root, or into nothing. Resolve
 * checks the text segment by segment first, then asks the file system where the path really leads.
 */
#include "server/BundleFiles.h"

#include <algorithm>
#include <string>

namespace zantho {

namespace {

bool IsPlainSegment(std::string_view segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  // The explicit length of 3 keeps the NUL in the set; without it the view would end before the
  // NUL and the colon.
  return segment.find_first_of(std::string_view("\\\0:", 3)) == std::string_view::npos;
}

}  // namespace

BundleFiles::BundleFiles(std::filesystem::path root) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::canonical(root, error);
  // Resolve compares this path with canonical ones, so links in the root are resolved here.
  m_Root = error ? std::move(root) : std::move(canonical);
}

std::optional<std::filesystem::path> BundleFiles::Resolve(std::string_view requestPath) const {
  if (!requestPath.starts_with(CONST_UrlPrefix)) return std::nullopt;
  std::string_view rest = requestPath.substr(CONST_UrlPrefix.size());
  std::filesystem::path file = m_Root;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    // A doubled slash gives an empty segment and is refused here.
    if (!IsPlainSegment(segment)) return std::nullopt;
    file /= std::string(segment);
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
    if (rest.empty()) return std::nullopt;  // a folder, not a file
  }
  // Reached with the bare prefix, which names no file.
  if (file == m_Root) return std::nullopt;
  // A link inside the root may still point out of it: the real place decides.
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(file, error);
  if (error || !std::filesystem::is_regular_file(real, error)) return std::nullopt;
  // Compares whole path components, so a sibling such as "bundles2" does not pass for "bundles".
  if (std::mismatch(m_Root.begin(), m_Root.end(), real.begin(), real.end()).first != m_Root.end()) {
    return std::nullopt;
  }
  return real;
}

}  // namespace zantho
