/*
 * Walks from an object up through its parents to find an enabled panel at zero alpha, so one faded
 * ancestor is enough, and saves the clip rectangle with the inherited fields.
 */
#include "platform/widgets/Panel.h"

#include "platform/core/GameObject.h"

namespace platform {

bool Panel::IsFadedOut(const GameObject& object) {
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    const Panel* panel = at->GetComponent<Panel>();
    if (panel != nullptr && panel->Enabled() && panel->Alpha() <= 0.0f) return true;
  }
  return false;
}

void Panel::Fields(FieldVisitor& v) {
  UiRect::Fields(v);
  v("m_ClipSize", m_ClipSize);
  v("m_ClipOffset", m_ClipOffset);
}

}  // namespace platform
