/*
 * Takes a skill button through a timed wait. StartCountTimer begins the count, Update fills the
 * button's sprite as time passes, and at the end it resets the text, hides the active marker and
 * enables the button. Counting and dimming are separate: StartCountTimer does not disable the
 * button and DisableUI starts no count, so a caller that wants both makes both calls. While
 * HasSkill is false, Update, ShowUI and EnableUI do nothing.
 */
#include "soapbox/SkillButtonController.h"

#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TweenTypes.h"
#include "soapbox/SkillTexts.h"
#include "ui/SceneFind.h"

#include <algorithm>

namespace zantho {

void SkillButtonController::OnCreate() {
  platform::GameObject& self = GetGameObject();
  m_SlideTween.Reset(self.GetComponent<platform::TweenPosition>());
  m_SkillButtonWidget.Reset(self.GetComponent<platform::UiRect>());
  m_SkillName.Reset(SceneFind::ComponentFind<platform::Label>(&self, CONST_SkillNamePath));
  m_Button.Reset(SceneFind::ComponentFind<platform::Button>(&self, CONST_ButtonPath));
  m_ButtonSprite.Reset(SceneFind::ComponentFind<platform::Sprite>(&self, CONST_ButtonPath));
  // Kept as an object, not as a sprite, because it is shown and hidden by switching the whole
  // object on and off.
  m_ActiveButtonSprite.Reset(SceneFind::ObjectFind(&self, CONST_ActiveButtonPath));
  m_ButtonText.Reset(SceneFind::ComponentFind<platform::Label>(&self, CONST_ButtonTextPath));
  m_ButtonRotation.Reset(SceneFind::ComponentFind<platform::TweenRotation>(&self, CONST_ButtonPath));
}

void SkillButtonController::Update() {
  if (!HasSkill || !m_Timer.IsActive()) return;
  const float now = platform::GameClock::Time();
  if (m_Timer.IsReady(now)) {
    UpdateButtonText(platform::Localization::Get(SkillTexts::LOCALIZEKEY_ActiveButton));
    ShowActiveButton(false);
    // Also sets the fill to 1, which the branch below may have left just short of full.
    EnableUI();
    // Left active, the timer would stay ready, and the next Update would enable the button again
    // over a later DisableUI.
    m_Timer.Active(false);
    return;
  }
  // The share of the wait already passed: with 4 s left of 10 s, 1 - 4 / 10 fills the sprite to
  // 0.6.
  UpdateFillAmount(1.0f - m_Timer.RemainingTime(now, true) / m_Timer.IntervalSec());
}

void SkillButtonController::ShowUI(bool show) {
  if (!HasSkill) return;
  if (platform::TweenPosition* slide = m_SlideTween.Get()) slide->Play(show);
}

void SkillButtonController::StartCountTimer(float seconds) {
  // Replaces a count still running, so a call with 5 in the middle of a wait starts over with the
  // full 5 s.
  m_Timer = CountDownTimer(seconds);
  m_Timer.Rewind(platform::GameClock::Time());
  m_Timer.Active(true);
}

// Works without a skill too, unlike EnableUI: a button whose HasSkill is false can be dimmed here
// but not lit again there.
void SkillButtonController::DisableUI() {
  if (platform::UiRect* widget = m_SkillButtonWidget.Get()) widget->SetAlpha(CONST_DisabledAlpha);
  SetButtonInteractive(false);
  UpdateFillAmount(0.0f);
}

void SkillButtonController::EnableUI() {
  if (!HasSkill) return;
  if (platform::UiRect* widget = m_SkillButtonWidget.Get()) widget->SetAlpha(1.0f);
  SetButtonInteractive(true);
  UpdateFillAmount(1.0f);
}

void SkillButtonController::UpdateButtonText(std::string text) {
  if (platform::Label* label = m_ButtonText.Get()) label->SetText(std::move(text));
}

std::string SkillButtonController::ButtonText() const {
  const platform::Label* label = m_ButtonText.Get();
  return label != nullptr ? label->Text() : std::string();
}

void SkillButtonController::ShowActiveButton(bool show) {
  if (platform::GameObject* red = m_ActiveButtonSprite.Get()) red->SetActive(show);
}

bool SkillButtonController::IsActiveButtonShown() const {
  const platform::GameObject* red = m_ActiveButtonSprite.Get();
  return red != nullptr && red->ActiveSelf();
}

void SkillButtonController::UpdateSkillName(std::string text) {
  if (platform::Label* label = m_SkillName.Get()) label->SetText(std::move(text));
}

std::string SkillButtonController::SkillName() const {
  const platform::Label* label = m_SkillName.Get();
  return label != nullptr ? label->Text() : std::string();
}

void SkillButtonController::SetButtonInteractive(bool on) {
  if (platform::Button* button = m_Button.Get()) button->SetInteractive(on);
}

bool SkillButtonController::ButtonInteractive() const {
  const platform::Button* button = m_Button.Get();
  return button != nullptr && button->IsInteractive();
}

// A missing sprite reads as 0, the same as an empty fill, so the result does not tell the two
// apart.
float SkillButtonController::FillAmount() const {
  const platform::Sprite* sprite = m_ButtonSprite.Get();
  return sprite != nullptr ? sprite->FillAmount() : 0.0f;
}

void SkillButtonController::UpdateFillAmount(float value) {
  // Values outside the range are cut to its ends, so 1.2 is set as 1 and -0.1 as 0.
  if (platform::Sprite* sprite = m_ButtonSprite.Get()) sprite->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void SkillButtonController::StartButtonRotation() {
  if (platform::TweenRotation* rotation = m_ButtonRotation.Get()) rotation->PlayForward();
}

void SkillButtonController::RestoreButtonRotation() {
  platform::TweenRotation* rotation = m_ButtonRotation.Get();
  if (rotation == nullptr) return;
  // Stopped before the reset, since a tween still running would write its own angle over it.
  rotation->SetEnabled(false);
  // The first number is w: 1 with three zeros is the identity, so the button stands upright
  // relative to its parent.
  rotation->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

bool SkillButtonController::IsRotating() const {
  const platform::TweenRotation* rotation = m_ButtonRotation.Get();
  return rotation != nullptr && rotation->IsRunning();
}

float SkillButtonController::Alpha() const {
  const platform::UiRect* widget = m_SkillButtonWidget.Get();
  return widget != nullptr ? widget->Alpha() : 0.0f;
}

}  // namespace zantho
