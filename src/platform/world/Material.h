#pragma once
// A material: colours and textures (texture names) by shader property name. Materials
// named in scene files come from resources/materials/<Name>.material.json and are shared
// by every renderer that names them; Copy() makes an instance of one's own.
//
//   {"colors": {"_MainColor": "#FFFFFF"}, "textures": {"_MainTex": "Customers/OldManBody"}}

#include "platform/core/Color.h"
#include "platform/core/Fields.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Material {
 public:
  static constexpr std::string_view CONST_MainTexture = "_MainTex";
  static constexpr std::string_view CONST_MainColor = "_Color";

  Material() = default;
  explicit Material(std::string name) : m_Name(std::move(name)) {}

  // The shared material of that resource name, loaded once; nullptr (logged) when missing.
  static std::shared_ptr<Material> Load(std::string_view name);
  static void ClearCache();

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  // The resource it was loaded from; empty for copies and materials made in code.
  const std::string& AssetName() const { return m_AssetName; }

  bool HasColor(std::string_view property) const { return m_Colors.find(property) != m_Colors.end(); }
  Color GetColor(std::string_view property) const;  // white when unset
  void SetColor(std::string_view property, const Color& color) {
    m_Colors.insert_or_assign(std::string(property), color);
  }
  Color MainColor() const { return GetColor(CONST_MainColor); }
  void SetMainColor(const Color& color) { SetColor(CONST_MainColor, color); }

  std::string GetTexture(std::string_view property) const;  // "" when unset
  void SetTexture(std::string_view property, std::string texture);
  std::string MainTexture() const { return GetTexture(CONST_MainTexture); }
  void SetMainTexture(std::string texture) { SetTexture(CONST_MainTexture, std::move(texture)); }

  // An instance copy: same properties, " (Instance)" added to the name, no resource name.
  std::shared_ptr<Material> Copy() const;

  Json ToJson() const;
  static std::shared_ptr<Material> FromJson(const Json& json, std::string name);

 private:
  std::string m_Name;
  std::string m_AssetName;
  std::map<std::string, Color, std::less<>> m_Colors;
  std::map<std::string, std::string, std::less<>> m_Textures;
};

using MaterialPtr = std::shared_ptr<Material>;

// In scene files a material is its resource name, or an object written in place.
template <>
struct FieldCodec<MaterialPtr> {
  static Json Encode(const MaterialPtr& material);
  static bool Decode(const Json& json, MaterialPtr& material);
};

}  // namespace platform
