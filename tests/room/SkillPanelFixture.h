#pragma once
// The skill panel on the real room scene: followers seeded into the record, small skill
// tables of the tests' own seeded into the registry, and lookups into the panel by path.

#include "platform/services/Json.h"
#include "room/RoomSkillListUIHelper.h"
#include "room/SkillPanel.h"
#include "tests/room/RoomFixture.h"

#include <map>
#include <string>
#include <string_view>

namespace zantho::test {

inline constexpr const char* CONST_SkillPanelPath = "UIRoot/SkillPanel";
inline constexpr const char* CONST_BookShelfPath = "UIRoot/Room/RoomRegion/Background/BookShelf";
inline constexpr const char* CONST_RequirementPath = "UIRoot/SkillPanel/RequirementRegion/DisplayItemParent";
inline constexpr const char* CONST_LearnButtonPath =
    "UIRoot/SkillPanel/RequirementRegion/DisplayItemParent/LearnEquiplButton";
inline constexpr const char* CONST_EquipButtonPath =
    "UIRoot/SkillPanel/RequirementRegion/DisplayItemParent/SkillEquiplButton";
inline constexpr const char* CONST_UnEquipButtonPath =
    "UIRoot/SkillPanel/RequirementRegion/DisplayItemParent/SkillCancelButton";
inline constexpr const char* CONST_GoToConsultPath = "UIRoot/SkillPanel/CoverBG/GoToConsultInSkillPanel";
inline constexpr const char* CONST_GridPath =
    "UIRoot/SkillPanel/SkillListRegion/SkillListScrollList/SkillListGrid";

class SkillPanelFixture : public RoomFixture {
 protected:
  // n followers of a kind at a religion level.
  static void AddFollowers(std::string_view kind, int level, int n) {
    for (int i = 0; i < n; ++i) {
      ZanthoFollowerData follower;
      follower.Prefab = std::string(kind);
      follower.ReligionLevel = level;
      Player().AddFollower(follower);
    }
  }
  static int Followers(std::string_view kind, int minLevel = 1) {
    return Player().SummarizeFollowerNumber(kind, minLevel);
  }

  // A skill of the test's own: `each` holds the followers asked of each listed kind (every
  // other kind asks 0); `either` is the number of any one kind (0 for the "each" form).
  static ZanthoSkillSetting Skill(std::string key, int either, const std::map<std::string, int>& each = {}) {
    ZanthoSkillSetting skill;
    skill.SkillKey = key;
    skill.DisplayName = "Skill.Name." + key;
    skill.Description = "Skill.Description." + key;
    for (const std::string& kind : RoomManager::CustomerNameList()) {
      const auto found = each.find(kind);
      skill.Conditions[kind] = found != each.end() ? found->second : 0;
    }
    skill.EitherCondition = either;
    return skill;
  }
  static void SeedSkills(std::initializer_list<ZanthoSkillSetting> skills) {
    ZanthoStaticData::m_SkillSetting.clear();
    for (const ZanthoSkillSetting& skill : skills)
      ZanthoStaticData::m_SkillSetting.emplace(skill.SkillKey, skill);
  }
  static void SeedRealSkills() { ASSERT_TRUE(ZanthoSkillSetting::InitializeSkillSetting()); }

  // The room with the tutorial over, its skill panel opened from the bookshelf.
  void OpenSkillPanel() {
    PassTutorial();
    OpenRoom();
    ASSERT_TRUE(m_Harness.Press(CONST_BookShelfPath));
    m_Harness.StepSeconds(0.5f);
  }
  void Select(std::string_view key) {
    ASSERT_TRUE(m_Harness.Press(std::string(CONST_GridPath) + "/" + std::string(key))) << key;
  }

  SkillPanel* Panel() const { return m_Harness.Get<SkillPanel>(CONST_SkillPanelPath); }
  RoomSkillListUIHelper* Row(std::string_view key) const { return Panel()->Row(key); }
  bool RowShown(std::string_view key) const {
    const RoomSkillListUIHelper* row = Row(key);
    return row != nullptr && row->GetGameObject().ActiveInHierarchy();
  }
  // The names of the shown rows in the grid's order.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> names;
    for (const platform::GameObject* child : m_Harness.Find(CONST_GridPath)->Children()) {
      if (child->ActiveSelf()) names.push_back(child->Name());
    }
    return names;
  }
  std::string RequirementLabel(std::string_view name) const {
    return LabelText(std::string(CONST_RequirementPath) + "/" + std::string(name));
  }

  // The record as it was last written to the store.
  static platform::Json StoredRecord() {
    const auto json = platform::ParseJson(Store().GetString(ZanthoConstant::PrefsKey_PlayerData));
    return json ? *json : platform::Json::object();
  }
};

}  // namespace zantho::test
