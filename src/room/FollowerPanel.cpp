/*
 * Shows the followers of one selected kind, beside tab numbers for all kinds and a matching rule
 * text. Setup connects the back button and the tabs to the room. Open and SelectKind both end in
 * CheckAndRepreshFollwerData, which does its work only while m_FollowerListIsDirty is set and then
 * clears it. The follower data comes from ZanthoStaticData::PlayerData at the time of each
 * refresh.
 */
#include "room/FollowerPanel.h"

#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "room/FollowerListUIHelper.h"
#include "room/FollowerTabHelper.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"
#include "ui/FollowerListTabHelper.h"
#include "ui/ReligionLevelText.h"
#include "ui/ReplacePlaceholder.h"
#include "ui/SceneFind.h"

#include <algorithm>

namespace zantho {
namespace {

constexpr std::string_view CONST_RuleKey = "Room.FollowerListRule";
constexpr std::string_view CONST_RuleMaxLevelKey = "Room.FollowerListRule.MaxLevel";
constexpr std::string_view CONST_RuleLevel2Key = "Room.FollowerListRule.2";
constexpr std::string_view CONST_RuleSameTypeKey = "Room.FollowerListRule.SameType";

}  // namespace

void FollowerPanel::SetupStructure() {
  PanelHelper::SetupStructure();
  const platform::GameObject& self = GetGameObject();
  m_List.Reset(SceneFind::ComponentFind<FollowerListUIHelper>(&self, CONST_ListPath));
  m_Tabs.Reset(SceneFind::ComponentFind<FollowerListTabHelper>(&self, CONST_TabListPath));
  m_Empty.Reset(SceneFind::ObjectFind(&self, CONST_EmptyPath));
  m_Rule.Reset(SceneFind::ComponentFind<platform::Label>(&self, CONST_RulePath));
}

void FollowerPanel::Setup(RoomManager& room) {
  // The handler holds a reference to the room, so the room must still exist whenever the handler
  // runs.
  if (platform::Button* back = CloseButton())
    back->Clicked().Add(room, [&room] { room.TryHideFollwerPanel(); });
  if (const FollowerListTabHelper* tabs = m_Tabs.Get()) {
    for (FollowerTabHelper* tab : tabs->GetGameObject().GetComponentsInChildren<FollowerTabHelper>(true)) {
      tab->SetSystem(&room);
    }
  }
  room.AddClearRoomPanel(this);
}

void FollowerPanel::Open() {
  // An empty kind means that none has been chosen yet. On later openings the selection stays as it
  // was, and the list too unless it is dirty, while the tab numbers are calculated anew each time.
  if (m_SelectedFollowerKind.empty()) {
    const auto& kinds = RoomManager::CustomerNameList();
    if (!kinds.empty()) m_SelectedFollowerKind = kinds.front();
    // This text remains when CheckToDisplayFollowerListRuleText finds no level above 0 and returns
    // without writing one.
    if (platform::Label* rule = m_Rule.Get()) rule->SetText(platform::Localization::Get(CONST_RuleKey));
  }
  RefreshTabNumbers();
  CheckAndRepreshFollwerData();
  OpenRoomPanel(*this, CloseButton());
}

void FollowerPanel::Close() { CloseRoomPanel(*this, CloseButton()); }

void FollowerPanel::SelectKind(std::string_view kind) {
  // The comparison has to come before the assignment, or the kinds would always match. Choosing
  // the current kind again leaves the flag alone, so a clean list is not rebuilt.
  if (kind != m_SelectedFollowerKind) m_FollowerListIsDirty = true;
  m_SelectedFollowerKind = std::string(kind);
  CheckAndRepreshFollwerData();
}

void FollowerPanel::RefreshTabNumbers() const {
  const FollowerListTabHelper* tabs = m_Tabs.Get();
  if (tabs == nullptr) return;
  const ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  // One answer for the whole record, not per kind: a single max-level follower switches all tabs
  // to the first formula. A kind with 3 followers then shows 3 times CONST_MaxLevelReligionValue,
  // whatever their own levels.
  const bool maxLevel = record.HasOneMaxLevelFollower();
  for (const std::string& kind : RoomManager::CustomerNameList()) {
    tabs->RefreshNumber(
        kind, maxLevel ? ZanthoFollowerData::CONST_MaxLevelReligionValue * record.GetFollowerNumber(kind)
                       : record.CalculateWeightedFollower(kind));
  }
}

void FollowerPanel::CheckAndRepreshFollwerData() {
  if (!m_FollowerListIsDirty) return;
  const ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  const auto& pages = record.FollowerData().Pages;
  // A kind without a page is treated as a kind without followers: the list is emptied and the
  // empty notice shown.
  const auto page = pages.find(m_SelectedFollowerKind);
  std::vector<ZanthoFollowerRef> followers;
  if (page != pages.end()) followers = page->second.Followers;
  // The rule text and the empty notice must be handled before RefreshData, because the vector is
  // moved away there. It is a local copy, so the record's own page keeps its followers.
  CheckToDisplayFollowerListRuleText(followers.empty(), record.HasOneMaxLevelFollower(), followers);
  if (platform::GameObject* empty = m_Empty.Get()) empty->SetActive(followers.empty());
  if (FollowerListUIHelper* list = m_List.Get()) list->RefreshData(std::move(followers));
  m_FollowerListIsDirty = false;
}

void FollowerPanel::CheckToDisplayFollowerListRuleText(
    bool isEmpty, bool hasMaxLevel, const std::vector<ZanthoFollowerRef>& followers) const {
  platform::Label* rule = m_Rule.Get();
  if (rule == nullptr) return;
  // Tested before the max level, so a kind without followers gets the basic rule even when a
  // max-level follower exists in the record.
  if (isEmpty) return rule->SetText(platform::Localization::Get(CONST_RuleKey));
  if (hasMaxLevel) return rule->SetText(platform::Localization::Get(CONST_RuleMaxLevelKey));
  int32_t highest = 0;
  // The highest level in the list picks the text: levels 1, 3 and 2 give 3, which goes on to the
  // same-type rule below.
  for (const ZanthoFollowerRef& follower : followers) highest = std::max(highest, follower->ReligionLevel);
  if (highest <= 0) return;
  if (highest == 1) return rule->SetText(platform::Localization::Get(CONST_RuleKey));
  if (highest == 2) return rule->SetText(platform::Localization::Get(CONST_RuleLevel2Key));
  std::string text = platform::Localization::Get(CONST_RuleSameTypeKey);
  text = ReplacePlaceholder(std::move(text), "(level)", ReligionLevelText(highest));
  rule->SetText(ReplacePlaceholder(std::move(text), "(value)",
                                   std::to_string(ZanthoFollowerData::CONST_Level3ReligionValue)));
}

}  // namespace zantho
