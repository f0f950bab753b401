#pragma once
// Option buttons are named by their id in decimal.

#include <charconv>
#include <string_view>

namespace zantho {

// The id a button name stands for; -1 when the name is not a whole decimal number.
inline int ParseButtonId(std::string_view name) {
  int id = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  return (error == std::errc() && end == name.data() + name.size() && id >= 0) ? id : -1;
}

}  // namespace zantho
