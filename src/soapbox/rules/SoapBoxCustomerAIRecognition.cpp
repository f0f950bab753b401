// How a passer-by takes one line, and how a change of its recognition shows.

#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CustomerMaterialHelpers.h"

#include <cmath>
#include <string>

namespace zantho {

// Works out the change once, then lets the current state decide what it does. A loss is counted
// even in states that ignore the line, and only a change of zero or more restarts the leave timer.
float SoapBoxCustomerAI::TryApplyStrategy(const TalkStrategy& strategy) {
  const float change = SoapBoxCalculation::CalculateAppliedRecognition(m_Data, strategy);
  if (change < 0.0f) ++m_RecognitionDecreaseTimes;
  if (strategy.m_IsCollect) {
    ApplyCollect(change);
  } else {
    ApplyTalk(change);
  }
  if (change >= 0.0f) ResetCheckLeaveEndTime();
  return change;
}

void SoapBoxCustomerAI::ApplyCollect(float change) {
  // Once a duel has been entered, a collect line wins whatever the sign of its change. Otherwise a
  // standing passer-by at the threshold needs a change of at least zero, and one below it merely
  // has the change added.
  if (m_EnteredDuel) {
    SetState(SoapBoxCustomerState::VictoryEnter);
  } else if (IsStanby() && m_CurrentRecognition >= CONST_RECOGNITION_CAN_BE_COLLECT) {
    if (change >= 0.0f) SetState(SoapBoxCustomerState::VictoryEnter);
  } else if (IsStanby()) {
    UpdateRecognition(m_CurrentRecognition + change);
  }
}

void SoapBoxCustomerAI::ApplyTalk(float change) {
  switch (m_State) {
    case SoapBoxCustomerState::Patrolling: {
      if (change <= 0.0f) return;
      const float lowest =
          SoapBoxCalculation::s_ActiveSkill.empty() ? CONST_CatchMin : CONST_CatchMinWhileSkill;
      // The first recognition is the line's worth plus a random draw, whose lower bound differs
      // while a skill is active. A sum that reaches the collect threshold is replaced by
      // CONST_CatchCap.
      float caught = change + platform::Random::Range(lowest, CONST_CatchMax);
      if (caught >= CONST_RECOGNITION_CAN_BE_COLLECT) caught = CONST_CatchCap;
      UpdateRecognition(caught);
      ShowSurpriseEffect();
      CalculateTargetTowardPlayer();
      SetState(SoapBoxCustomerState::DrawAttentionEnter);
      return;
    }
    case SoapBoxCustomerState::ChangeMindLeavePlayer:
      // Won back by any good line: the gain is the draw alone, whatever the line was worth.
      if (change <= 0.0f) return;
      UpdateRecognition(m_CurrentRecognition + platform::Random::Range(CONST_CatchMin, CONST_RecatchMax));
      ShowSurpriseEffect();
      // Short of the minimal z it gets a new spot near the player. Otherwise its own position
      // becomes the target, so it stops where it is.
      if (GetTransform().Position().z < CONST_MINIMAL_CHARACTER_POSITION_Z) {
        CalculateTargetTowardPlayer();
      } else {
        m_CurrentTargetPoint = GetTransform().Position();
      }
      SetState(SoapBoxCustomerState::DrawAttentionEnter);
      return;
    case SoapBoxCustomerState::StandBy:
      // Only a sum below zero petrifies. With a recognition of 10, a change of -10 leaves 0 and is
      // an ordinary loss, while -12 would give -2 and turns it to stone.
      if (m_CurrentRecognition + change < 0.0f) {
        TurnToStone();
      } else {
        UpdateRecognition(m_CurrentRecognition + change);
      }
      return;
    case SoapBoxCustomerState::MoveTowardPlayerTarget:
      UpdateRecognition(m_CurrentRecognition + change);
      return;
    default:
      return;
  }
}

// Leaves m_CurrentRecognition at its last value, since the change that caused this is never
// stored. The sound is played directly, so it is heard even when TryPlaySound would have kept
// quiet.
void SoapBoxCustomerAI::TurnToStone() {
  if (SoapBoxCutomerStoneMaterialHelper* stone = m_MaterialStoneHelper.Get()) stone->TrySwitchToStone();
  if (platform::Animator* animator = m_Animator.Get()) animator->SetSpeed(0.0f);
  if (platform::AudioSource* down = s_DownAudio.Get()) down->Play();
  SetState(SoapBoxCustomerState::EndInActive);
}

void SoapBoxCustomerAI::UpdateRecognition(float value) {
  const float old = m_CurrentRecognition;
  // Stored before any effect starts, because ShowFlameEffect raises onCustomerFire and its
  // listeners should find the new value.
  m_CurrentRecognition = value;
  m_LastRecognitionDiff = value - old;
  // Read once, so a listener that changes the state during onCustomerFire does not alter whether
  // the label is shown below.
  const bool standing = IsStanby();
  if (standing) {
    // Flames mark the crossing of the threshold, not every gain above it, and take the place of
    // the hearts for that change. An unchanged value starts no effect.
    if (old < CONST_RECOGNITION_CAN_BE_COLLECT && value >= CONST_RECOGNITION_CAN_BE_COLLECT) {
      ShowFlameEffect();
    } else if (m_LastRecognitionDiff > 0.0f) {
      TryPlaySound(s_UpAudio.Get());
      ShowHeartEffect();
    } else if (m_LastRecognitionDiff < 0.0f) {
      TryPlaySound(s_DownAudio.Get());
      ShowCrowEffect();
    }
  }
  // Passers-by arrive black and light up at their first change.
  if (old == 0.0f) SetMaterialColor(s_NormalColor);
  // The face follows the absolute value, not the direction of the change, and is updated even
  // while the passer-by is not standing.
  if (value > CONST_SmileAbove) {
    TrySwitchSmileTexture();
  } else {
    TrySwitchDefaultTexture();
  }
  if (standing) ShowRecognitionChange(m_LastRecognitionDiff);
}

void SoapBoxCustomerAI::ShowRecognitionChange(float change) {
  if (!m_UIValues) {
    if (!m_MissingUIValuesLogged) platform::Log::Error("null == m_UIValues");
    m_MissingUIValuesLogged = true;
    return;
  }
  // Rounds towards positive infinity: 2.3 shows as +3, -2.3 as -2 and -0.5 as 0. Zero takes the
  // red branch, as it has no plus sign.
  const long long shown = static_cast<long long>(std::ceil(change));
  std::string text = (shown > 0 ? "+" : "[FF0000]") + std::to_string(shown);
  if (SoapBoxCalculation::CheckSkillGermanGlasses()) {
    // Rounded down, so 99.9 percent of the threshold shows as 99% and 100% appears only once the
    // passer-by can be collected.
    const long long percent =
        static_cast<long long>(std::floor(m_CurrentRecognition / CONST_RECOGNITION_CAN_BE_COLLECT * 100.0f));
    text += "[-] / " + std::to_string(percent) + "%";
  }
  m_UIValues->SetLabel(CONST_ValueLabel, text);
  if (platform::TweenPosition* rise = m_UIPositionTween.Get()) {
    // A gain plays the movement forward and any other change plays it backward. The direction is
    // chosen before the rewind.
    rise->Play(change > 0.0f);
    rise->ResetToBeginning();
  }
  if (platform::TweenAlpha* fade = m_UIAlphaTween.Get()) {
    fade->PlayForward();
    fade->ResetToBeginning();
  }
}

}  // namespace zantho
