/*
 * Tells whether a URL starts with a scheme, lowering only the URL's characters.
 */
#include "platform/net/UrlScheme.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool HasUrlScheme(std::string_view url, std::string_view scheme) {
  // Checked first, since std::equal would read past a shorter url.
  return url.size() >= scheme.size() &&
         std::equal(scheme.begin(), scheme.end(), url.begin(), [](char expected, char given) {
           return expected == std::tolower(static_cast<unsigned char>(given));
         });
}

}  // namespace platform
