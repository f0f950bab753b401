#pragma once
// Shows the localised text of a key in the label of its object, and shows it anew
// whenever the language (or the table) changes. Without a key the label's own text
// at creation is taken as the key.

#include "platform/core/Behaviour.h"

#include <string>

namespace platform {

class LocalizeLabel : public Behaviour {
 public:
  const std::string& Key() const { return m_Key; }
  void SetKey(std::string key);
  void Localize();

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { Localize(); }

 private:
  std::string m_Key;
};

}  // namespace platform
