/*
 * Moves the player's progress between its saved arrays and the forms the game works on, and
 * answers questions about attributes, room items and study stock. CopyData is the way in for a
 * parsed record: it takes the fields over, rebuilds the run-time forms from the saved ones, then
 * lets the two compatibility checks fill gaps from older fields. The Prepare methods go the other
 * way and must run before a save, or the saved arrays miss later changes.
 */
#include "progress/ZanthoPlayerData.h"

#include "data/CustomerKind.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <array>

namespace zantho {

PlayerAttributeEnumHelper ZanthoPlayerData::s_PlayerDataAttHelper;

namespace {

// The attribute at index 0..4 in the order of ZanthoPlayerDataAttribute; null for any other index.
template <class Record>
auto* AttributeAt(Record& d, int index) {
  switch (index) {
    case 0:
      return &d.Reaction;
    case 1:
      return &d.Thoughtfulness;
    case 2:
      return &d.Charm;
    case 3:
      return &d.Reasoning;
    case 4:
      return &d.Convincing;
    default:
      // The cast gives this branch the same pointer type as the others, which the deduced return
      // type requires; it is a const pointer when the record is const.
      return static_cast<decltype(&d.Reaction)>(nullptr);
  }
}

}  // namespace

void ZanthoPlayerData::SetData(int index, float value) {
  // Just the upper end is bounded: 1200 is stored as 999, while a negative value is stored as
  // given.
  if (float* attribute = AttributeAt(*this, index))
    *attribute = std::min(value, ZanthoConstant::CONST_AttributeMax);
}

float ZanthoPlayerData::GetData(int index) const {
  const float* attribute = AttributeAt(*this, index);
  return attribute != nullptr ? *attribute : 0.0f;
}

void ZanthoPlayerData::AttributeLevelUp() {
  const float doubled = m_CurrentAttributeLimit * 2.0f;
  // The test is on the level-up threshold (limit times factor), not on the limit. So with a factor
  // below 1 the doubled limit may itself pass the maximum, as long as its threshold does not.
  m_CurrentAttributeLimit =
      doubled * ZanthoConstant::CONST_AttributeLevelUpFactor > ZanthoConstant::CONST_AttributeMax
          ? ZanthoConstant::CONST_AttributeMax
          : doubled;
}

float ZanthoPlayerData::GetCurrentLevelUpLimit() const {
  return m_CurrentAttributeLimit * ZanthoConstant::CONST_AttributeLevelUpFactor;
}

// Hands out the live list by reference, so additions reach the save once PrepareRoomItemsToArray
// has run. The optional tells "not built yet" from "built but empty".
std::vector<ReceivedRoomData>& ZanthoPlayerData::GetHaveGotRoomItems() {
  if (!m_OwnedRoomItems) ParseFromRoomItems();
  return *m_OwnedRoomItems;
}

// Replaces the run-time list; items added since the last PrepareRoomItemsToArray are lost.
void ZanthoPlayerData::ParseFromRoomItems() { m_OwnedRoomItems = ReceivedRoomDataArray; }

void ZanthoPlayerData::PrepareRoomItemsToArray() {
  // If the list was never built, the saved array is still the current one and stays as it is.
  if (m_OwnedRoomItems) ReceivedRoomDataArray = *m_OwnedRoomItems;
}

// Counts the keys in stock, where SummerizeStudyAmount adds up their numbers: stocks of 2, 0 and 3
// give 2 here and 5 there.
int32_t ZanthoPlayerData::StudyAmountWithNumber() const {
  return static_cast<int32_t>(std::count_if(m_StudyAmount.begin(), m_StudyAmount.end(),
                                            [](const auto& item) { return item.second > 0; }));
}

int32_t ZanthoPlayerData::SummerizeStudyAmount() const {
  int32_t sum = 0;
  for (const auto& [key, number] : m_StudyAmount) sum += number;
  return sum;
}

void ZanthoPlayerData::ParseFromSavedStudyAmount() {
  m_StudyAmount.clear();
  // When a key occurs twice in the saved array, the later number wins.
  for (const StudyAmountItem& item : SavedStudyAmount) m_StudyAmount[item.Key] = item.Number;
}

void ZanthoPlayerData::ClearAndPrepareSaveStudyAmount() {
  SavedStudyAmount.clear();
  SavedStudyAmount.reserve(m_StudyAmount.size());
  for (const auto& [key, number] : m_StudyAmount) SavedStudyAmount.push_back({key, number});
}

void ZanthoPlayerData::CopyData(ZanthoPlayerData& stored) {
  const int32_t previousUpperLimit = StrategyUpperLimit;

  Reaction = stored.Reaction;
  Thoughtfulness = stored.Thoughtfulness;
  Charm = stored.Charm;
  Reasoning = stored.Reasoning;
  Convincing = stored.Convincing;
  Money = stored.Money;
  EquippedSkillKey = stored.EquippedSkillKey;
  // The lists are moved, so `stored` must not be used as a full record afterwards.
  HaveLearnedSkills = std::move(stored.HaveLearnedSkills);
  ReceivedRoomDataArray = std::move(stored.ReceivedRoomDataArray);
  m_FollowerArray = std::move(stored.m_FollowerArray);
  ReadyToReceiveRoomItemNum = stored.ReadyToReceiveRoomItemNum;
  SavedStudyAmount = std::move(stored.SavedStudyAmount);
  m_CurrentAttributeLimit = stored.m_CurrentAttributeLimit;
  IsActiveReplayFeature = stored.IsActiveReplayFeature;
  m_PlayerDataAchievement = std::move(stored.m_PlayerDataAchievement);
  IsShowNiche = stored.IsShowNiche;
  m_CurrentForbiddens = std::move(stored.m_CurrentForbiddens);
  JustClearForbidden = stored.JustClearForbidden;
  m_FollowerMaxLevel = std::move(stored.m_FollowerMaxLevel);
  m_UsedStrategyList = std::move(stored.m_UsedStrategyList);
  LastTimeTotalAchievePoints = stored.LastTimeTotalAchievePoints;

  // A stored limit below the live one raises the flag, and the lower limit is still taken: live 5
  // and stored 3 give a limit of 3 with the flag set. Otherwise the flag keeps its live value; the
  // stored flag is not read.
  if (stored.StrategyUpperLimit < previousUpperLimit) {
    platform::Log::Warning("this.UnLockStrategyUpperLimitForNewClient");
    UnLockStrategyUpperLimitForNewClient = true;
  }
  StrategyUpperLimit = stored.StrategyUpperLimit;

  // The parse steps read the saved forms taken over above, so they must follow the moves.
  ParseFromSavedStudyAmount();
  ParseFollowerMaxLevel();
  ParsePlayerDataAchievement();
  // Both checks still read `stored`, which works because the fields they look at were copied or
  // left alone, not moved. They must come after the assignments, which would otherwise overwrite
  // what they add.
  CheckEquippedSkillsBackwardCompatiblity(stored);
  CheckFollowerBackwardCompatiblity(stored);
}

void ZanthoPlayerData::CheckEquippedSkillsBackwardCompatiblity(const ZanthoPlayerData& stored) {
  // The older list matters just when the newer key is empty, and its first entry is taken.
  if (stored.EquippedSkillKey.empty() && !stored.EquipedSkillKeys.empty()) {
    EquippedSkillKey = stored.EquipedSkillKeys.front();
  }
}

void ZanthoPlayerData::CheckFollowerBackwardCompatiblity(const ZanthoPlayerData& stored) {
  const std::array<int32_t, CustomerKind::CONST_Count> olderCounts{
      stored.FollowerOldMan,     stored.FollowerOldWoman, stored.FollowerAdultMan,
      stored.FollowerAdultWoman, stored.FollowerYoungMan, stored.FollowerYoungWoman};
  // Older records kept only a count per kind; one follower stands for each kind that had any.
  for (int i = 0; i < CustomerKind::CONST_Count; ++i) {
    // A count of 5 and a count of 1 both yield one follower; zero or less yields none.
    if (olderCounts[i] <= 0) continue;
    // ID and Time stay 0, meaning not numbered and not stamped, since this appends to the saved
    // array and bypasses AddFollower.
    ZanthoFollowerData follower;
    follower.Prefab = std::string(CustomerKind::CONST_Keys[i]);
    follower.ReligionLevel = 1;
    m_FollowerArray.push_back(std::move(follower));
  }
}

}  // namespace zantho
