#pragma once
// Small holders of materials: one that recolours its renderer's material, one that only
// keeps a list of materials for the scene's code to take.

#include "platform/core/Behaviour.h"
#include "platform/world/Renderer.h"

#include <vector>

namespace zantho {

class UpdateMaterialColor : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override { v("m_Render", m_Render); }
  // Sets the colour of the renderer's material (the renderer on this object, taken the first time).
  void UpdateColor(const platform::Color& color);

 private:
  platform::Weak<platform::Renderer> m_Render;
};

class MaterialList : public platform::Component {
 public:
  void Fields(platform::FieldVisitor& v) override { v("m_Materials", m_Materials); }
  const std::vector<platform::MaterialPtr>& Materials() const { return m_Materials; }

 private:
  std::vector<platform::MaterialPtr> m_Materials;
};

}  // namespace zantho
