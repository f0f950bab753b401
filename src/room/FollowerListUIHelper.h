#pragma once
// The list of one kind's followers, each row showing the kind's picture and the
// follower's religion level. A kind can hold thousands of followers, so rows exist only
// for what the clip window shows: a pool of rows is moved along the list and refilled
// when the scroll position crosses a row, and an invisible extent as tall as the whole
// list gives the scroll view its range. More than CONST_ListMax followers make the rows
// drag the list.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "progress/ZanthoFollowerData.h"
#include "ui/UiCollector.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {
class Grid;
class ScrollView;
class Sprite;
}  // namespace platform

namespace zantho {

class FollowerListUIHelper : public platform::Behaviour {
 public:
  static constexpr int CONST_ListMax = 30;
  static constexpr std::string_view CONST_ScrollPath = "ScrollList";
  static constexpr std::string_view CONST_GridPath = "ScrollList/Grid";
  static constexpr std::string_view CONST_ExtentPath = "ScrollList/Extent";
  // The row objects that show the kind's picture and the level.
  static constexpr std::string_view CONST_RowKindIcon = "Sprite";
  static constexpr std::string_view CONST_RowLabel = "Label";

  // Shows these followers from the top of the list.
  void RefreshData(std::vector<ZanthoFollowerRef> followers);

  std::size_t FollowerCount() const { return m_Followers.size(); }
  // The follower shown in the first pooled row.
  std::size_t FirstShownIndex() const { return m_FirstShown; }
  // The pooled rows in grid order; row i shows follower FirstShownIndex() + i while active.
  const std::vector<UiCollector>& Rows() const { return m_UIs; }
  bool IsDraggable() const { return m_Followers.size() > static_cast<std::size_t>(CONST_ListMax); }
  platform::ScrollView* GetScrollView() const { return m_ScrollView.Get(); }

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  float CellHeight() const;
  // The first follower whose row reaches into the clip window.
  std::size_t FirstIndexInView() const;
  std::size_t RowsInView() const;
  void EnsureRows(std::size_t count);
  void FillRows();

  // Set in the scene: the row every pooled row is copied from.
  platform::Weak<platform::GameObject> m_FollowerTemplate;

  platform::Weak<platform::Grid> m_Grid;
  platform::Weak<platform::ScrollView> m_ScrollView;
  platform::Weak<platform::Sprite> m_Extent;
  float m_GridTop = 0.0f;
  std::vector<UiCollector> m_UIs;
  std::vector<ZanthoFollowerRef> m_Followers;
  std::size_t m_FirstShown = 0;
};

}  // namespace zantho
