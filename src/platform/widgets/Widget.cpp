/*
 * Keeps a widget's size and derives its rectangle from the pivot. The size setters meet in
 * SetDimensions, which calls OnDimensionsChanged only on a real change, after both values are
 * stored.
 */
#include "platform/widgets/Widget.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Panel.h"

namespace platform {

void Widget::SetWidth(float width) { SetDimensions(width, m_Height); }

void Widget::SetHeight(float height) { SetDimensions(m_Width, height); }

void Widget::SetDimensions(float width, float height) {
  if (width == m_Width && height == m_Height) return;
  m_Width = width;
  m_Height = height;
  OnDimensionsChanged();
}

// Relies on Pivot being listed row by row from the top, three to a row: Right is 5, so column 2
// and row 1 give (1, 0.5).
glm::vec2 PivotFraction(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  const int column = index % 3;
  const int row = index / 3;
  return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}

UiBounds Widget::LocalBounds() const {
  const glm::vec2 size{m_Width, m_Height};
  const glm::vec2 min = -PivotOffset() * size;
  return {min, min + size};
}

// The base search starts at the parent object and would miss a panel here.
UiRect* Widget::ParentRect() const {
  if (auto* panel = GetGameObject().GetComponent<Panel>()) return panel;
  return UiRect::ParentRect();
}

void Widget::Fields(FieldVisitor& v) {
  UiRect::Fields(v);
  v("m_Color", m_Color);
  v("m_Width", m_Width);
  v("m_Height", m_Height);
  v("m_Pivot", m_Pivot);
}

}  // namespace platform
