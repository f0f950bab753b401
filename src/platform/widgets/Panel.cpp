/*
 * Decides whether an object counts as faded out, through its own panel or an ancestor's, treating
 * a running fade towards zero as already finished.
 */
#include "platform/widgets/Panel.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/TweenTypes.h"

namespace platform {

bool Panel::IsFadedOrFadingOut() const {
  if (Alpha() <= 0.0f) return true;
  for (const TweenAlpha* fade : GetGameObject().GetComponents<TweenAlpha>()) {
    // A fade played backwards ends at From(), so one from 0 to 1 counts as fading out when
    // reversed.
    if (fade->IsRunning() && (fade->IsForward() ? fade->To() : fade->From()) <= 0.0f) return true;
  }
  return false;
}

bool Panel::IsFadedOut(const GameObject& object) {
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    const Panel* panel = at->GetComponent<Panel>();
    if (panel != nullptr && panel->Enabled() && panel->IsFadedOrFadingOut()) return true;
  }
  return false;
}

void Panel::Fields(FieldVisitor& v) {
  UiRect::Fields(v);
  v("m_ClipSize", m_ClipSize);
  v("m_ClipOffset", m_ClipOffset);
}

}  // namespace platform
