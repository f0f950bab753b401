/*
 * Checks a name segment by segment: "a/../b" fails at its second segment, while "a/..b" passes, as
 * only a whole ".." counts.
 */
#include "platform/core/ResourcePath.h"

namespace platform {

bool IsSafeResourcePath(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  while (!name.empty()) {
    const std::size_t slash = name.find('/');
    if (name.substr(0, slash) == "..") return false;
    name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
  }
  return true;
}

}  // namespace platform
