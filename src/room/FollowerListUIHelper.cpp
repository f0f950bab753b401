/*
 * RefreshData takes a new list, grows the row pool, sizes the extent and fills the rows from the
 * top. From then on Update compares FirstIndexInView with m_FirstShown and calls FillRows only
 * when they differ, so scrolling within a row costs no refill. FillRows both moves the grid and
 * writes the rows, which keeps each pooled row at the place of the follower it shows.
 */
#include "room/FollowerListUIHelper.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "ui/SceneFind.h"

#include <algorithm>
#include <cmath>

namespace zantho {

void FollowerListUIHelper::Fields(platform::FieldVisitor& v) {
  Behaviour::Fields(v);
  v("m_FollowerTemplate", m_FollowerTemplate);
}

void FollowerListUIHelper::OnCreate() {
  const platform::GameObject& self = GetGameObject();
  m_ScrollView.Reset(SceneFind::ComponentFind<platform::ScrollView>(&self, CONST_ScrollPath));
  m_Grid.Reset(SceneFind::ComponentFind<platform::Grid>(&self, CONST_GridPath));
  m_Extent.Reset(SceneFind::ComponentFind<platform::Sprite>(&self, CONST_ExtentPath));
  // Read before FillRows first moves the grid. Later positions are computed from this value and
  // not from the current one, so shifts do not add up.
  if (const platform::Grid* grid = m_Grid.Get())
    m_GridTop = grid->GetGameObject().GetTransform().LocalPosition().y;
}

float FollowerListUIHelper::CellHeight() const {
  // Falls back to 1 so that divisions by the cell height stay defined without a grid or with a
  // height of zero.
  const platform::Grid* grid = m_Grid.Get();
  return grid != nullptr && grid->CellHeight() > 0.0f ? grid->CellHeight() : 1.0f;
}

std::size_t FollowerListUIHelper::FirstIndexInView() const {
  const platform::ScrollView* view = m_ScrollView.Get();
  const platform::Panel* clip = view != nullptr ? view->GetPanel() : nullptr;
  if (clip == nullptr || m_Followers.empty()) return 0;
  // Both the clip and the rows are in the scroll view's own units; the first row's top
  // edge lies half a cell above the grid's origin.
  const float clipTop = clip->ClipOffset().y + clip->ClipSize().y * 0.5f;
  // With cells of 50, the grid top at 0 and the clip's top at -100, this is (0 + 25 + 100) / 50 =
  // 2.5. Rows 0 and 1 are out of view and row 2 is cut in half, so the index is 2.
  const float below = (m_GridTop + CellHeight() * 0.5f - clipTop) / CellHeight();
  // Keeps the rows filled at the end of the list: with 100 followers and 10 rows in view the index
  // stops at 90, and the last row shows follower 99.
  const std::size_t last = m_Followers.size() - std::min(m_Followers.size(), RowsInView());
  return below <= 0.0f ? 0 : std::min(static_cast<std::size_t>(std::floor(below)), last);
}

// A clip 420 high with cells of 50 gives ceil(8.4) + 1 = 10 rows, or fewer when the list is
// shorter. Without a clip it is one row at most.
std::size_t FollowerListUIHelper::RowsInView() const {
  const platform::ScrollView* view = m_ScrollView.Get();
  const platform::Panel* clip = view != nullptr ? view->GetPanel() : nullptr;
  // A row partly out at the top leaves room for one more partly in at the bottom.
  const std::size_t window =
      clip != nullptr ? static_cast<std::size_t>(std::ceil(clip->ClipSize().y / CellHeight())) + 1 : 1;
  return std::min(window, m_Followers.size());
}

void FollowerListUIHelper::RefreshData(std::vector<ZanthoFollowerRef> followers) {
  m_Followers = std::move(followers);
  m_FirstShown = 0;
  EnsureRows(RowsInView());
  if (platform::Sprite* extent = m_Extent.Get()) {
    extent->GetGameObject().SetActive(!m_Followers.empty());
    extent->SetHeight(CellHeight() * static_cast<float>(m_Followers.size()));
    glm::vec3 at = extent->GetGameObject().GetTransform().LocalPosition();
    // Half a cell above the grid's origin is the top edge of the first row, where the list begins.
    at.y = m_GridTop + CellHeight() * 0.5f;
    extent->GetGameObject().GetTransform().SetLocalPosition(at);
  }
  FillRows();
  // A newly chosen list starts at its top.
  if (platform::ScrollView* view = m_ScrollView.Get()) view->ResetPosition();
  // The reset can move the clip, so the index is checked again here instead of leaving wrong rows
  // until the next Update.
  if (FirstIndexInView() != m_FirstShown) {
    m_FirstShown = FirstIndexInView();
    FillRows();
  }
}

void FollowerListUIHelper::EnsureRows(std::size_t count) {
  platform::Grid* grid = m_Grid.Get();
  const platform::GameObject* sample = m_FollowerTemplate.Get();
  if (grid == nullptr || sample == nullptr) return;
  // The pool only grows. Rows that a shorter list does not need are switched off in FillRows and
  // used again later.
  while (m_UIs.size() < count) {
    platform::GameObject& row = platform::GameObject::Instantiate(*sample, &grid->GetGameObject());
    row.SetActive(true);
    m_UIs.emplace_back().SetupObj(&row);
  }
}

void FollowerListUIHelper::FillRows() {
  const bool draggable = IsDraggable();
  for (std::size_t i = 0; i < m_UIs.size(); ++i) {
    platform::GameObject* row = m_UIs[i].Obj();
    if (row == nullptr) continue;
    const std::size_t index = m_FirstShown + i;
    const bool shown = index < m_Followers.size();
    if (shown) {
      const ZanthoFollowerData& follower = *m_Followers[index];
      m_UIs[i].SetSpriteName(CONST_RowKindIcon, follower.Prefab);
      m_UIs[i].SetLabel(CONST_RowLabel, std::to_string(follower.ReligionLevel));
    }
    // The whole pool gets the same setting: 30 followers leave dragging off, 31 turn it on.
    if (auto* drag = row->GetComponent<platform::DragScrollView>()) drag->SetEnabled(draggable);
    row->SetActive(shown);
  }
  if (platform::Grid* grid = m_Grid.Get()) {
    glm::vec3 at = grid->GetGameObject().GetTransform().LocalPosition();
    // Lowering the grid by whole rows puts pooled row 0 where follower m_FirstShown belongs. With
    // cells of 50 and a first index of 4, the grid sits 200 below m_GridTop.
    at.y = m_GridTop - CellHeight() * static_cast<float>(m_FirstShown);
    grid->GetGameObject().GetTransform().SetLocalPosition(at);
    grid->Reposition();
  }
}

void FollowerListUIHelper::Update() {
  const std::size_t first = FirstIndexInView();
  if (first == m_FirstShown) return;
  m_FirstShown = first;
  FillRows();
}

}  // namespace zantho
