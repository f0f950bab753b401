#include "ui/ConfigOnHoldActiveDemoMode.h"

#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"

namespace zantho {

void ConfigOnHoldActiveDemoMode::OnPress(bool pressed) {
  m_PressDownTimer.Active(pressed);
  if (pressed) m_PressDownTimer.Rewind(platform::GameClock::Time());
}

void ConfigOnHoldActiveDemoMode::Update() {
  if (!m_PressDownTimer.IsActive() || !m_PressDownTimer.IsReady(platform::GameClock::Time())) return;
  platform::Log::Info("ZanthoStaticData.s_DemoModeIsActive = true");
  ZanthoStaticData::s_DemoModeIsActive = true;
  ZanthoStaticData::SetIsWatchedAdvertisementThisTime(true);
  if (platform::GameObject* target = m_Target.Get()) target->SetActive(true);
  m_PressDownTimer.Active(false);
}

}  // namespace zantho
