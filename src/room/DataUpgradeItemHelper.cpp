/*
 * Runs two independent effects on one row, a counting number and a shake of the gain sprite, both
 * timed by GameClock. The Start methods set the first state and the start time. Update then
 * advances the count, ends both effects and clears what IsAnimation and IsVibrating report. The
 * labels and the tween come from OnCreate, and any that were not found are skipped.
 */
#include "room/DataUpgradeItemHelper.h"

#include "platform/core/GameObject.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TweenTypes.h"
#include "ui/SceneFind.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zantho {

void DataUpgradeItemHelper::Fields(platform::FieldVisitor& v) { v("m_AnimationSec", m_AnimationSec); }

void DataUpgradeItemHelper::OnCreate() {
  const platform::GameObject& self = GetGameObject();
  m_UIHelper.SetupObj(&GetGameObject());
  m_NumberText.Reset(SceneFind::ComponentFind<platform::Label>(&self, CONST_NumberPath));
  m_PlusValueText.Reset(SceneFind::ComponentFind<platform::Label>(&self, CONST_PlusValuePath));
  m_Vibration.Reset(SceneFind::ComponentFind<platform::TweenPosition>(&self, CONST_GainImagePath));
  // The resting position is kept because Update puts the sprite back there after the shake,
  // wherever the tween left it.
  if (const platform::GameObject* sprite = self.Find(CONST_GainImagePath))
    m_OriginalPos = sprite->GetTransform().LocalPosition();
}

void DataUpgradeItemHelper::SetUpgrade(int value) {
  m_UIHelper.SetSpriteName(CONST_GainImagePath, std::to_string(value));
}

void DataUpgradeItemHelper::StartAnimationNumber(int start, int target) {
  if (platform::Label* number = m_NumberText.Get()) number->SetText(std::to_string(start));
  if (platform::Label* plus = m_PlusValueText.Get()) plus->SetText("+" + std::to_string(target - start));
  m_StartValue = start;
  m_TarerValue = target;
  m_StartTime = platform::GameClock::Time();
  // Equal values need no counting, since the start text already shows the final number.
  m_IsAnimation = start != target;
}

void DataUpgradeItemHelper::StartPlayVibration() {
  if (platform::TweenPosition* vibration = m_Vibration.Get()) {
    vibration->ResetToBeginning();
    vibration->PlayForward();
  }
  m_VibrationTimer.Rewind(platform::GameClock::Time());
  m_VibrationTimer.Active(true);
}

void DataUpgradeItemHelper::SetDataValue(int value) { m_UIHelper.SetLabel("Value", std::to_string(value)); }

void DataUpgradeItemHelper::Update() {
  const float now = platform::GameClock::Time();
  if (m_VibrationTimer.IsActive() && m_VibrationTimer.IsReady(now)) {
    m_VibrationTimer.Active(false);
    if (platform::TweenPosition* vibration = m_Vibration.Get()) {
      // The tween is disabled before the position is restored, so that it does not go on moving
      // the sprite afterwards.
      vibration->SetEnabled(false);
      vibration->ResetToBeginning();
      vibration->GetTransform().SetLocalPosition(m_OriginalPos);
    }
  }
  if (!m_IsAnimation) return;
  // Without a positive duration, 2 means "already past the end": t clamps to 1, the target is
  // written in the next Update, and nothing is divided by zero.
  const float elapsed = m_AnimationSec > 0.0f ? (now - m_StartTime) / m_AnimationSec : 2.0f;
  const float t = std::clamp(elapsed, 0.0f, 1.0f);
  // From 10 to 14 in 0.5 s, 0.2 s after the start t is 0.4 and the value 11.6, which is shown as
  // 11.
  const float value = static_cast<float>(m_StartValue) + static_cast<float>(m_TarerValue - m_StartValue) * t;
  if (platform::Label* number = m_NumberText.Get())
    number->SetText(std::to_string(static_cast<int>(std::floor(value))));
  // Past 1, t was clamped, so the text just written is the target itself.
  if (elapsed > 1.0f) m_IsAnimation = false;
}

}  // namespace zantho
