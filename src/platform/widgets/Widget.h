#pragma once
// A visible rectangle of the interface: colour, size, pivot, depth and alpha.
// Labels, sprites and textures are widgets.

#include "platform/core/Color.h"
#include "platform/widgets/NamedEnum.h"
#include "platform/widgets/UiRect.h"

#include <array>
#include <glm/vec2.hpp>
#include <string_view>

namespace platform {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
inline constexpr std::array<std::string_view, 9> CONST_PivotNames{
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
template <>
struct FieldCodec<Pivot> : NamedEnumCodec<Pivot, CONST_PivotNames> {};

// The pivot as a fraction of a size: (0, 0) bottom left, (1, 1) top right.
glm::vec2 PivotFraction(Pivot pivot);

// A rectangle in an object's local units (y grows upwards).
struct UiBounds {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 Size() const { return max - min; }
};

class Widget : public UiRect {
 public:
  const Color& GetColor() const { return m_Color; }
  void SetColor(const Color& color) { m_Color = color; }
  float Width() const { return m_Width; }
  float Height() const { return m_Height; }
  void SetWidth(float width);
  void SetHeight(float height);
  void SetDimensions(float width, float height);
  Pivot GetPivot() const { return m_Pivot; }
  void SetPivot(Pivot pivot) { m_Pivot = pivot; }
  glm::vec2 PivotOffset() const { return PivotFraction(m_Pivot); }
  // The rectangle around the object's origin, placed by the pivot.
  UiBounds LocalBounds() const;
  // The alpha the widget is drawn with: its colour's alpha times its final alpha.
  float DrawAlpha() const { return m_Color.a * FinalAlpha(); }

  // A panel on the widget's own object comes before the objects above.
  UiRect* ParentRect() const override;
  void Fields(FieldVisitor& v) override;

 protected:
  virtual void OnDimensionsChanged() {}

  Color m_Color = Color::White();
  float m_Width = 100.0f;
  float m_Height = 100.0f;
  Pivot m_Pivot = Pivot::Center;
};

}  // namespace platform
