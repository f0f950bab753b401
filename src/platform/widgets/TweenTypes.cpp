/*
 * Turns the factor that Tween supplies into a value between m_From and m_To and writes it to the
 * object's transform, widget or panel. The alpha and colour tweens look up their target on first
 * use and do nothing when there is none.
 */
#include "platform/widgets/TweenTypes.h"

#include "platform/core/GameObject.h"
#include "platform/core/Maths.h"
#include "platform/widgets/Widget.h"

#include <glm/common.hpp>

namespace platform {

UiRect* TweenAlpha::Target() {
  // Looked up again whenever the weak reference is empty, so a target that has gone can be
  // replaced.
  if (!m_Target) m_Target.Reset(GetGameObject().GetComponent<UiRect>());
  return m_Target.Get();
}

void TweenAlpha::Apply(float factor) {
  if (UiRect* target = Target()) target->SetAlpha(m_From + (m_To - m_From) * factor);
}

void TweenPosition::Fields(FieldVisitor& v) {
  ValueTween::Fields(v);
  v("m_Worldspace", m_Worldspace);
}

void TweenPosition::Apply(float factor) {
  const glm::vec3 position = glm::mix(m_From, m_To, factor);
  if (m_Worldspace) {
    GetTransform().SetPosition(position);
  } else {
    GetTransform().SetLocalPosition(position);
  }
}

void TweenScale::Apply(float factor) { GetTransform().SetLocalScale(glm::mix(m_From, m_To, factor)); }

void TweenRotation::Apply(float factor) {
  // The angles are blended, not the rotations, so going from 0 to 360 degrees makes a full turn,
  // with 180 halfway.
  GetTransform().SetLocalRotation(QuatFromEuler(glm::mix(m_From, m_To, factor)));
}

Widget* TweenColor::Target() {
  if (!m_Target) m_Target.Reset(GetGameObject().GetComponent<Widget>());
  return m_Target.Get();
}

void TweenColor::Apply(float factor) {
  if (Widget* target = Target()) target->SetColor(Color::Lerp(m_From, m_To, factor));
}

}  // namespace platform
