#pragma once
// On each attribute of the player data panel (the object is named after its attribute): a
// tap dims the panel behind and asks the room for the attribute's pop-up.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace platform {
class UiRect;
}  // namespace platform

namespace zantho {

class RoomManager;

class PlayerDataShowDataDescription : public platform::Behaviour {
 public:
  static constexpr float CONST_DimmedAlpha = 0.9f;

  void SetSystem(RoomManager& system);
  void ShowDataDescription();
  void CloseDataDescription();
  platform::UiRect* BackPanel() const { return m_BackPanel.Get(); }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 private:
  platform::Weak<RoomManager> m_System;
  platform::Weak<platform::UiRect> m_BackPanel;
};

}  // namespace zantho
