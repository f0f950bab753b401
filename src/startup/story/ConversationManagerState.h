#pragma once
// Where a conversation stands; ConversationManager moves one step per frame.

#include "data/EnumNames.h"

#include <cstdint>

namespace zantho {

enum class ConversationManagerState : std::int32_t {
  UnActive = 0,
  Starting = 1,
  WaitEnd = 2,  // named by the table of states; no step leads there
  WaitForInput = 3,
  Closing = 4,
  Close = 5,
};

template <>
struct EnumNames<ConversationManagerState> {
  static constexpr std::array<EnumEntry<ConversationManagerState>, 6> s_Entries{{
      {ConversationManagerState::UnActive, "UnActive"},
      {ConversationManagerState::Starting, "Starting"},
      {ConversationManagerState::WaitEnd, "WaitEnd"},
      {ConversationManagerState::WaitForInput, "WaitForInput"},
      {ConversationManagerState::Closing, "Closing"},
      {ConversationManagerState::Close, "Close"},
  }};
};

}  // namespace zantho
