/*
 * Picks the next item to give and composes an item's description, both from the list of owned
 * items passed in. The class holds no state: FindOwned serves both tasks, and the time in the
 * record it finds becomes whole days for the text.
 */
#include "room/RoomItems.h"

#include "data/ZanthoConstant.h"
#include "platform/services/Random.h"
#include "platform/widgets/Localization.h"
#include "progress/LocalTicks.h"
#include "ui/ReplacePlaceholder.h"

#include <algorithm>

namespace zantho {

std::optional<std::string> RoomItems::ChooseItemToReceive(const std::vector<ReceivedRoomData>& owned) {
  std::vector<std::string_view> candidates;
  for (std::string_view name : ZanthoConstant::CONST_RoomItemList) {
    if (FindOwned(owned, name) == nullptr) candidates.push_back(name);
  }
  // The draw below needs at least one candidate, since its index runs from 0 to one less than
  // their number.
  if (candidates.empty()) return std::nullopt;
  return std::string(
      candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))]);
}

const ReceivedRoomData* RoomItems::FindOwned(const std::vector<ReceivedRoomData>& owned,
                                             std::string_view key) {
  const auto found = std::find_if(owned.begin(), owned.end(),
                                  [key](const ReceivedRoomData& item) { return item.Key == key; });
  // Points into the caller's vector, so it must not be kept past a change to that vector.
  return found != owned.end() ? &*found : nullptr;
}

int64_t RoomItems::DaysTogether(int64_t received, int64_t now) {
  // Integer division drops the part day: 2.5 days give 2. A clock set back makes the difference
  // negative, which becomes 0.
  return std::max<int64_t>(0, (now - received) / CONST_TicksPerDay);
}

std::string RoomItems::DisplayName(std::string_view key) {
  return platform::Localization::Get(std::string(LOCALIZEKEY_ItemPrefix) + std::string(key));
}

std::string RoomItems::DescriptionText(std::string_view key, const std::vector<ReceivedRoomData>& owned,
                                       int64_t now) {
  const ReceivedRoomData* item = FindOwned(owned, key);
  const int64_t days = item != nullptr ? DaysTogether(item->Time, now) : 0;
  // With 3 days, (day) becomes 3 and the finished phrase then replaces (dayformat); under one day
  // that placeholder is replaced by nothing.
  const std::string dayFormat = days >= 1
                                    ? ReplacePlaceholder(platform::Localization::Get(LOCALIZEKEY_DayFormat),
                                                         "(day)", std::to_string(days))
                                    : std::string();
  std::string text = ReplacePlaceholder(platform::Localization::Get(LOCALIZEKEY_ItemDescription), "(item)",
                                        DisplayName(key));
  return ReplacePlaceholder(std::move(text), "(dayformat)", dayFormat);
}

}  // namespace zantho
