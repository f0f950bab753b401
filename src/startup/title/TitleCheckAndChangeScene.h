#pragma once
// The title's start: a player who has been through the first-run sequence goes to the room
// through the loading scene; a new player goes straight to the questionnaire, through the
// scene-change control on the same object.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace zantho {

class OnClickChangeScene;

class TitleCheckAndChangeScene : public platform::Behaviour {
 public:
  void CheckAndChangeScene();

  void Methods(platform::MethodList& m) override;

 protected:
  void Start() override;

 private:
  platform::Weak<OnClickChangeScene> m_ChangeScene;
};

}  // namespace zantho
