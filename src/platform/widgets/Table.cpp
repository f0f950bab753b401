/*
 * Lays the object's children out in a grid whose columns and rows are as large as their largest
 * child. Reposition measures the children, derives the sizes, then places each child row by row.
 * It can be run by name, directly, or on the next Update through a flag.
 */
#include "platform/widgets/Table.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/WidgetBounds.h"

#include <algorithm>
#include <vector>

namespace platform {

void Table::Reposition() {
  m_RepositionNow = false;
  std::vector<GameObject*> children;
  std::vector<UiBounds> bounds;
  for (GameObject* child : GetGameObject().Children()) {
    if (m_HideInactive && !child->ActiveSelf()) continue;
    children.push_back(child);
    // A child without widget bounds counts as size zero but still takes a cell.
    bounds.push_back(RelativeWidgetBounds(*child).value_or(UiBounds{}));
  }
  // Without a column count all children share one row; the minimum of 1 avoids dividing by zero.
  const size_t columns =
      m_Columns > 0 ? static_cast<size_t>(m_Columns) : std::max<size_t>(children.size(), 1);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const size_t rows = (children.size() + columns - 1) / columns;
  std::vector<float> columnWidth(columns, 0.0f);
  std::vector<float> rowHeight(rows, 0.0f);
  for (size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 size = bounds[i].Size();
    columnWidth[i % columns] = std::max(columnWidth[i % columns], size.x);
    rowHeight[i / columns] = std::max(rowHeight[i / columns], size.y);
  }
  const float sign = m_Direction == TableDirection::Down ? -1.0f : 1.0f;
  float y = 0.0f;
  for (size_t row = 0; row < rows; ++row) {
    float x = 0.0f;
    for (size_t column = 0; column < columns; ++column) {
      const size_t i = row * columns + column;
      if (i >= children.size()) break;
      Transform& t = children[i]->GetTransform();
      // Each child's bounds start at the cell's top-left corner (bottom-left going up).
      const float top = sign < 0 ? bounds[i].max.y : bounds[i].min.y;
      const glm::vec2 corner{x + m_Padding.x, y + sign * m_Padding.y};
      // Subtracting the bounds' corner lines up what is visible, wherever the child's own origin
      // lies.
      t.SetLocalPosition({corner.x - bounds[i].min.x, corner.y - top, t.LocalPosition().z});
      x += columnWidth[column] + 2.0f * m_Padding.x;
    }
    y += sign * (rowHeight[row] + 2.0f * m_Padding.y);
  }
}

void Table::Update() {
  if (m_RepositionNow) Reposition();
}

void Table::Fields(FieldVisitor& v) {
  v("m_Columns", m_Columns);
  v("m_Direction", m_Direction);
  v("m_Padding", m_Padding);
  v("m_HideInactive", m_HideInactive);
}

void Table::Methods(MethodList& m) {
  m("Reposition", [this] { Reposition(); });
}

}  // namespace platform
