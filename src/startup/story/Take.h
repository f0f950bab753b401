#pragma once
// One take of the take table: who speaks (a portrait object's name) and the line's key.

#include <cstdint>
#include <string>

namespace zantho {

struct Take {
  std::int32_t m_TakeUID = 0;
  std::string m_PotraitLeft;
  // Kept from the table; this game shows the left portrait only.
  std::string m_PotraitRight;
  std::string m_ContentString;
};

}  // namespace zantho
