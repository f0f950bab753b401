#pragma once
// Lays its children out in cells of one size, in sibling order: along a row (or a
// column) and onto the next after `MaxPerLine` cells. With AnimateSmoothly the
// children glide to their cells instead of jumping.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Widget.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace platform {

enum class GridArrangement { Horizontal, Vertical };
inline constexpr std::array<std::string_view, 2> CONST_GridArrangementNames{"Horizontal", "Vertical"};
template <>
struct FieldCodec<GridArrangement> : NamedEnumCodec<GridArrangement, CONST_GridArrangementNames> {};

class Grid : public Behaviour {
 public:
  void Reposition();
  // Lays out again at the next frame.
  void RequestReposition() { m_RepositionNow = true; }
  // The children laid out (the active ones when inactive ones are skipped), in order, into
  // `children` (its room reused).
  void CollectLaidOutChildren(std::vector<GameObject*>& children) const;
  bool IsMoving() const { return !m_Moving.empty(); }

  bool AnimateSmoothly() const { return m_AnimateSmoothly; }
  void SetAnimateSmoothly(bool animate) { m_AnimateSmoothly = animate; }
  float CellWidth() const { return m_CellWidth; }
  float CellHeight() const { return m_CellHeight; }
  int MaxPerLine() const { return m_MaxPerLine; }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodList& m) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Layout(bool instant);

  struct Glide {
    Weak<GameObject> object;
    glm::vec3 target;
  };

  GridArrangement m_Arrangement = GridArrangement::Horizontal;
  float m_CellWidth = 200.0f;
  float m_CellHeight = 200.0f;
  int m_MaxPerLine = 0;  // 0: one line
  bool m_HideInactive = true;
  bool m_AnimateSmoothly = false;
  Pivot m_Pivot = Pivot::TopLeft;

  bool m_RepositionNow = false;
  std::vector<Glide> m_Moving;
  std::vector<GameObject*> m_LayoutChildren;
  std::vector<glm::vec2> m_LayoutCells;
};

}  // namespace platform
