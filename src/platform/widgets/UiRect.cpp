/*
 * Holds an element's own alpha and multiplies it with those above it on demand, so a parent's
 * change needs no update of its children. An alpha of 0.5 inside a parent of 0.5 gives 0.25.
 */
#include "platform/widgets/UiRect.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform {

void UiRect::SetAlpha(float alpha) { m_Alpha = std::clamp(alpha, 0.0f, 1.0f); }

float UiRect::FinalAlpha() const {
  float alpha = m_Alpha;
  for (const UiRect* rect = ParentRect(); rect != nullptr; rect = rect->ParentRect()) alpha *= rect->m_Alpha;
  return alpha;
}

// Objects without a UiRect are skipped, and the search starts above this object.
UiRect* UiRect::ParentRect() const {
  for (GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
    if (auto* rect = object->GetComponent<UiRect>()) return rect;
  }
  return nullptr;
}

void UiRect::Fields(FieldVisitor& v) {
  v("m_Alpha", m_Alpha);
  v("m_Depth", m_Depth);
}

}  // namespace platform
