#pragma once
// One passer-by of a soapbox session: walks its patrol route, turns to the preacher when
// a line catches it, stands and listens while its recognition moves, drifts away when
// left alone, and leaves collected (paying its cash) or frozen as stone. The session
// creates passers-by, applies lines to them and collects them; this is what one does
// on its own and how it takes one line.
//
// Made from the session's passer-by sample with the kind's model ("Characters/<Kind>")
// put inside it; Initialize() then finds the model's animator, material helpers and head
// anchor, and SetupUI() takes its number widget.

#include "data/SoapBoxCustomerData.h"
#include "data/TalkStrategy.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/HandlerList.h"
#include "platform/services/Json.h"
#include "soapbox/rules/SoapBoxCustomerState.h"
#include "ui/UiCollector.h"

#include <deque>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class Animator;
class AudioSource;
class Camera;
class TweenAlpha;
class TweenPosition;
}  // namespace platform

namespace zantho {

class SoapBoxCutomerFaceMaterialHelper;
class SoapBoxCutomerMaterialColorHelper;
class SoapBoxCutomerStoneMaterialHelper;

class SoapBoxCustomerAI : public platform::Behaviour {
 public:
  static constexpr float CONST_MINIMAL_CHARACTER_POSITION_Z = -4.0f;
  static constexpr float CONST_PatrollSpeed = 0.3f;
  static constexpr float CONST_LeavingSpeed = 0.5f;
  static constexpr float CONST_EnterSpeed = 5.0f;
  static constexpr std::string_view ANIMKEY_Walking_down = "Walking_down";
  static constexpr std::string_view ANIMKEY_Walking_up = "Walking_up";
  static constexpr std::string_view ANIMKEY_Stay = "Stay";
  static constexpr std::string_view ANIMKEY_Agree = "Agree";
  static constexpr float CONST_RECOGNITION_CAN_BE_COLLECT = 70.0f;
  static constexpr std::string_view CONST_EffectDirectory = "Effects/";
  static constexpr float CONST_X_MAX = 4.6f;
  static constexpr float CONST_X_MIN = -4.6f;

  // Effect templates under CONST_EffectDirectory and how long each stays.
  static constexpr std::string_view CONST_HeartEffect = "HeartParticleEffect";
  static constexpr std::string_view CONST_CrowEffect = "CrowParticleEffect";
  static constexpr std::string_view CONST_SurpriseEffect = "SurpiseParticleEffect";
  // The flame effect's template comes from a content bundle, under this name.
  static constexpr std::string_view CONST_FlameEffect = "FlamesParticleEffect";
  static constexpr float CONST_FlameEffectSec = 5.0f;
  static constexpr float CONST_HeartEffectSec = 1.5f;
  static constexpr float CONST_CrowEffectSec = 2.0f;
  static constexpr float CONST_SurpriseEffectSec = 1.1f;

  // A caught passer-by starts from base + a random amount in these ranges.
  static constexpr float CONST_CatchMin = 30.0f;
  static constexpr float CONST_CatchMinWhileSkill = 45.0f;
  static constexpr float CONST_CatchMax = 65.0f;
  static constexpr float CONST_RecatchMax = 50.0f;
  // A caught passer-by never arrives on fire.
  static constexpr float CONST_CatchCap = 69.0f;
  // Above this recognition the passer-by smiles.
  static constexpr float CONST_SmileAbove = 50.0f;
  // What the convincing roll turns a loss into.
  static constexpr float CONST_ConvincedChange = 0.1f;
  static constexpr std::string_view CONST_ValueLabel = "Value";
  // The head anchor's path below the model.
  static constexpr std::string_view CONST_HeadDummyPath = "Face/HeadDummy";

  // ---- shared by every passer-by; the session sets these when it starts ----
  inline static platform::Weak<platform::AudioSource> s_DownAudio;
  inline static platform::Weak<platform::AudioSource> s_UpAudio;
  inline static platform::Weak<platform::AudioSource> s_FlameAudio;
  // Parent of the effects that do not follow a passer-by.
  inline static platform::Weak<platform::GameObject> s_EffectParent;
  inline static platform::Weak<platform::Camera> s_UICamera;
  inline static platform::Weak<platform::Camera> s_WorldCamera;
  // The standing spots in front of the preacher, handed out in turn (the first goes to
  // the end when taken).
  inline static std::deque<glm::vec3> s_DrawAttentionEnterTargetPosition;
  // The flame effect: a template document (a template scene file's content) that the
  // session takes from the effect bundle; without it no flames are shown.
  inline static std::shared_ptr<const platform::Json> s_FlamesParticleEffect;
  // The session has no flame template by design (a direct start): a fire shows none and
  // says nothing of it. Until ResetShared.
  static void PlayWithoutFlames() { s_MissingFlamesLogged = true; }

  static constexpr platform::Color s_NormalColor{0.5f, 0.5f, 0.5f, 1.0f};
  // Ends of the number rising over a passer-by, in the widget's local coordinates.
  // The number rises between these, over the top of the head (the widget follows the head,
  // so the number stays just above it however near or far the passer-by stands).
  inline static const glm::vec3 s_UIValueLowPosition{0.0f, 20.0f, 0.0f};
  inline static const glm::vec3 s_UIValueHighPosition{0.0f, 60.0f, 0.0f};
  inline static const glm::vec3 s_AboveHeadPosition{0.0f, 2.0f, 0.0f};
  inline static const glm::vec3 s_CrowMoveShiftHeadPosition{-0.5f, 0.0f, 0.0f};

  // Clears the shared state (tests, and the session when it ends).
  static void ResetShared();

  // ---- per passer-by, read and set by the session ----
  bool m_EnteredDuel = false;                            // has been chosen for a duel
  bool m_IsFollower = false;                             // becomes a follower when it leaves
  int m_Combo = 1;                                       // multiplies the cash it pays
  SoapBoxCustomerData m_Data;                            // its own copy of its kind's template
  float m_DuelAdditionCash = 0.0f;                       // extra cash won in a duel
  int m_RecognitionDecreaseTimes = 0;                    // applied lines that lowered its recognition
  platform::Weak<platform::GameObject> m_CurrentEffect;  // the last effect shown on it

  // Raised once when it pays out and leaves: widget local position, cash, is-follower.
  platform::HandlerList<glm::vec3, int, bool> onDestroy;
  // Raised when its recognition reaches 70 while standing.
  platform::HandlerList<SoapBoxCustomerAI*> onCustomerFire;

  void Fields(platform::FieldVisitor& v) override;

  // Takes its data, the preacher, the patrol route and where leaving passers-by head;
  // finds the model's parts (FindModelParts).
  void Initialize(const SoapBoxCustomerData& data, platform::GameObject* playerTarget,
                  std::vector<platform::Weak<platform::GameObject>> patrolPoints,
                  const glm::vec3& averagePatrolPoint);
  // Finds the model's animator, material helpers and head anchor among its children.
  void FindModelParts();
  // The preacher, whom it faces when it arrives at a standing spot.
  void SetPlayerTarget(platform::GameObject* playerTarget);
  void SetPatrolRoute(std::vector<platform::Weak<platform::GameObject>> patrolPoints,
                      const glm::vec3& averagePatrolPoint);
  // Takes the number widget: the label "Value" below it (emptied), its position and
  // alpha tweens (on the widget or below it).
  void SetupUI(platform::GameObject* widget);

  // ---- queries ----
  bool IsStanby() const { return m_State == SoapBoxCustomerState::StandBy; }
  bool IsTurnback() const { return m_State == SoapBoxCustomerState::ChangeMindLeavePlayer; }
  bool IsPatrolling() const { return m_State == SoapBoxCustomerState::Patrolling; }
  bool IsState(SoapBoxCustomerState state) const { return m_State == state; }
  SoapBoxCustomerState State() const { return m_State; }
  bool CanBeCollect() const { return IsStanby() && m_CurrentRecognition >= CONST_RECOGNITION_CAN_BE_COLLECT; }
  float CurrentRecognition() const { return m_CurrentRecognition; }
  float LastRecognitionDiff() const { return m_LastRecognitionDiff; }
  // The cash it pays when it leaves: its kind's cash times its combo, plus what a duel added.
  int PayOut() const;
  // The head anchor, where dialog bubbles and emojis go; null without a model.
  platform::GameObject* HeadObject() const { return m_DummyObject.Get(); }
  // The top of the head in the world: the head anchor, or the usual height over the feet.
  glm::vec3 HeadTopPosition() const;
  platform::GameObject* UIWidget() const { return m_UI.Get(); }
  platform::Color GetMaterialHelperColor() const;
  const glm::vec3& CurrentTargetPoint() const { return m_CurrentTargetPoint; }
  const std::vector<platform::Weak<platform::GameObject>>& EffectObjs() const { return m_EffectObjs; }

  // ---- commands ----
  void SetState(SoapBoxCustomerState state);
  // Hears one line (or the session's collect action); answers the change it computed.
  float TryApplyStrategy(const TalkStrategy& strategy);
  void UpdateRecognition(float value);
  // Sets the recognition without effects, sounds, colour or the catch-fire event (skills).
  void SetRecognitionQuietly(float value) { m_CurrentRecognition = value; }
  void ResetCheckLeaveEndTime();
  void TryDestroy() { SetState(SoapBoxCustomerState::EndDestroy); }
  void ForceCollect() { SetState(SoapBoxCustomerState::VictoryEnter); }
  void SetCurrentTargetPoint(const glm::vec3& point) { m_CurrentTargetPoint = point; }
  void SetMaterialColor(const platform::Color& color);
  void TrySwitchSmileTexture();
  void TrySwitchDefaultTexture();
  // Plays an animation state of the model ("Agree" when it agrees with a line).
  void PlayAnimation(std::string_view state);
  // Keeps the number widget over the passer-by while it shows (always when forced).
  void UpdateUI(bool force);
  void KillAllEffects();
  // Draws it, and the effects shown on it, on that layer (the duel's close-up shows one
  // passer-by alone).
  void SetDrawLayer(int layer);
  // Shows one of its effects by template name (CONST_SurpriseEffect, CONST_HeartEffect,
  // CONST_CrowEffect or CONST_FlameEffect) for a replay or a script; a lasting one stays
  // until the passer-by goes. Answers the effect; null for another name or no template.
  platform::GameObject* ShowEffect(std::string_view effectName, bool lasting = false);
  bool CheckPositionIsInXRange() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void StepPatrolling();
  void StepMoveTowardPlayer();
  void StepStandBy();
  void StepChangeMind();
  void StepVictoryEnter();
  void StepWaitVictory();
  void StepEndDestroy();
  // Walks towards the current target; true while still under way.
  bool TryApproachTarget();
  void CalculateTargetTowardPlayer();
  void ApplyCollect(float change);
  void ApplyTalk(float change);
  void TurnToStone();
  void ShowRecognitionChange(float change);

  // Effects (SoapBoxCustomerAIEffects.cpp).
  platform::GameObject* ShowFlameEffect(bool lasting = false);
  platform::GameObject* ShowHeartEffect(bool lasting = false);
  platform::GameObject* ShowCrowEffect(bool lasting = false);
  platform::GameObject* ShowSurpriseEffect(bool lasting = false);
  // A lifetime of 0 keeps the effect until the passer-by goes.
  void AddEffect(platform::GameObject& effect, float lifetimeSec);
  platform::Routine StartKillEffect(platform::Weak<platform::GameObject> effect, float lifetimeSec);
  // Plays the sound unless one of the three passer-by sounds is playing.
  static void TryPlaySound(platform::AudioSource* audio);

  float m_CheckLeaveInterval = 20.0f;
  float m_VibrationRange = 0.1f;
  float m_VibrationAnimationInterval = 1.0f;

  platform::Weak<platform::GameObject> m_UI;
  std::optional<UiCollector> m_UIValues;
  platform::Weak<platform::TweenPosition> m_UIPositionTween;
  platform::Weak<platform::TweenAlpha> m_UIAlphaTween;

  platform::Weak<platform::GameObject> m_PlayerTargetTrans;
  std::optional<std::vector<platform::Weak<platform::GameObject>>> m_PatrollPoint;
  glm::vec3 m_AveragePatrollPoint{0.0f};
  float m_Speed = 1.0f;
  float m_CurrentRecognition = 0.0f;
  float m_LastRecognitionDiff = 0.0f;
  SoapBoxCustomerState m_State = SoapBoxCustomerState::Inactive;
  platform::Weak<platform::Animator> m_Animator;
  platform::Weak<SoapBoxCutomerFaceMaterialHelper> m_FaceMaterialHelper;
  platform::Weak<SoapBoxCutomerMaterialColorHelper> m_MaterialColorHelper;
  platform::Weak<SoapBoxCutomerStoneMaterialHelper> m_MaterialStoneHelper;
  glm::vec3 m_VibrationStartPosition{0.0f};
  float m_VibrationAnimationEndTime = 0.0f;
  float m_CheckLeaveEndTime = 0.0f;
  int m_PatrollIndex = 0;
  glm::vec3 m_CurrentTargetPoint{0.0f};
  std::vector<platform::Weak<platform::GameObject>> m_EffectObjs;
  platform::Weak<platform::GameObject> m_DummyObject;
  // A missing flame template is the session's fault, not each passer-by's: said once.
  inline static bool s_MissingFlamesLogged = false;
  // Missing scene parts are logged once, not every frame.
  bool m_MissingRouteLogged = false;
  bool m_MissingUILogged = false;
  bool m_MissingUIValuesLogged = false;
};

// The session's passers-by in creation order; gone ones answer null.
using SoapBoxCustomerList = std::vector<platform::Weak<SoapBoxCustomerAI>>;

}  // namespace zantho
