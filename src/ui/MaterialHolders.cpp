/*
 * Recolours a renderer's material, looking for the renderer on its own object only while the weak
 * reference is empty.
 */
#include "ui/MaterialHolders.h"

namespace zantho {

void UpdateMaterialColor::UpdateColor(const platform::Color& color) {
  if (!m_Render) m_Render.Reset(GetGameObject().GetComponent<platform::Renderer>());
  platform::Renderer* renderer = m_Render.Get();
  if (renderer == nullptr) return;
  if (platform::MaterialPtr material = renderer->GetMaterial()) material->SetMainColor(color);
}

}  // namespace zantho
