#pragma once
// The follower panel: a tab per customer kind with the kind's weighted number, the list of
// the selected kind's followers, and a rule text that says how that kind counts. The list
// is rebuilt only when another kind is chosen (or the first time the panel opens).

#include "progress/ZanthoFollowerData.h"
#include "ui/UiPanelHelper.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace zantho {

class FollowerListTabHelper;
class FollowerListUIHelper;
class RoomManager;

class FollowerPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ListPath = "FollowerList";
  static constexpr std::string_view CONST_TabListPath = "TabList";
  static constexpr std::string_view CONST_EmptyPath = "FollowerList/NoFollowerString";
  static constexpr std::string_view CONST_RulePath = "RuleDescription";

  // Binds the back button and the tabs to the room's operations.
  void Setup(RoomManager& room);
  // Selects the first kind on the first opening, refreshes the tabs and the list, pushes the
  // back button and fades in.
  void Open();
  void Close();
  // Marks the list dirty when the kind changes, then refreshes it.
  void SelectKind(std::string_view kind);

  const std::string& SelectedFollowerKind() const { return m_SelectedFollowerKind; }
  bool IsListDirty() const { return m_FollowerListIsDirty; }
  FollowerListUIHelper* List() const { return m_List.Get(); }
  FollowerListTabHelper* Tabs() const { return m_Tabs.Get(); }

 protected:
  void SetupStructure() override;

 private:
  void RefreshTabNumbers() const;
  void CheckAndRepreshFollwerData();
  void CheckToDisplayFollowerListRuleText(bool isEmpty, bool hasMaxLevel,
                                          const std::vector<ZanthoFollowerRef>& followers) const;

  platform::Weak<FollowerListUIHelper> m_List;
  platform::Weak<FollowerListTabHelper> m_Tabs;
  platform::Weak<platform::GameObject> m_Empty;
  platform::Weak<platform::Label> m_Rule;
  std::string m_SelectedFollowerKind;
  bool m_FollowerListIsDirty = true;
};

}  // namespace zantho
