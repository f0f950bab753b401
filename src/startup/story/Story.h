#pragma once
// One story of the story table: the takes from its first to its last, in take-table order.

#include <cstdint>

namespace zantho {

struct Story {
  bool IsPlayed = false;
  std::int32_t m_StoryUID = 0;
  std::int32_t m_StartTakeUID = 0;
  std::int32_t m_EndTakeUID = 0;
};

}  // namespace zantho
