/*
 * Checks names against a fixed set of ASCII characters and rules for where a dot may stand.
 */
#include "platform/bundles/BundleName.h"

namespace platform {

namespace {
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
}  // namespace

bool IsSafeBundleName(std::string_view name) {
  constexpr std::size_t CONST_MaxLength = 128;
  if (name.empty() || name.size() > CONST_MaxLength) return false;
  // With both ends excluded here, the loop only has to catch neighbouring dots, as in "a..b".
  if (name.front() == '.' || name.back() == '.') return false;
  char previous = '\0';
  for (const char c : name) {
    // The dot is handled apart because IsNameCharacter rejects it.
    if (c == '.') {
      if (previous == '.') return false;
    } else if (!IsNameCharacter(c)) {
      return false;
    }
    previous = c;
  }
  return true;
}

}  // namespace platform
