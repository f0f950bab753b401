/*
 * Reads the packaged client version and compares dotted versions part by part, as numbers. The
 * download manager uses the result to decide whether an update is recommended or required.
 */
#include "data/NumberText.h"
#include "platform/services/Resources.h"
#include "startup/download/ZanthoDownloadManager.h"

#include <vector>

namespace zantho {
namespace {

// The parts are views into the text, which must outlive them. Empty parts are dropped, so "1..2"
// gives 1 and 2.
std::vector<std::string_view> SplitVersion(std::string_view text) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    if (!part.empty()) parts.push_back(part);
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return parts;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

bool ZanthoDownloadManager::CheckVersionIsLarger(std::string_view original, std::string_view checkLarger) {
  const std::vector<std::string_view> originalParts = SplitVersion(original);
  const std::vector<std::string_view> largerParts = SplitVersion(checkLarger);
  for (std::size_t i = 0; i < largerParts.size(); ++i) {
    // When all shared parts are equal, the longer version is larger: "1.2.1" beats "1.2". An empty
    // checkLarger is never larger.
    if (i >= originalParts.size()) return true;
    const int own = ParseIntOrZero(originalParts[i]);
    const int other = ParseIntOrZero(largerParts[i]);
    // The first difference decides, so 1.10 is larger than 1.9.
    if (other != own) return other > own;
  }
  return false;
}

std::string ZanthoDownloadManager::ClientVersion() {
  const std::optional<std::string> text = platform::Resources::LoadText(CONST_ClientVersionResource);
  return text ? std::string(Trimmed(*text)) : std::string();
}

}  // namespace zantho
