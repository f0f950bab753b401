#pragma once
// The round skill button of a session: its fill shows how far the cool-down has come, a
// red face shows while the skill is active, and it wiggles to remind the player of it.
// Lives on "SkillButtonZone"; finds its parts below itself by path when it is made.

#include "platform/core/Behaviour.h"
#include "ui/CountDownTimer.h"

#include <string>
#include <string_view>

namespace platform {
class Button;
class Label;
class Sprite;
class TweenPosition;
class TweenRotation;
class UiRect;
}  // namespace platform

namespace zantho {

class SkillButtonController : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_SkillNamePath = "Background/SkillNameLabel";
  static constexpr std::string_view CONST_ButtonPath = "SkillButton";
  static constexpr std::string_view CONST_ActiveButtonPath = "SkillButton/RedButton";
  static constexpr std::string_view CONST_ButtonTextPath = "SkillButton/Label";
  static constexpr float CONST_DisabledAlpha = 0.7f;

  // A skill is equipped: without one the button stays hidden and does nothing.
  bool HasSkill = false;

  bool IsReady() const { return FillAmount() >= 1.0f; }
  // Slides in or out; only with a skill.
  void ShowUI(bool show);
  // Runs the cool-down for `seconds`; the button fills up meanwhile and is enabled at its end.
  void StartCountTimer(float seconds);
  bool IsCounting() const { return m_Timer.IsActive(); }
  void DisableUI();
  void EnableUI();
  void UpdateButtonText(std::string text);
  std::string ButtonText() const;
  void ShowActiveButton(bool show);
  bool IsActiveButtonShown() const;
  void UpdateSkillName(std::string text);
  std::string SkillName() const;
  void SetButtonInteractive(bool on);
  bool ButtonInteractive() const;
  float FillAmount() const;
  void UpdateFillAmount(float value);
  void StartButtonRotation();
  void RestoreButtonRotation();
  bool IsRotating() const;
  float Alpha() const;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  platform::Weak<platform::TweenPosition> m_SlideTween;
  platform::Weak<platform::UiRect> m_SkillButtonWidget;
  platform::Weak<platform::Label> m_SkillName;
  platform::Weak<platform::Button> m_Button;
  platform::Weak<platform::Sprite> m_ButtonSprite;
  platform::Weak<platform::GameObject> m_ActiveButtonSprite;
  platform::Weak<platform::Label> m_ButtonText;
  platform::Weak<platform::TweenRotation> m_ButtonRotation;
  CountDownTimer m_Timer;
};

}  // namespace zantho
