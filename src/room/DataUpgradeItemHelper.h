#pragma once
// One attribute's row of the upgrade panel: the gain as a digit sprite, the value counting
// up from the old to the new one in half a second, "+" and the difference, and a short
// shake of the sprite when the attribute grew.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "ui/CountDownTimer.h"
#include "ui/UiCollector.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace platform {
class Label;
class TweenPosition;
}  // namespace platform

namespace zantho {

class DataUpgradeItemHelper : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_GainImagePath = "Sprite";
  static constexpr std::string_view CONST_NumberPath = "Background/Value";
  static constexpr std::string_view CONST_PlusValuePath = "Background/PlusValue";
  static constexpr float CONST_VibrationSec = 0.5f;

  // The gain's digit sprite ("0", "1", ...).
  void SetUpgrade(int value);
  void StartAnimationNumber(int start, int target);
  void StartPlayVibration();
  void SetDataValue(int value);
  bool IsAnimation() const { return m_IsAnimation; }
  bool IsVibrating() const { return m_VibrationTimer.IsActive(); }

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  UiCollector m_UIHelper;
  platform::Weak<platform::Label> m_NumberText;
  platform::Weak<platform::Label> m_PlusValueText;
  platform::Weak<platform::TweenPosition> m_Vibration;
  CountDownTimer m_VibrationTimer{CONST_VibrationSec};
  glm::vec3 m_OriginalPos{0.0f};
  bool m_IsAnimation = false;
  float m_StartTime = 0.0f;
  float m_AnimationSec = 0.5f;
  int m_StartValue = 0;
  int m_TarerValue = 0;
};

}  // namespace zantho
