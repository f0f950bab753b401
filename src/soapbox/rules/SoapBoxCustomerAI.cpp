/*
 * Runs a passer-by as a state machine: Update takes one step for the current state, and SetState
 * picks the speed and animation that go with a new one. The walking states share
 * m_CurrentTargetPoint and m_Speed, which TryApproachTarget reads; its false answer, meaning
 * arrived, moves the patrol or the state on. One path goes from patrolling to a standing spot, a
 * timed wait and back to the route. The other goes from VictoryEnter through a short shake to the
 * payout and the object's destruction. A state set during a step is first acted on in the next
 * Update.
 */
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "ui/CoordinateTools.h"
#include "ui/CustomerMaterialHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>

namespace zantho {

namespace {

float Now() { return platform::GameClock::Time(); }

// A uniformly chosen point on the sphere of that radius around the origin.
glm::vec3 RandomOnSphere(float radius) {
  // Points are drawn in a cube, and those outside the unit ball are dropped, since the cube's
  // corners would otherwise get more directions than its faces. (0.9, 0.9, 0) has length 1.27 and
  // is redrawn. Points very near the centre are dropped too, because the division by length needs
  // a usable one.
  for (;;) {
    const glm::vec3 p(platform::Random::Range(-1.0f, 1.0f), platform::Random::Range(-1.0f, 1.0f),
                      platform::Random::Range(-1.0f, 1.0f));
    const float length = glm::length(p);
    if (length > 1e-3f && length <= 1.0f) return p / length * radius;
  }
}

}  // namespace

void SoapBoxCustomerAI::ResetShared() {
  s_DownAudio.Reset();
  s_UpAudio.Reset();
  s_FlameAudio.Reset();
  s_EffectParent.Reset();
  s_UICamera.Reset();
  s_WorldCamera.Reset();
  s_DrawAttentionEnterTargetPosition.clear();
  s_FlamesParticleEffect.reset();
  s_MissingFlamesLogged = false;
}

void SoapBoxCustomerAI::Fields(platform::FieldVisitor& v) {
  v("m_CheckLeaveInterval", m_CheckLeaveInterval);
  v("m_VibrationRange", m_VibrationRange);
  v("m_VibrationAnimationInterval", m_VibrationAnimationInterval);
}

// The model must already be a child, or FindModelParts finds nothing. The state is left alone: a
// new passer-by stays Inactive and does not move until SetState is called.
void SoapBoxCustomerAI::Initialize(const SoapBoxCustomerData& data, platform::GameObject* playerTarget,
                                   std::vector<platform::Weak<platform::GameObject>> patrolPoints,
                                   const glm::vec3& averagePatrolPoint) {
  m_Data = data;
  SetPlayerTarget(playerTarget);
  SetPatrolRoute(std::move(patrolPoints), averagePatrolPoint);
  FindModelParts();
}

void SoapBoxCustomerAI::SetPlayerTarget(platform::GameObject* playerTarget) {
  m_PlayerTargetTrans.Reset(playerTarget);
}

void SoapBoxCustomerAI::SetPatrolRoute(std::vector<platform::Weak<platform::GameObject>> patrolPoints,
                                       const glm::vec3& averagePatrolPoint) {
  // m_PatrollIndex is kept; StepPatrolling brings it back to 0 if the new route is shorter. Even
  // an empty route fills the optional, which is how the log tells an empty route from one that was
  // not set.
  m_PatrollPoint = std::move(patrolPoints);
  m_MissingRouteLogged = false;
  m_AveragePatrollPoint = averagePatrolPoint;
}

void SoapBoxCustomerAI::FindModelParts() {
  platform::GameObject& self = GetGameObject();
  m_Animator.Reset(self.GetComponentInChildren<platform::Animator>(true));
  m_FaceMaterialHelper.Reset(self.GetComponentInChildren<SoapBoxCutomerFaceMaterialHelper>(true));
  m_MaterialColorHelper.Reset(self.GetComponentInChildren<SoapBoxCutomerMaterialColorHelper>(true));
  m_MaterialStoneHelper.Reset(self.GetComponentInChildren<SoapBoxCutomerStoneMaterialHelper>(true));
  // Cleared first, so that a model without the anchor does not keep the previous head;
  // HeadTopPosition then falls back to a fixed height.
  m_DummyObject.Reset();
  for (platform::GameObject* model : self.Children()) {
    if (platform::GameObject* head = model->Find(CONST_HeadDummyPath)) {
      m_DummyObject.Reset(head);
      break;
    }
  }
}

void SoapBoxCustomerAI::SetupUI(platform::GameObject* widget) {
  m_UI.Reset(widget);
  m_MissingUILogged = false;
  m_MissingUIValuesLogged = false;
  // A null widget detaches the old one together with its values and tweens. The log flags were
  // cleared above, so the lack is reported again.
  if (widget == nullptr) {
    m_UIValues.reset();
    m_UIPositionTween.Reset();
    m_UIAlphaTween.Reset();
    return;
  }
  m_UIValues.emplace();
  m_UIValues->SetupObj(widget);
  m_UIValues->SetLabel(CONST_ValueLabel, "");
  m_UIPositionTween.Reset(widget->GetComponentInChildren<platform::TweenPosition>(true));
  m_UIAlphaTween.Reset(widget->GetComponentInChildren<platform::TweenAlpha>(true));
  if (platform::TweenPosition* rise = m_UIPositionTween.Get()) {
    rise->SetFrom(s_UIValueLowPosition);
    rise->SetTo(s_UIValueHighPosition);
  }
}

void SoapBoxCustomerAI::Update() {
  switch (m_State) {
    case SoapBoxCustomerState::Patrolling:
      StepPatrolling();
      break;
    // Lasts a single Update. SetState has no case for MoveTowardPlayerTarget, so the walk keeps
    // the speed set on entering this state.
    case SoapBoxCustomerState::DrawAttentionEnter:
      SetState(SoapBoxCustomerState::MoveTowardPlayerTarget);
      break;
    case SoapBoxCustomerState::MoveTowardPlayerTarget:
      StepMoveTowardPlayer();
      break;
    case SoapBoxCustomerState::StandBy:
      StepStandBy();
      break;
    case SoapBoxCustomerState::ChangeMindLeavePlayer:
      StepChangeMind();
      break;
    case SoapBoxCustomerState::VictoryEnter:
      StepVictoryEnter();
      break;
    case SoapBoxCustomerState::WaitVictoryAnimation:
      StepWaitVictory();
      break;
    case SoapBoxCustomerState::EndDestroy:
      StepEndDestroy();
      return;  // gone: no widget to move
    default:
      break;
  }
  UpdateUI(false);
}

void SoapBoxCustomerAI::OnDestroy() {
  // Effects under the shared parent would outlive the routines that end them.
  KillAllEffects();
}

// Animations start only on a real change of state, so setting the same state again does not
// restart them, while the speed is set regardless. m_State is assigned last because the
// comparisons need the old state.
void SoapBoxCustomerAI::SetState(SoapBoxCustomerState state) {
  switch (state) {
    case SoapBoxCustomerState::Patrolling:
      m_Speed = CONST_PatrollSpeed;
      if (m_State != SoapBoxCustomerState::Patrolling) PlayAnimation(ANIMKEY_Walking_down);
      break;
    case SoapBoxCustomerState::DrawAttentionEnter:
      m_Speed = CONST_EnterSpeed;
      if (m_State == SoapBoxCustomerState::Patrolling) PlayAnimation(ANIMKEY_Walking_up);
      break;
    case SoapBoxCustomerState::StandBy:
      if (m_State != SoapBoxCustomerState::StandBy) PlayAnimation(ANIMKEY_Stay);
      break;
    case SoapBoxCustomerState::ChangeMindLeavePlayer:
      if (m_State != SoapBoxCustomerState::ChangeMindLeavePlayer) PlayAnimation(ANIMKEY_Walking_down);
      m_Speed = CONST_LeavingSpeed;
      break;
    default:
      break;
  }
  m_State = state;
}

void SoapBoxCustomerAI::PlayAnimation(std::string_view state) {
  if (platform::Animator* animator = m_Animator.Get()) animator->Play(state);
}

void SoapBoxCustomerAI::StepPatrolling() {
  if (!m_PatrollPoint || m_PatrollPoint->empty()) {
    if (!m_MissingRouteLogged)
      platform::Log::Error(m_PatrollPoint ? "0 == m_PatrollPoint.Length" : "null == m_PatrollPoint");
    m_MissingRouteLogged = true;
    return;
  }
  // The index runs one past the end after the last point and wraps here on the next step, which
  // makes the route a loop.
  if (m_PatrollIndex < 0 || static_cast<size_t>(m_PatrollIndex) >= m_PatrollPoint->size()) m_PatrollIndex = 0;
  platform::GameObject* point = (*m_PatrollPoint)[m_PatrollIndex].Get();
  // A point that is gone is skipped, at one point per frame.
  if (point == nullptr) {
    ++m_PatrollIndex;
    return;
  }
  m_CurrentTargetPoint = point->GetTransform().Position();
  if (!TryApproachTarget()) ++m_PatrollIndex;
}

void SoapBoxCustomerAI::StepMoveTowardPlayer() {
  if (TryApproachTarget()) return;
  // The wait must be restarted before standing: StepStandBy would otherwise compare with an old
  // end time and could send the passer-by off at once.
  ResetCheckLeaveEndTime();
  SetState(SoapBoxCustomerState::StandBy);
}

void SoapBoxCustomerAI::StepStandBy() {
  if (Now() <= m_CheckLeaveEndTime) return;
  KillAllEffects();
  // StepChangeMind only walks to the current target, so the target is set before the state
  // changes. With the default interval of 20, an arrival at time 100 leaves on the first step
  // after 120 unless the wait is restarted.
  m_CurrentTargetPoint = m_AveragePatrollPoint;
  SetState(SoapBoxCustomerState::ChangeMindLeavePlayer);
}

void SoapBoxCustomerAI::StepChangeMind() {
  if (!TryApproachTarget()) SetState(SoapBoxCustomerState::Patrolling);
}

void SoapBoxCustomerAI::StepVictoryEnter() {
  m_VibrationStartPosition = GetTransform().Position();
  m_VibrationAnimationEndTime = Now() + m_VibrationAnimationInterval;
  SetState(SoapBoxCustomerState::WaitVictoryAnimation);
}

void SoapBoxCustomerAI::StepWaitVictory() {
  // The offset is taken from the stored start, not from the current position, so the shake does
  // not drift away.
  GetTransform().SetPosition(m_VibrationStartPosition + RandomOnSphere(m_VibrationRange));
  if (Now() <= m_VibrationAnimationEndTime) return;
  SetState(SoapBoxCustomerState::EndDestroy);
  GetTransform().SetPosition(m_VibrationStartPosition);
}

// Only the duel's part is rounded down: a cash of 50 with combo 3 and 12.7 from a duel pays 150 +
// 12 = 162. The sum is made in 64 bits and clamped, so 1,000,000,000 times 3 gives 2147483647
// instead of overflowing.
int SoapBoxCustomerAI::PayOut() const {
  const int64_t cash = static_cast<int64_t>(SoapBoxCalculation::CalculateCustomerCash(m_Data)) * m_Combo +
                       static_cast<int64_t>(std::floor(m_DuelAdditionCash));
  return static_cast<int>(std::clamp<int64_t>(cash, INT32_MIN, INT32_MAX));
}

void SoapBoxCustomerAI::StepEndDestroy() {
  const int paid = PayOut();
  platform::GameObject* widget = m_UI.Get();
  // Read before the widget is destroyed; without a widget the handlers get the origin.
  const glm::vec3 widgetPosition =
      widget != nullptr ? widget->GetTransform().LocalPosition() : glm::vec3(0.0f);
  // Settled before anyone hears of it, so it pays once whatever the handlers do.
  SetState(SoapBoxCustomerState::EndInActive);
  onDestroy(widgetPosition, paid, m_IsFollower);
  if (widget != nullptr) platform::GameObject::Destroy(*widget);
  platform::GameObject::Destroy(GetGameObject());
}

bool SoapBoxCustomerAI::TryApproachTarget() {
  platform::Transform& transform = GetTransform();
  const glm::vec3 position = transform.Position();
  const glm::vec3 d = m_CurrentTargetPoint - position;
  const float remaining = glm::length(d);
  const float stepLength = platform::GameClock::DeltaTime() * m_Speed;
  // A step that would reach or pass the target lands exactly on it. At speed 5 and a frame of 0.02
  // the step is 0.1, so a distance of 0.25 shrinks to 0.15, then 0.05, and the third call arrives.
  // A distance of 0 also counts as arrived, which keeps the division below from dividing by zero.
  const bool arrives = remaining <= stepLength;
  transform.SetPosition(arrives ? m_CurrentTargetPoint : position + d / remaining * stepLength);
  const glm::vec3 here = transform.Position();
  platform::GameObject* player = m_PlayerTargetTrans.Get();
  if (arrives && m_State == SoapBoxCustomerState::MoveTowardPlayerTarget && player != nullptr) {
    transform.LookAt(player->GetTransform().Position());
  } else if (remaining > 0.0f) {
    // Looks along the direction walked, not at the target: on arrival the passer-by stands on the
    // target, which gives no direction.
    transform.LookAt(here + d);
  }
  return !arrives;
}

void SoapBoxCustomerAI::CalculateTargetTowardPlayer() {
  std::deque<glm::vec3>& ring = s_DrawAttentionEnterTargetPosition;
  // Without spots the passer-by's own position becomes the target. With three spots the fourth
  // caller gets the first one again, whether or not it is still occupied.
  if (ring.empty()) {
    m_CurrentTargetPoint = GetTransform().Position();
    return;
  }
  m_CurrentTargetPoint = ring.front();
  ring.pop_front();
  ring.push_back(m_CurrentTargetPoint);
}

void SoapBoxCustomerAI::ResetCheckLeaveEndTime() { m_CheckLeaveEndTime = Now() + m_CheckLeaveInterval; }

platform::Color SoapBoxCustomerAI::GetMaterialHelperColor() const {
  const SoapBoxCutomerMaterialColorHelper* helper = m_MaterialColorHelper.Get();
  return helper != nullptr ? helper->GetColor() : platform::Color::White();
}

void SoapBoxCustomerAI::SetMaterialColor(const platform::Color& color) {
  if (SoapBoxCutomerMaterialColorHelper* helper = m_MaterialColorHelper.Get()) helper->TrySetColor(color);
}

void SoapBoxCustomerAI::TrySwitchSmileTexture() {
  if (SoapBoxCutomerFaceMaterialHelper* helper = m_FaceMaterialHelper.Get()) helper->TrySwitchSmileTexture();
}

void SoapBoxCustomerAI::TrySwitchDefaultTexture() {
  if (SoapBoxCutomerFaceMaterialHelper* helper = m_FaceMaterialHelper.Get())
    helper->TrySwitchDefaultTexture();
}

void SoapBoxCustomerAI::UpdateUI(bool force) {
  platform::GameObject* widget = m_UI.Get();
  if (widget == nullptr) {
    if (!m_MissingUILogged) platform::Log::Error("null == m_UI");
    m_MissingUILogged = true;
    return;
  }
  const platform::TweenAlpha* fade = m_UIAlphaTween.Get();
  // The flag is shared with the missing widget's message, so only one of the two is logged until
  // SetupUI clears it.
  if (fade == nullptr && !m_MissingUILogged) {
    platform::Log::Error("null == m_UIAlphaTween");
    m_MissingUILogged = true;
  }
  // The widget needs to follow the head only while its fade runs. Without a fade tween only a
  // forced call moves it.
  if (force || (fade != nullptr && fade->IsRunning())) {
    CoordinateTools::Update2DFrom3DWorldPos(s_WorldCamera.Get(), s_UICamera.Get(), HeadTopPosition(), widget);
  }
}

glm::vec3 SoapBoxCustomerAI::HeadTopPosition() const {
  if (const platform::GameObject* head = m_DummyObject.Get()) return head->GetTransform().Position();
  return GetTransform().Position() + s_AboveHeadPosition;
}

bool SoapBoxCustomerAI::CheckPositionIsInXRange() const {
  const float x = GetTransform().Position().x;
  // Both bounds are exclusive: an x of exactly 4.6 is out of range.
  return x > CONST_X_MIN && x < CONST_X_MAX;
}

}  // namespace zantho
