#pragma once
// A follower kind tab of the consultation: its object's name is the kind it shows.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace zantho {

class ConsultSceneManager;

class ConsultFollowerTabHelper : public platform::Behaviour {
 public:
  void Select();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 private:
  // Set in the scene file.
  platform::Weak<ConsultSceneManager> m_System;
};

}  // namespace zantho
