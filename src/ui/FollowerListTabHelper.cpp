/*
 * Builds one widget index per customer kind when created, then writes coloured numbers through
 * those indexes.
 */
#include "ui/FollowerListTabHelper.h"

#include "data/CustomerKind.h"
#include "platform/core/GameObject.h"

namespace zantho {

void FollowerListTabHelper::OnCreate() {
  for (std::string_view kind : CustomerKind::CONST_Keys) {
    platform::GameObject* tab = GetGameObject().Find(std::string(CONST_GridPath) + "/" + std::string(kind));
    // The entry is made only for a tab that was found, so a kind missing from m_UIs means the
    // strip has no tab for it.
    if (tab != nullptr) m_UIs[std::string(kind)].SetupObj(tab);
  }
}

void FollowerListTabHelper::RefreshNumber(std::string_view kind, int32_t n) const {
  const auto found = m_UIs.find(kind);
  if (found == m_UIs.end()) return;
  found->second.SetLabel(CONST_NumberLabel, NumberText(n));
}

std::string FollowerListTabHelper::NumberText(int32_t n) {
  // COLOR_Blue holds the white code; -3 becomes "[FF5151]-3" and 0 becomes "[FFFFFF]0".
  const std::string_view color = n > 0 ? COLOR_Green : n < 0 ? COLOR_Red : COLOR_Blue;
  return std::string(color) + std::to_string(n);
}

platform::GameObject* FollowerListTabHelper::Tab(std::string_view kind) const {
  const auto found = m_UIs.find(kind);
  return found != m_UIs.end() ? found->second.Obj() : nullptr;
}

}  // namespace zantho
