#pragma once
// A control that opens a scene directly when clicked.

#include "platform/core/Behaviour.h"

#include <string>

namespace zantho {

class OnClickChangeScene : public platform::Behaviour {
 public:
  void LoadScene();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void OnClick() override { LoadScene(); }

 private:
  std::string m_SceneName;
};

}  // namespace zantho
