/*
 * Shows a coloured number on the tab of each passer-by kind. OnCreate indexes the tabs found under
 * the grid by kind name, and RefreshNumber writes through that index, so it has no effect before
 * creation or for a kind without a tab.
 */
#include "room/StrategyDictionaryTabList.h"

#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"

namespace zantho {

// The sign picks the colour: 3 is green, -2 is red and 0 is blue. No plus sign is added.
std::string KindNumberTabs::NumberText(int n) {
  const std::string_view colour = n > 0 ? COLOR_Green : n < 0 ? COLOR_Red : COLOR_Blue;
  return std::string(colour) + std::to_string(n);
}

void StrategyDictionaryTabList::OnCreate() {
  platform::GameObject* grid = GetGameObject().Find(CONST_GridPath);
  if (grid == nullptr) return;
  for (const std::string& kind : ZanthoStaticData::CustomerNames()) {
    if (platform::GameObject* tab = grid->Find(kind)) m_UIs[kind].SetupObj(tab);
  }
}

void StrategyDictionaryTabList::RefreshNumber(std::string_view kind, int n) {
  const auto found = m_UIs.find(kind);
  if (found != m_UIs.end()) found->second.SetLabel("Label", NumberText(n));
}

}  // namespace zantho
