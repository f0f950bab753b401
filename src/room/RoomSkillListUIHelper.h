#pragma once
// One row of the skill panel's list, named after its skill key. A press selects the skill
// (the controller's PressSkillList); the banner shows whether it is the selected one and
// the texts are dimmed while the skill is not learned.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "ui/UiCollector.h"

#include <string_view>

namespace platform {
class Sprite;
}

namespace zantho {

class RoomManager;

class RoomSkillListUIHelper : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_UnSelectSprite = "SkillBanner";
  static constexpr std::string_view CONST_SelectSprite = "SkillBanner_Select";
  static constexpr float CONST_TextEnableAlpha = 1.0f;
  static constexpr float CONST_TextDisableAlpha = 0.6f;

  void SetSystem(RoomManager* system) { m_System.Reset(system); }
  void Press();
  void SwitchSelect(bool selected);
  // Full or dimmed opacity of "Title" and "Description"; each keeps its own colour.
  void EnableTextColor(bool enable);
  // The row's labels and sprites, indexed on first use.
  UiCollector& UI();

  void Methods(platform::MethodList& m) override;

 private:
  platform::Sprite* Banner();

  platform::Weak<RoomManager> m_System;  // the controller
  UiCollector m_UICollector;
  platform::Weak<platform::Sprite> m_Banner;
};

}  // namespace zantho
