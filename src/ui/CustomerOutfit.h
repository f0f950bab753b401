#pragma once
// A passer-by's clothes: one of its kind's outfits, each a body picture of its own (the
// animator's state pictures follow the picture's name). The session chooses one when the
// passer-by arrives, so that a crowd of one kind is not one person many times.

#include "platform/core/Behaviour.h"
#include "platform/world/Renderer.h"

#include <string>
#include <vector>

namespace zantho {

class SoapBoxCustomerOutfit : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;

  int OutfitCount() const { return static_cast<int>(m_Outfits.size()); }
  // The outfit worn: 0 (the kind's own look) until another is put on.
  int Outfit() const { return m_Outfit; }
  // Puts on outfit `index` (ignored outside the list): the body material's main texture.
  void Wear(int index);

  // Given how many present passers-by wear each outfit, one of the least worn: the
  // `pick`-th of them, counted round (a passer-by's number picks, so looks take no draw
  // from the random source that plays the session); 0 for an empty list.
  static int LeastWorn(const std::vector<int>& worn, int pick);

 private:
  platform::Weak<platform::SkinnedMeshRenderer> m_Renderer;
  std::vector<std::string> m_Outfits;
  int m_MaterialsIndex = 0;
  int m_Outfit = 0;
};

}  // namespace zantho
