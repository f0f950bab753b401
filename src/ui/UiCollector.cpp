/*
 * Walks the object tree below a root depth first and answers later lookups from two name tables,
 * without walking the tree again. SetupObj comes first; a widget added, renamed or activated
 * afterwards stays unknown until ParseUIs runs again. The tables hold weak handles, so a name can
 * be found and its widget still come back null.
 */
#include "ui/UiCollector.h"

#include "platform/services/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace zantho {

using platform::Log;

void UiCollector::SetupObj(platform::GameObject* root) {
  m_Obj.Reset(root);
  ParseUIs();
}

void UiCollector::ParseUIs() {
  platform::GameObject* root = m_Obj.Get();
  if (root == nullptr) {
    Log::Warning("ParseUIs() null == m_Obj");
    return;
  }
  // Without the clearing, a second run would append the same labels to their lists again.
  m_Labels.clear();
  m_Sprites.clear();
  Collect(*root);
}

void UiCollector::Collect(platform::GameObject& object) {
  // An inactive object ends the walk here, so its children are not visited either.
  if (!object.ActiveInHierarchy()) return;
  for (platform::Label* label : object.GetComponents<platform::Label>()) {
    m_Labels[object.Name()].emplace_back(label);
  }
  // The last sprite listed under a name wins.
  for (platform::Sprite* sprite : object.GetComponents<platform::Sprite>()) {
    m_Sprites[object.Name()].Reset(sprite);
  }
  // Children follow their parent's own widgets, so the front of a label list, which GetFirstLabel
  // answers, is the first one met from the root down.
  for (platform::GameObject* child : object.Children()) Collect(*child);
}

platform::Sprite* UiCollector::GetSprite(std::string_view key) const {
  const auto found = m_Sprites.find(key);
  if (found == m_Sprites.end()) {
    Log::Warning("GetSprite() _Key doesn't exist _Key=" + std::string(key));
    return nullptr;
  }
  return found->second.Get();
}

const std::vector<platform::Weak<platform::Label>>* UiCollector::GetLabels(std::string_view key) const {
  const auto found = m_Labels.find(key);
  if (found == m_Labels.end()) {
    Log::Warning("GetLabels() _Key doesn't exist _Key=" + std::string(key));
    return nullptr;
  }
  return &found->second;
}

platform::Label* UiCollector::GetFirstLabel(std::string_view key) const {
  const auto found = m_Labels.find(key);
  if (found == m_Labels.end() || found->second.empty()) {
    Log::Warning("GetFirstLabel() _Key doesn't exist _Key=" + std::string(key));
    return nullptr;
  }
  return found->second.front().Get();
}

void UiCollector::SetLabel(std::string_view key, std::string_view text) const {
  const auto* labels = GetLabels(key);
  if (labels == nullptr) {
    Log::Warning("null == labels");
    return;
  }
  for (const auto& label : *labels) {
    // A handle that has gone empty is passed over, and the other labels of that name still get the
    // text.
    if (label) label->SetText(std::string(text));
  }
}

void UiCollector::SetSpriteName(std::string_view key, std::string_view spriteName) const {
  if (platform::Sprite* sprite = GetSprite(key)) sprite->SetSpriteName(std::string(spriteName));
}

}  // namespace zantho
