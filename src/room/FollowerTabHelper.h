#pragma once
// On each tab of the follower panel: its tap selects the kind the tab is named after.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace zantho {

class RoomManager;

class FollowerTabHelper : public platform::Behaviour {
 public:
  // Selects the tab's kind in the room; nothing before the room has been set.
  void Select();
  void SetSystem(RoomManager* system) { m_System.Reset(system); }

  void Methods(platform::MethodList& m) override;

 private:
  platform::Weak<RoomManager> m_System;
};

}  // namespace zantho
