#pragma once
// The whole of the player's progress, and its save format: the public members
// listed in Members are the saved JSON document, in that order. Several members
// exist twice, as a run-time form (dictionary, list, table) and as the plain array
// that is saved; the Prepare/Parse operations move between the two around a save
// and a load.

#include "data/EnumConverters.h"
#include "data/OrderedDictionary.h"
#include "data/ZanthoConstant.h"
#include "progress/DictionarySaver.h"
#include "progress/PlayerDataAchievement.h"
#include "progress/PlayerDataRecords.h"
#include "progress/ZanthoFollowerData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class ZanthoPlayerData {
 public:
  static constexpr int Size = 5;
  static constexpr int CONST_FollowerMaxLevel = 7;
  // Names the attributes for the room.
  static PlayerAttributeEnumHelper s_PlayerDataAttHelper;

  float Reaction = 0.0f;
  float Thoughtfulness = 0.0f;
  float Charm = 0.0f;
  float Reasoning = 0.0f;
  float Convincing = 0.0f;
  int32_t Money = 0;
  std::string EquippedSkillKey;  // empty: nothing equipped
  std::vector<std::string> HaveLearnedSkills;
  std::vector<ReceivedRoomData> ReceivedRoomDataArray;
  std::vector<std::string> ReceivedRoomItemArray;  // older form; always saved empty, never read
  bool VisitedSoapBox = true;
  int32_t ReadyToReceiveRoomItemNum = 0;
  float m_CurrentAttributeLimit = ZanthoConstant::CONST_AttributeLimitInit;
  std::vector<ZanthoFollowerData> m_FollowerArray;  // saved form of the follower table; stale between saves
  DictionarySaver m_FollowerMaxLevel;               // kind -> highest level reached by consultation
  std::vector<std::string> EquipedSkillKeys;        // older form of the equipped skill
  int32_t FollowerOldMan = 0;                       // older form of the followers: a count per kind
  int32_t FollowerOldWoman = 0;
  int32_t FollowerAdultMan = 0;
  int32_t FollowerAdultWoman = 0;
  int32_t FollowerYoungMan = 0;
  int32_t FollowerYoungWoman = 0;
  bool IsThinker = false;
  bool IsExpert = false;
  std::vector<std::string> m_UsedStrategyList;
  std::vector<StudyAmountItem> SavedStudyAmount;  // saved form of m_StudyAmount
  bool IsActiveReplayFeature = true;
  int32_t StrategyUpperLimit = ZanthoConstant::CONST_DefaultStrategyUpperLimit;
  int32_t LastTimeTotalAchievePoints = 0;
  bool UnLockStrategyUpperLimitForNewClient = false;
  PlayerDataAchievement m_PlayerDataAchievement;
  bool IsShowNiche = true;
  std::vector<ForbiddenData> m_CurrentForbiddens;
  bool JustClearForbidden = false;

  // Study item key -> stock in the room's shop; enumerates in insertion order.
  OrderedDictionary<std::string, int32_t> m_StudyAmount;

  template <class V>
  void Members(V&& v) {
    v("Reaction", Reaction);
    v("Thoughtfulness", Thoughtfulness);
    v("Charm", Charm);
    v("Reasoning", Reasoning);
    v("Convincing", Convincing);
    v("Money", Money);
    v("EquippedSkillKey", EquippedSkillKey);
    v("HaveLearnedSkills", HaveLearnedSkills);
    v("ReceivedRoomDataArray", ReceivedRoomDataArray);
    v("ReceivedRoomItemArray", ReceivedRoomItemArray);
    v("VisitedSoapBox", VisitedSoapBox);
    v("ReadyToReceiveRoomItemNum", ReadyToReceiveRoomItemNum);
    v("m_CurrentAttributeLimit", m_CurrentAttributeLimit);
    v("m_FollowerArray", m_FollowerArray);
    v("m_FollowerMaxLevel", m_FollowerMaxLevel);
    v("EquipedSkillKeys", EquipedSkillKeys);
    v("FollowerOldMan", FollowerOldMan);
    v("FollowerOldWoman", FollowerOldWoman);
    v("FollowerAdultMan", FollowerAdultMan);
    v("FollowerAdultWoman", FollowerAdultWoman);
    v("FollowerYoungMan", FollowerYoungMan);
    v("FollowerYoungWoman", FollowerYoungWoman);
    v("IsThinker", IsThinker);
    v("IsExpert", IsExpert);
    v("m_UsedStrategyList", m_UsedStrategyList);
    v("SavedStudyAmount", SavedStudyAmount);
    v("IsActiveReplayFeature", IsActiveReplayFeature);
    v("StrategyUpperLimit", StrategyUpperLimit);
    v("LastTimeTotalAchievePoints", LastTimeTotalAchievePoints);
    v("UnLockStrategyUpperLimitForNewClient", UnLockStrategyUpperLimitForNewClient);
    v("m_PlayerDataAchievement", m_PlayerDataAchievement);
    v("IsShowNiche", IsShowNiche);
    v("m_CurrentForbiddens", m_CurrentForbiddens);
    v("JustClearForbidden", JustClearForbidden);
  }

  ZanthoPlayerData() = default;
  // One live record exists; followers are shared objects, so a copy would alias them.
  ZanthoPlayerData(const ZanthoPlayerData&) = delete;
  ZanthoPlayerData& operator=(const ZanthoPlayerData&) = delete;
  ZanthoPlayerData(ZanthoPlayerData&&) = default;
  ZanthoPlayerData& operator=(ZanthoPlayerData&&) = default;

  // Attributes by index 0..4; other indices write nothing and read 0. Writes are capped at 999.
  void SetData(int index, float value);
  float GetData(int index) const;
  void AttributeLevelUp();
  float GetCurrentLevelUpLimit() const;
  float GetCurrentLevelDataLimit() const { return m_CurrentAttributeLimit; }

  std::vector<std::string> GetHaveLearnedSkills() const { return HaveLearnedSkills; }

  // Room items: the run-time list is built from the saved array on first use; callers add to it.
  std::vector<ReceivedRoomData>& GetHaveGotRoomItems();
  void ParseFromRoomItems();
  void PrepareRoomItemsToArray();

  int32_t StudyAmountWithNumber() const;
  int32_t SummerizeStudyAmount() const;
  void ParseFromSavedStudyAmount();
  void ClearAndPrepareSaveStudyAmount();

  void ParseFollowerMaxLevel() { m_FollowerMaxLevel.ParseFromArray(); }
  void ClearAndPrepareFollowerMaxLevel() { m_FollowerMaxLevel.PrepareArray(); }
  void ParsePlayerDataAchievement() { m_PlayerDataAchievement.ParseFromArray(); }
  void PreparePlayerDataAchievement() { m_PlayerDataAchievement.PrepareArray(); }

  int32_t GetStrategyUpperLimit() const { return StrategyUpperLimit; }
  void SetStrategyUpperLimit(int32_t value) { StrategyUpperLimit = value; }

  // Takes a freshly parsed record over into this live one; `stored` gives up its lists.
  void CopyData(ZanthoPlayerData& stored);
  void CheckEquippedSkillsBackwardCompatiblity(const ZanthoPlayerData& stored);
  // `stored` may be this record itself.
  void CheckFollowerBackwardCompatiblity(const ZanthoPlayerData& stored);

  // Followers (ZanthoPlayerDataFollowers.cpp). The table is built from m_FollowerArray on first use.
  ZanthoFollowerTable& FollowerData();
  const ZanthoFollowerTable& FollowerData() const;
  void ParseFromFollowerData();
  void ClearAndPrepareFollowerArray();
  // Numbers and stamps the follower when its ID or Time is 0, then appends it to its kind's page.
  ZanthoFollowerRef AddFollower(ZanthoFollowerData follower);
  // The next follower number: the registry's counter while it lasts, else (counter unset or
  // past the largest int) the lowest positive number no follower holds. Always unique and
  // positive, without overflowing.
  int32_t TakeFollowerNumber();
  void AddFollowers(const ZanthoFollowerData& templ, int n);
  void CreateBasicFollowerFromZero();
  int32_t SummarizeFollowerNumber(std::string_view kind, int minLevel) const;
  int32_t GetFollowerNumber(std::string_view kind) const { return SummarizeFollowerNumber(kind, 1); }
  int32_t CalculateTotalFollowerNumber() const;
  bool HasOneMaxLevelFollower() const;
  void RemoveMaxLevelFollower();
  // Removes up to n followers of the kind whose level is at least `level`, lowest first.
  void RemoveAboveSpecifiedLevelFollower(std::string_view kind, int level, int n);
  static void SortFollowersFromBigLevel(std::vector<ZanthoFollowerRef>& followers);
  int32_t CalculateWeightedFollower(std::string_view kind) const;
  void CalculateAndSetWeightedFollowers(const std::vector<std::string>& kinds) const;
  bool CheckSkillAbleToShown_Each(const std::vector<std::string>& kinds,
                                  const std::map<std::string, int, std::less<>>& conditions) const;
  bool CheckSkillAbleToShown_Either(const std::vector<std::string>& kinds) const;

 private:
  const ZanthoFollowerArray* FindPage(std::string_view kind) const;

  std::optional<std::vector<ReceivedRoomData>> m_OwnedRoomItems;
  mutable std::optional<ZanthoFollowerTable> m_FollowerOperator;
};

}  // namespace zantho
