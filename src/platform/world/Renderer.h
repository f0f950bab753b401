#pragma once
// Draws its object with a list of materials. SharedMaterials() are the materials as
// given (possibly shared with other renderers); the first call of Materials() replaces
// them with copies of this renderer's own, so changing those touches no one else.

#include "platform/core/Behaviour.h"
#include "platform/world/Material.h"

#include <vector>

namespace platform {

class Renderer : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  const std::vector<MaterialPtr>& SharedMaterials() const { return m_Materials; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  MaterialPtr SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }

  const std::vector<MaterialPtr>& Materials();
  void SetMaterials(std::vector<MaterialPtr> materials) { SetSharedMaterials(std::move(materials)); }
  MaterialPtr GetMaterial();  // the first of Materials(), or null

 private:
  std::vector<MaterialPtr> m_Materials;
  bool m_OwnsCopies = false;
};

class MeshRenderer : public Renderer {};
// The renderer of animated characters.
class SkinnedMeshRenderer : public Renderer {};

}  // namespace platform
