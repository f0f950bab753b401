#pragma once
// The passer-by's looks: its body tint, its stone look and its smiling face.

#include "platform/core/Behaviour.h"
#include "platform/world/Renderer.h"

#include <string>
#include <vector>

namespace zantho {

class SoapBoxCutomerMaterialColorHelper : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_ColorProperty = "_MainColor";

  void Fields(platform::FieldVisitor& v) override;

  // Tints every material of the renderer, unless the colour is the one set already.
  void TrySetColor(const platform::Color& color);
  const platform::Color& GetColor() const { return m_SetColor; }

 protected:
  void Start() override;

 private:
  platform::Weak<platform::SkinnedMeshRenderer> m_Renderer;
  platform::Color m_SetColor = platform::Color::White();
};

class SoapBoxCutomerStoneMaterialHelper : public platform::Behaviour {
 public:
  static constexpr int CONST_BodyMaterialsIndex = 0;
  static constexpr int CONST_FaceMaterialsIndex = 1;
  static constexpr std::string_view CONST_OcclusionMap = "_OcclusionMap";

  // The stone materials, set by the soapbox scene when it starts.
  static inline platform::MaterialPtr s_ReplaceMaterialBody;
  static inline platform::MaterialPtr s_ReplaceMaterialFace;

  void Fields(platform::FieldVisitor& v) override;

  void TrySwitchToStone();
  void TryRevertOriginal();

 private:
  // The first renderer under the object (itself included) with at least two materials.
  platform::Renderer* FindRenderer() const;

  std::vector<platform::MaterialPtr> replaceMaterials;
  std::vector<platform::MaterialPtr> originalMaterials;
};

class SoapBoxCutomerFaceMaterialHelper : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;

  void TrySwitchSmileTexture() { SetFaceTexture(m_SmileTexture); }
  void TrySwitchDefaultTexture() { SetFaceTexture(m_DefaultTexture); }

 private:
  void SetFaceTexture(const std::string& texture);

  std::string m_SmileTexture;
  std::string m_DefaultTexture;
  platform::Weak<platform::Renderer> m_Renderer;
  int m_MaterialsIndex = 0;
};

}  // namespace zantho
