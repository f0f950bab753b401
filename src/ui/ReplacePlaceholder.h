#pragma once
// Localised texts carry placeholders in round brackets ("(name)", "(value)"), filled in by
// plain replacement after the lookup.

#include <string>
#include <string_view>

namespace zantho {

// Every occurrence of `placeholder` in `text` replaced by `value` (never inside `value`).
inline std::string ReplacePlaceholder(std::string text, std::string_view placeholder,
                                      std::string_view value) {
  if (placeholder.empty()) return text;
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace zantho
