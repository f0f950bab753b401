/*
 * Puts forbidden marks over room objects and remembers which paths carry one.
 * FindForbiddenMarkSetting turns an event into its settings, CheckIsActive tells whether a path is
 * already marked, and GenerateForbiddenAt builds the mark and adds it to the list.
 * GenerateForbiddenAt does not look for an existing mark, so callers must ask CheckIsActive first,
 * as RoomEvents does.
 */
#include "room/RoomForbiddenMarks.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/widgets/Widget.h"
#include "platform/world/BoxCollider.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <string>

namespace zantho {

namespace {

// The covered object's own widget: the mark's touch area is never smaller than it, so no
// edge of the object stays within reach.
glm::vec2 CoveredSize(const platform::GameObject& covered) {
  const platform::Widget* widget = covered.GetComponent<platform::Widget>();
  // Without a widget the size is zero, so the maximum taken later leaves the collider size from
  // the data in force.
  return widget != nullptr ? glm::vec2(widget->Width(), widget->Height()) : glm::vec2(0.0f);
}

// The icon keeps its size and shape on the screen whatever the covered object's scale.
void SizeIcon(platform::GameObject& mark) {
  platform::GameObject* icon = mark.Find(RoomForbiddenMarks::CONST_IconPath);
  platform::Widget* widget = icon != nullptr ? icon->GetComponent<platform::Widget>() : nullptr;
  if (widget == nullptr) return;
  const glm::vec3 scale = mark.GetTransform().LossyScale();
  // A zero scale would mean dividing by zero, so the icon then keeps the template's size. At a
  // scale of (2, 0.5) the icon gets half of CONST_IconSize in width and twice it in height, which
  // the scale evens out again.
  if (scale.x == 0.0f || scale.y == 0.0f) return;
  widget->SetDimensions(RoomForbiddenMarks::CONST_IconSize / scale.x,
                        RoomForbiddenMarks::CONST_IconSize / scale.y);
}

}  // namespace

const ForbiddenMarkSetting* FindForbiddenMarkSetting(RoomEvent event) {
  const auto found =
      std::find_if(CONST_ForbiddenMarkSettings.begin(), CONST_ForbiddenMarkSettings.end(),
                   [event](const ForbiddenMarkSetting& setting) { return setting.Event == event; });
  // Points into the constant table, so the caller does not own it; null for an event that sets no
  // mark.
  return found != CONST_ForbiddenMarkSettings.end() ? &*found : nullptr;
}

bool RoomForbiddenMarks::CheckIsActive(std::string_view path) const {
  // Marks are compared by path alone, so one object can count as marked only once, whichever event
  // asks.
  const bool active = std::any_of(m_CurrentForbiddenInScene.begin(), m_CurrentForbiddenInScene.end(),
                                  [path](const ForbiddenHelper& mark) { return mark.Data.Path == path; });
  if (active) platform::Log::Warning("It's active forbidden, skip this time");
  return active;
}

platform::GameObject* RoomForbiddenMarks::GenerateForbiddenAt(platform::GameObject& root,
                                                              const ForbiddenData& data) {
  platform::GameObject* covered = root.Find(data.Path);
  if (covered == nullptr) {
    platform::Log::Warning("GenerateForbiddenAt() no object at " + data.Path + ": no mark is made");
    return nullptr;
  }
  // Created below the covered object, so it takes on that object's scale, which SizeIcon has to
  // undo.
  platform::GameObject* mark = platform::GameObject::Instantiate(CONST_Template, covered);
  if (mark == nullptr) return nullptr;
  // Widgets get consecutive depths in the order they are returned: a start of 50 with three
  // widgets gives 50, 51 and 52. This replaces the template's own depths.
  int32_t depth = data.InitDepth;
  for (platform::Widget* widget : mark->GetComponentsInChildren<platform::Widget>(true))
    widget->SetDepth(depth++);
  // Width and height are compared separately: a collider of 100 by 40 over a widget of 80 by 60
  // gives 100 by 60. The box and the cover both take this size, so the touch area matches the
  // covered area.
  const glm::vec2 size = glm::max(glm::vec2(data.ColliderSize.x, data.ColliderSize.y), CoveredSize(*covered));
  if (platform::BoxCollider* box = mark->GetComponent<platform::BoxCollider>())
    box->SetSize(glm::vec3(size.x, size.y, 0.0f));
  if (platform::GameObject* cover = mark->Find(CONST_CoverPath)) {
    if (platform::Widget* widget = cover->GetComponent<platform::Widget>())
      widget->SetDimensions(size.x, size.y);
  }
  SizeIcon(*mark);
  // Listed only once the mark exists, so a failed attempt does not block the path. The entry holds
  // its own copy of the data and a weak handle to the mark.
  m_CurrentForbiddenInScene.push_back(ForbiddenHelper{data, platform::Weak<platform::GameObject>(mark)});
  return mark;
}

}  // namespace zantho
