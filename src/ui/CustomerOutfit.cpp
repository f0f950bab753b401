/*
 * Swaps the main texture of one material slot on a skinned renderer, and picks which outfit to use
 * from a tally of those already worn.
 */
#include "ui/CustomerOutfit.h"

#include <algorithm>

namespace zantho {

void SoapBoxCustomerOutfit::Fields(platform::FieldVisitor& v) {
  v("m_Renderer", m_Renderer);
  v("m_Outfits", m_Outfits);
  v("m_MaterialsIndex", m_MaterialsIndex);
}

void SoapBoxCustomerOutfit::Wear(int index) {
  platform::SkinnedMeshRenderer* renderer = m_Renderer.Get();
  if (renderer == nullptr || index < 0 || index >= OutfitCount() || m_MaterialsIndex < 0) return;
  const auto& materials = renderer->Materials();
  // An empty slot returns here too, so m_Outfit changes only together with the texture.
  if (static_cast<std::size_t>(m_MaterialsIndex) >= materials.size() || !materials[m_MaterialsIndex]) return;
  materials[m_MaterialsIndex]->SetMainTexture(m_Outfits[static_cast<std::size_t>(index)]);
  m_Outfit = index;
}

int SoapBoxCustomerOutfit::LeastWorn(const std::vector<int>& worn, int pick) {
  if (worn.empty()) return 0;
  const int fewest = *std::min_element(worn.begin(), worn.end());
  std::vector<int> candidates;
  for (std::size_t i = 0; i < worn.size(); ++i) {
    if (worn[i] == fewest) candidates.push_back(static_cast<int>(i));
  }
  const int count = static_cast<int>(candidates.size());
  // The double remainder keeps a negative pick in range: with worn {2,0,1,0} the candidates are
  // {1,3}, and pick -1 gives (-1 + 2) % 2 = 1, outfit 3.
  return candidates[static_cast<std::size_t>(((pick % count) + count) % count)];
}

}  // namespace zantho
