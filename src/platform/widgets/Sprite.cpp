/*
 * Keeps the fill amount within 0 to 1 when set by code, and lists the saved fields of both image
 * widgets after the inherited ones.
 */
#include "platform/widgets/Sprite.h"

#include <algorithm>

namespace platform {

void Sprite::SetFillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Sprite::Fields(FieldVisitor& v) {
  Widget::Fields(v);
  v("m_SpriteName", m_SpriteName);
  v("m_Type", m_Type);
  v("m_FillDirection", m_FillDirection);
  v("m_FillAmount", m_FillAmount);
  v("m_Invert", m_Invert);
}

void Texture::Fields(FieldVisitor& v) {
  Widget::Fields(v);
  v("m_Texture", m_Texture);
}

}  // namespace platform
