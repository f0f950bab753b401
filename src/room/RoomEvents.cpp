/*
 * Carries out a drawn room event. TryTriggerEvent sends it to one handler, which first checks that
 * the event can apply and otherwise returns without a message. A handler that goes ahead works on
 * the shared player record or through the RoomManager, and queues a localised message with its
 * placeholder filled in. Those that touch the record also save it.
 */
#include "room/RoomEvents.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/widgets/Localization.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoPlayerData.h"
#include "room/RoomForbiddenMarks.h"
#include "room/RoomManager.h"
#include "ui/ReplacePlaceholder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zantho {

namespace {

constexpr std::string_view LOCALIZEKEY_StudyAmountReduce = "Room.Message.StudyAmountReduce";
constexpr std::string_view LOCALIZEKEY_PayRent = "Room.Message.PayRent";
constexpr std::string_view LOCALIZEKEY_FollowerLeave = "Room.Message.FollowerLeave";
constexpr std::string_view LOCALIZEKEY_FollwerTraderComes = "Room.Message.FollwerTraderComes";
constexpr std::string_view LOCALIZEKEY_NothingHappen = "Room.Message.NothingHappen";

std::string Localized(std::string_view key) { return platform::Localization::Get(key); }

// The list must not be empty, since there would be no element to return. The result refers into
// the list and lives no longer than it does.
template <class T>
const T& PickOne(const std::vector<T>& list) {
  return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// The four forbidden events share one handler, which receives the event again to find its own
// settings. A value outside the enum matches no case and does nothing.
void RoomEvents::TryTriggerEvent(RoomManager& room, RoomEvent event) {
  switch (event) {
    case RoomEvent::ForbiddenFreeToGo:
    case RoomEvent::ForbiddenConsultButton:
    case RoomEvent::ForbiddenComputer:
    case RoomEvent::ForbiddenWardrobe:
      TryGenerateForbidden(room, event);
      return;
    case RoomEvent::StudyAmountReduce:
      TryReduceStudyAmount(room);
      return;
    case RoomEvent::PayRent:
      TryPayRent(room);
      return;
    case RoomEvent::FollowerLeave:
      TryFollowerLeave(room);
      return;
    case RoomEvent::FollowerTraderComes:
      FollowerTraderComes(room);
      return;
    case RoomEvent::NothingHappen:
      NothingHappen(room);
      return;
  }
}

void RoomEvents::TryGenerateForbidden(RoomManager& room, RoomEvent event) {
  const ForbiddenMarkSetting* setting = FindForbiddenMarkSetting(event);
  if (setting == nullptr) return;
  // A passed examination keeps new marks away until the next session.
  if (ZanthoStaticData::PlayerData().JustClearForbidden) {
    // The setting decides whether a skipped event is logged; for some events the skip may be
    // silent. The same holds for the duplicate check below.
    if (setting->LogsJustClearForbidden) platform::Log::Warning("JustClearForbidden");
    return;
  }
  if (room.ForbiddenMarks().CheckIsActive(setting->Path)) {
    if (setting->LogsDuplicated) platform::Log::Warning("true == IsDuplicated");
    return;
  }
  // The save and the message depend on the room accepting the mark, so a refused one is neither
  // stored nor announced.
  if (!room.AddForbiddenMark(setting->Data())) return;
  LoadPlayerData::Save();
  room.QueueEvent(Localized(setting->MessageKey), "", false);
}

void RoomEvents::TryReduceStudyAmount(RoomManager& room) {
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  if (record.m_StudyAmount.empty()) {
    platform::Log::Warning("playerStudyAmount.Count <= 0");
    return;
  }
  // One entry is drawn from all of them, including those already at 0. Drawing such an entry ends
  // the event; there is no second draw.
  auto entry = record.m_StudyAmount.begin() +
               platform::Random::Range(0, static_cast<int>(record.m_StudyAmount.size()));
  if (entry->second == 0) {
    platform::Log::Warning("amount = 0");
    return;
  }
  // The whole amount is lost, but the entry stays in the record with 0.
  entry->second = 0;
  // The message uses the display name from the study table, or the raw key when the table has no
  // row for it.
  const std::optional<int> row = room.StudyIndex(entry->first);
  const std::string study =
      row ? Localized(ZanthoStaticData::m_StudySetting[static_cast<size_t>(*row)].DisplayName) : entry->first;
  room.QueueEvent(ReplacePlaceholder(Localized(LOCALIZEKEY_StudyAmountReduce), "(study)", study), "", false);
  LoadPlayerData::Save();
}

void RoomEvents::TryPayRent(RoomManager& room) {
  const int32_t money = ZanthoStaticData::PlayerData().Money;
  // The test is against the threshold, not the rent itself; money exactly at the threshold still
  // pays.
  if (money < ZanthoConstant::CONST_PayRentThreashold) {
    platform::Log::Warning("playerData.Money < ZanthoConstant.CONST_PayRentThreashold");
    return;
  }
  // The argument is the balance left after the rent, not the amount taken.
  room.UpdateMoney(money - ZanthoConstant::CONST_PayRentMoney);
  LoadPlayerData::Save();
  room.QueueEvent(ReplacePlaceholder(Localized(LOCALIZEKEY_PayRent), "(money)",
                                     std::to_string(ZanthoConstant::CONST_PayRentMoney)),
                  "", false);
}

void RoomEvents::TryFollowerLeave(RoomManager& room) {
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  // Only a follower who has not warmed to the faith at all walks away.
  std::vector<std::string> candidateKinds;
  for (const auto& [kind, page] : record.FollowerData().Pages) {
    for (const ZanthoFollowerRef& follower : page.Followers) {
      // A kind is added once for each matching follower, so common kinds are drawn more often:
      // three of one kind and one of another give chances of 3 in 4 and 1 in 4. Both tests must
      // hold: level 1 and a value of exactly 0.
      if (follower->ReligionLevel == 1 && follower->ReligionValue == 0.0f) candidateKinds.push_back(kind);
    }
  }
  if (candidateKinds.empty()) {
    platform::Log::Warning("candidateFollowers.Count <= 0");
    return;
  }
  // The early return above guarantees PickOne a list that is not empty. The kind is copied, as it
  // is needed for the removal and again for the name.
  const std::string kind = PickOne(candidateKinds);
  record.RemoveAboveSpecifiedLevelFollower(kind, 1, 1);
  LoadPlayerData::Save();
  // Runs after the removal, so the idols are set up from the changed record.
  room.InitializeRoomFollowerIdols();
  const std::vector<SoapBoxCustomerData>& templates = ZanthoStaticData::TryGetCustomerTemplate();
  // The kind is matched against PrefabName to find the display name for the message.
  const auto found = std::find_if(templates.begin(), templates.end(),
                                  [&kind](const SoapBoxCustomerData& t) { return t.PrefabName == kind; });
  const std::string name = Localized(found != templates.end() ? found->CustomerDisplayName : std::string());
  room.QueueEvent(ReplacePlaceholder(Localized(LOCALIZEKEY_FollowerLeave), "(prefab)", name), "", false);
}

void RoomEvents::FollowerTraderComes(RoomManager& room) {
  // Shows the merchant and queues the message; this handler makes no save of its own.
  room.ShowFollowerMarketMerchant();
  room.QueueEvent(Localized(LOCALIZEKEY_FollwerTraderComes), "", false);
}

void RoomEvents::NothingHappen(RoomManager& room) {
  // The one event here that passes true as the last argument of QueueEvent.
  room.QueueEvent(Localized(LOCALIZEKEY_NothingHappen), "", true);
}

}  // namespace zantho
