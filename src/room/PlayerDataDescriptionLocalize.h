#pragma once
// Writes an attribute's description (its effect filled in) into the label on its object
// when the object starts.

#include "platform/core/Behaviour.h"

#include <string>

namespace zantho {

class PlayerDataDescriptionLocalize : public platform::Behaviour {
 public:
  void SetKey(std::string key) { m_Key = std::move(key); }
  void Fields(platform::FieldVisitor& v) override { v("m_Key", m_Key); }

 protected:
  void Start() override;

 private:
  std::string m_Key;  // an attribute name
};

}  // namespace zantho
