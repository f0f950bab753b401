/*
 * Hands out materials either as shared objects or as private copies made on first request.
 */
#include "platform/world/Renderer.h"

namespace platform {

void Renderer::Fields(FieldVisitor& v) { v("m_Materials", m_Materials); }

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  m_Materials = std::move(materials);
  // The new list counts as shared again, so the next Materials() call copies it.
  m_OwnsCopies = false;
}

const std::vector<MaterialPtr>& Renderer::Materials() {
  if (!m_OwnsCopies) {
    for (MaterialPtr& material : m_Materials) {
      if (material) material = material->Copy();
    }
    m_OwnsCopies = true;
  }
  return m_Materials;
}

MaterialPtr Renderer::GetMaterial() {
  const auto& materials = Materials();
  return materials.empty() ? nullptr : materials.front();
}

}  // namespace platform
