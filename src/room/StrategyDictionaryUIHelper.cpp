/*
 * Puts one dictionary page on screen by reusing the grid's rows. Each refresh indexes the rows
 * already in the grid, adds rows from the template until the page fits, then fills the needed ones
 * and hides the rest.
 */
#include "room/StrategyDictionaryUIHelper.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Localization.h"
#include "ui/SceneFind.h"

namespace zantho {

void StrategyDictionaryUIHelper::Fields(platform::FieldVisitor& v) { v("m_Template", m_Template); }

void StrategyDictionaryUIHelper::OnCreate() {
  m_Grid.Reset(SceneFind::ComponentFind<platform::Grid>(&GetGameObject(), CONST_GridPath));
}

void StrategyDictionaryUIHelper::RefreshData(const std::vector<StrategyDictionaryItem>& items) {
  platform::Grid* grid = m_Grid.Get();
  if (grid == nullptr) return;
  // The index is rebuilt from the grid's children, so rows placed in the scene are reused too.
  // After a page of 10, a page of 3 fills three rows and hides seven.
  m_UIs.clear();
  for (platform::GameObject* row : grid->GetGameObject().Children()) {
    m_UIs.emplace_back().SetupObj(row);
  }
  while (m_UIs.size() < items.size()) {
    platform::GameObject* row = platform::GameObject::Instantiate(m_Template, &grid->GetGameObject());
    // The fill loop below runs over the rows that exist, so items left without a row are not
    // shown.
    if (row == nullptr) break;  // logged by the template loader
    m_UIs.emplace_back().SetupObj(row);
  }
  for (std::size_t i = 0; i < m_UIs.size(); ++i) {
    platform::GameObject* row = m_UIs[i].Obj();
    if (row == nullptr) continue;
    const bool used = i < items.size();
    row->SetActive(used);
    if (!used) {
      // Replaces the old content key, so a hidden row no longer carries the name of a line from an
      // earlier page.
      row->SetName(std::string(CONST_InvalidName));
      continue;
    }
    // A row hidden by an earlier page had its widgets left out of its index.
    m_UIs[i].ParseUIs();
    const StrategyDictionaryItem& item = items[i];
    m_UIs[i].SetLabel("Label", StrategyDictionaryPaging::ShownText(
                                   platform::Localization::Get(item.Setting.m_ContentKey), item.IsReveal));
    row->SetName(item.Setting.m_ContentKey);
  }
  // Comes last, once it is settled which rows are active.
  grid->Reposition();
}

}  // namespace zantho
