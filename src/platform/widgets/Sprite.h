#pragma once
// An image widget, by image name. Filled sprites show only a share of themselves
// (`FillAmount`, 0 to 1), as skill buttons that fill up while they cool down.

#include "platform/widgets/Widget.h"

#include <string>

namespace platform {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
inline constexpr std::array<std::string_view, 4> CONST_SpriteTypeNames{"Simple", "Sliced", "Tiled", "Filled"};
template <>
struct FieldCodec<SpriteType> : NamedEnumCodec<SpriteType, CONST_SpriteTypeNames> {};

enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
inline constexpr std::array<std::string_view, 5> CONST_FillDirectionNames{
    "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
template <>
struct FieldCodec<FillDirection> : NamedEnumCodec<FillDirection, CONST_FillDirectionNames> {};

class Sprite : public Widget {
 public:
  const std::string& SpriteName() const { return m_SpriteName; }
  void SetSpriteName(std::string name) { m_SpriteName = std::move(name); }
  SpriteType Type() const { return m_Type; }
  void SetType(SpriteType type) { m_Type = type; }
  FillDirection GetFillDirection() const { return m_FillDirection; }
  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount);
  bool Invert() const { return m_Invert; }

  void Fields(FieldVisitor& v) override;

 private:
  std::string m_SpriteName;
  SpriteType m_Type = SpriteType::Simple;
  FillDirection m_FillDirection = FillDirection::Radial360;
  float m_FillAmount = 1.0f;
  bool m_Invert = false;
};

// A widget showing a whole picture (backgrounds, portraits) by texture name.
class Texture : public Widget {
 public:
  const std::string& MainTexture() const { return m_Texture; }
  void SetMainTexture(std::string name) { m_Texture = std::move(name); }

  void Fields(FieldVisitor& v) override;

 private:
  std::string m_Texture;
};

}  // namespace platform
