/*
 * Places child objects in rows or columns of equal cells, shifted so that the chosen pivot lands
 * on the origin. Layout works out the targets, then either sets the positions at once or queues
 * them in m_Moving, which Update works off frame by frame. A new layout drops the queue first, so
 * the latest targets win.
 */
#include "platform/widgets/Grid.h"

#include "platform/time/GameClock.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace platform {
namespace {

constexpr float CONST_GlideRate = 13.0f;  // share of the way per second, as a spring
constexpr float CONST_GlideSnapDistance = 0.01f;

}  // namespace

void Grid::CollectLaidOutChildren(std::vector<GameObject*>& children) const {
  children.clear();
  for (GameObject* child : GetGameObject().Children()) {
    if (!m_HideInactive || child->ActiveSelf()) children.push_back(child);
  }
}

void Grid::Reposition() { Layout(!m_AnimateSmoothly); }

void Grid::Layout(bool instant) {
  m_RepositionNow = false;
  m_Moving.clear();
  // Kept between layouts: a grid laid out again with as many children allocates nothing.
  std::vector<GameObject*>& children = m_LayoutChildren;
  CollectLaidOutChildren(children);
  const int perLine = m_MaxPerLine > 0 ? m_MaxPerLine : static_cast<int>(children.size());
  std::vector<glm::vec2>& cells = m_LayoutCells;
  cells.resize(children.size());
  glm::vec2 extent{0.0f};
  for (size_t i = 0; i < children.size(); ++i) {
    // With Horizontal and two per line, child 3 gets along 1 and across 1: at 200 by 200 its cell
    // is (200, -200), since rows go downwards.
    const int along = static_cast<int>(i) % std::max(perLine, 1);
    const int across = static_cast<int>(i) / std::max(perLine, 1);
    const bool horizontal = m_Arrangement == GridArrangement::Horizontal;
    const float column = static_cast<float>(horizontal ? along : across);
    const float row = static_cast<float>(horizontal ? across : along);
    cells[i] = {column * m_CellWidth, -row * m_CellHeight};
    extent = {std::max(extent.x, cells[i].x), std::min(extent.y, cells[i].y)};
  }
  // The block of cells is placed so that its pivot sits at the grid's origin.
  const glm::vec2 pivot = PivotFraction(m_Pivot);
  // The extent spans cell origins, not outer edges, and its y is zero or negative. Five such
  // children give (200, -400), which a pivot fraction of (0.5, 0.5) shifts by (-100, 200).
  const glm::vec2 shift{-extent.x * pivot.x, -extent.y * (1.0f - pivot.y)};
  for (size_t i = 0; i < children.size(); ++i) {
    Transform& t = children[i]->GetTransform();
    const glm::vec3 target{cells[i] + shift, t.LocalPosition().z};
    if (!instant) {
      m_Moving.push_back({Weak<GameObject>(children[i]), target});
    } else {
      t.SetLocalPosition(target);
    }
  }
}

// The first layout is never animated: the children start in their cells.
void Grid::Start() { Layout(true); }

void Grid::Update() {
  if (m_RepositionNow) Reposition();
  if (m_Moving.empty()) return;
  // Unscaled time lets children glide even at time scale 0. The cap keeps a frame longer than 1/13
  // second from overshooting; a frame of 0.02 seconds covers 26 percent of the remaining way.
  const float share = std::min(1.0f, CONST_GlideRate * GameClock::UnscaledDeltaTime());
  bool moving = false;
  for (Glide& glide : m_Moving) {
    GameObject* object = glide.object.Get();
    if (object == nullptr) continue;
    Transform& t = object->GetTransform();
    const glm::vec3 next = t.LocalPosition() + (glide.target - t.LocalPosition()) * share;
    const bool arrived = glm::distance(next, glide.target) < CONST_GlideSnapDistance;
    t.SetLocalPosition(arrived ? glide.target : next);
    moving = moving || !arrived;
  }
  // Children that have arrived stay queued and are set to their target again each frame until the
  // last one arrives.
  if (!moving) m_Moving.clear();
}

void Grid::Fields(FieldVisitor& v) {
  v("m_Arrangement", m_Arrangement);
  v("m_CellWidth", m_CellWidth);
  v("m_CellHeight", m_CellHeight);
  v("m_MaxPerLine", m_MaxPerLine);
  v("m_HideInactive", m_HideInactive);
  v("m_AnimateSmoothly", m_AnimateSmoothly);
  v("m_Pivot", m_Pivot);
}

void Grid::Methods(MethodList& m) {
  m("Reposition", [this] { Reposition(); });
}

}  // namespace platform
