/*
 * Changes a passer-by's look through renderer materials: a tint, a swap to stone and back, and a
 * face texture. The tint and the face are written into the entries of Materials, whereas the stone
 * swap saves the SharedMaterials list and puts another in its place. Reverting therefore depends
 * on a list saved by an earlier switch or filled from the scene data.
 */
#include "ui/CustomerMaterialHelpers.h"

#include "platform/services/Log.h"

namespace zantho {

void SoapBoxCutomerMaterialColorHelper::Fields(platform::FieldVisitor& v) {
  v("m_Renderer", m_Renderer);
  v("m_SetColor", m_SetColor);
}

void SoapBoxCutomerMaterialColorHelper::Start() {
  // A renderer named in the scene data is kept; the children are searched only when there is none.
  if (!m_Renderer) m_Renderer.Reset(GetGameObject().GetComponentInChildren<platform::SkinnedMeshRenderer>());
}

void SoapBoxCutomerMaterialColorHelper::TrySetColor(const platform::Color& color) {
  platform::SkinnedMeshRenderer* renderer = m_Renderer.Get();
  // m_SetColor holds the last colour written, so repeating a colour costs only this comparison.
  if (renderer == nullptr || color == m_SetColor) return;
  for (const platform::MaterialPtr& material : renderer->Materials()) {
    if (material) material->SetColor(CONST_ColorProperty, color);
  }
  m_SetColor = color;
}

void SoapBoxCutomerStoneMaterialHelper::Fields(platform::FieldVisitor& v) {
  v("replaceMaterials", replaceMaterials);
  v("originalMaterials", originalMaterials);
}

platform::Renderer* SoapBoxCutomerStoneMaterialHelper::FindRenderer() const {
  for (platform::Renderer* renderer : GetGameObject().GetComponentsInChildren<platform::Renderer>()) {
    // TrySwitchToStone reads a body and a face entry without a bounds test of its own and relies
    // on this minimum of two; renderers with a single material are passed over.
    if (renderer->SharedMaterials().size() >= 2) return renderer;
  }
  return nullptr;
}

void SoapBoxCutomerStoneMaterialHelper::TrySwitchToStone() {
  platform::Renderer* renderer = FindRenderer();
  if (renderer == nullptr) {
    platform::Log::Info("null == r");
    return;
  }
  originalMaterials = renderer->SharedMaterials();
  // The stone pair is built on the first switch and used again by later ones; a list filled from
  // the scene data is taken as it is.
  if (replaceMaterials.empty()) {
    if (!s_ReplaceMaterialBody || !s_ReplaceMaterialFace) {
      platform::Log::Warning("null == s_ReplaceMaterialBody || null == s_ReplaceMaterialFace");
      return;
    }
    // The stone keeps the passer-by's shapes: its occlusion maps are the original textures.
    platform::MaterialPtr body = s_ReplaceMaterialBody->Copy();
    // Copies are needed because the static pair is shared: a map written straight into it would
    // show on every passer-by that uses it.
    platform::MaterialPtr face = s_ReplaceMaterialFace->Copy();
    const auto& original = originalMaterials;
    // An empty original slot leaves the copy with the occlusion map it came with.
    if (original[CONST_BodyMaterialsIndex])
      body->SetTexture(CONST_OcclusionMap, original[CONST_BodyMaterialsIndex]->MainTexture());
    if (original[CONST_FaceMaterialsIndex])
      face->SetTexture(CONST_OcclusionMap, original[CONST_FaceMaterialsIndex]->MainTexture());
    replaceMaterials = {body, face};
  }
  renderer->SetSharedMaterials(replaceMaterials);
}

void SoapBoxCutomerStoneMaterialHelper::TryRevertOriginal() {
  platform::Renderer* renderer = FindRenderer();
  // An empty list means that nothing was saved; applying it would take the renderer's materials
  // away.
  if (renderer == nullptr || originalMaterials.empty()) return;
  renderer->SetSharedMaterials(originalMaterials);
}

void SoapBoxCutomerFaceMaterialHelper::Fields(platform::FieldVisitor& v) {
  v("m_SmileTexture", m_SmileTexture);
  v("m_DefaultTexture", m_DefaultTexture);
  v("m_Renderer", m_Renderer);
  v("m_MaterialsIndex", m_MaterialsIndex);
}

void SoapBoxCutomerFaceMaterialHelper::SetFaceTexture(const std::string& texture) {
  platform::Renderer* renderer = m_Renderer.Get();
  // The index is signed, so negative values are turned away before the cast to an unsigned size.
  if (renderer == nullptr || m_MaterialsIndex < 0) return;
  const auto& materials = renderer->Materials();
  // With two materials, index 1 is the last one accepted; 2, or a slot without a material, leaves
  // the face unchanged.
  if (static_cast<std::size_t>(m_MaterialsIndex) >= materials.size() || !materials[m_MaterialsIndex]) return;
  materials[m_MaterialsIndex]->SetMainTexture(texture);
}

}  // namespace zantho
