/*
 * Plays the banner's fade and entrance together, forward to show it and back to hide it. ShowUI
 * starts the timer on request, and Update hides the banner through ShowUI once the time has run
 * out.
 */
#include "soapbox/SkillAnimationController.h"

#include "platform/time/GameClock.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TweenTypes.h"
#include "ui/SceneFind.h"

namespace zantho {

void SkillAnimationController::OnCreate() {
  platform::GameObject& self = GetGameObject();
  m_Alpha.Reset(self.GetComponent<platform::TweenAlpha>());
  m_Enter.Reset(SceneFind::ComponentFind<platform::TweenPosition>(&self, CONST_BackgroundPath));
  m_SkillName.Reset(SceneFind::ComponentFind<platform::Label>(&self, CONST_SkillNamePath));
  m_SkillCall.Reset(SceneFind::ComponentFind<platform::Label>(&self, CONST_SkillCallPath));
}

void SkillAnimationController::Update() {
  if (!m_Timer.IsActive() || !m_Timer.IsReady(platform::GameClock::Time())) return;
  // Switched off so that the hide is asked for once; left active, the timer would stay ready and
  // restart the hide on later updates.
  m_Timer.Active(false);
  ShowUI(false, false);
}

std::string SkillAnimationController::SkillName() const {
  const platform::Label* label = m_SkillName.Get();
  return label != nullptr ? label->Text() : std::string();
}

std::string SkillAnimationController::SkillCall() const {
  const platform::Label* label = m_SkillCall.Get();
  return label != nullptr ? label->Text() : std::string();
}

void SkillAnimationController::SetSkillName(std::string text) {
  if (platform::Label* label = m_SkillName.Get()) label->SetText(std::move(text));
}

void SkillAnimationController::SetSkillCall(std::string text) {
  if (platform::Label* label = m_SkillCall.Get()) label->SetText(std::move(text));
}

// Showing without `startTimer` leaves a running count alone: a banner shown at 0 s with the timer
// and again at 1 s without it still hides at 2 s. With it, the count starts over and the banner
// hides at 3 s.
void SkillAnimationController::ShowUI(bool show, bool startTimer) {
  m_Shown = show;
  if (platform::TweenAlpha* alpha = m_Alpha.Get()) alpha->Play(show);
  if (platform::TweenPosition* enter = m_Enter.Get()) enter->Play(show);
  if (show && startTimer) {
    m_Timer.Rewind(platform::GameClock::Time());
    m_Timer.Active(true);
  }
}

}  // namespace zantho
