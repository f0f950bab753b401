#pragma once
// A control that opens a scene directly when clicked.

#include "platform/core/Behaviour.h"

#include <string>
#include <utility>

namespace zantho {

class OnClickChangeScene : public platform::Behaviour {
 public:
  void LoadScene();
  // For a target chosen at run time (the title's start for a new player).
  void SetSceneName(std::string name) { m_SceneName = std::move(name); }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void OnClick() override { LoadScene(); }

 private:
  std::string m_SceneName;
};

}  // namespace zantho
