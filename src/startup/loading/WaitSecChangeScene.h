#pragma once
// Opens a scene directly once the scene it stands in has run for m_WaitSec seconds of game
// time; it fires once.

#include "platform/core/Behaviour.h"

#include <limits>
#include <string>

namespace zantho {

class WaitSecChangeScene : public platform::Behaviour {
 public:
  void LoadScene();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string m_SceneName;
  float m_WaitSec = 0.0f;
  float m_NextTime = std::numeric_limits<float>::max();
};

}  // namespace zantho
