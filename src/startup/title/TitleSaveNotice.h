#pragma once
// Tells the player on the title when the saved game cannot be opened for now (the disk is
// full, or another program holds the file): the run plays, but nothing of it is kept, and
// the next start tries the saved game again.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace zantho {

class TitleSaveNotice : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  platform::Weak<platform::GameObject> m_Notice;  // shown only while saves cannot reach the disk
};

}  // namespace zantho
