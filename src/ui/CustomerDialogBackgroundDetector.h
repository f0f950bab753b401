#pragma once
// Keeps a dialog bubble's label being laid out again until it is wide enough for its
// background: each frame it adds or removes one trailing space.

#include "platform/core/Behaviour.h"
#include "platform/widgets/Label.h"

namespace zantho {

class CustomerDialogBackgroundDetector : public platform::Behaviour {
 public:
  static constexpr float CONST_MinimumWidth = 30.0f;

  void Fields(platform::FieldVisitor& v) override { v("m_TargetLabel", m_TargetLabel); }
  void SetTargetLabel(platform::Label* label) { m_TargetLabel.Reset(label); }

 protected:
  void Update() override;

 private:
  platform::Weak<platform::Label> m_TargetLabel;
};

}  // namespace zantho
