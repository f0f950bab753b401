// What the tutorial's steps do to the street: its fixed passers-by, their reactions,
// collecting them with fixed reports, the duel and the victory panel.

#include "onboarding/SoapBoxSceneManager_Tutorial.h"
#include "platform/core/Transform.h"
#include "platform/time/Waits.h"
#include "platform/world/AudioSource.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CoordinateTools.h"

#include <array>
#include <cstddef>

namespace zantho {

namespace {

// Turns the object about the vertical axis toward the point.
void FaceTowards(platform::GameObject& object, const platform::GameObject* target) {
  if (target == nullptr) return;
  glm::vec3 point = target->GetTransform().Position();
  // The target's height is replaced by the object's own, so the object turns without tilting. For
  // an object at height 1, a target at (3, 5, 0) becomes the point (3, 1, 0).
  point.y = object.GetTransform().Position().y;
  object.GetTransform().LookAt(point);
}

void Play(platform::AudioSource* audio) {
  if (audio != nullptr) audio->Play();
}

// A standing passer-by about to be collected: its controller runs the tremble and the
// pay-out, and its number shows.
void Awaken(SoapBoxCustomerAI& customer) {
  // SendStandingCustomer and CheckFirstCustomerStanding leave the controller switched off, so it
  // has to be on again before ForceCollect.
  customer.SetEnabled(true);
  if (platform::GameObject* widget = customer.UIWidget()) widget->SetActive(true);
}

}  // namespace

// Maps an act to its method by position in the table. The first entry is null and stands for a
// step without an act, which RunEntry skips.
SoapBoxSceneManager_Tutorial::Act SoapBoxSceneManager_Tutorial::ActOf(TutorialAct act) {
  using T = SoapBoxSceneManager_Tutorial;
  // In the order of TutorialAct.
  static constexpr std::array<Act, 13> s_Acts{
      nullptr,
      &T::SendFirstCustomer,
      &T::CallFirstCustomer,
      &T::AngerCustomer,
      &T::PleaseCustomer,
      &T::FireCustomer,
      &T::CollectFirstCustomer,
      &T::SendDuelCustomer,
      &T::ShowDuelOffer,
      &T::EndTheDuel,
      &T::SendCrowd,
      &T::CollectCrowd,
      &T::ShowVictory,
  };
  // The last act has value 12, which matches 13 entries. This catches a missing or extra entry,
  // but not two entries in the wrong order.
  static_assert(static_cast<std::size_t>(TutorialAct::ShowVictory) + 1 == s_Acts.size());
  return s_Acts[static_cast<std::size_t>(act)];
}

SoapBoxCustomerAI* SoapBoxSceneManager_Tutorial::FirstCustomer() const {
  // Entries whose passer-by is gone are passed over, so once one has been collected, the next one
  // still alive in list order counts as the first.
  for (const auto& entry : m_Customers) {
    if (SoapBoxCustomerAI* customer = entry.Get()) return customer;
  }
  return nullptr;
}

// With the controller on the passer-by acts by itself, as the first one does on its walk; with it
// off, it stays as it was placed.
void SoapBoxSceneManager_Tutorial::SetupTutorialCustomer(SoapBoxCustomerAI& customer, bool controllerOn,
                                                         SoapBoxCustomerState state,
                                                         const platform::Color& color) {
  customer.SetEnabled(controllerOn);
  customer.SetPatrolRoute(m_PatrollPoints, m_AveragePatrollPoint);
  customer.SetState(state);
  customer.SetMaterialColor(color);
}

SoapBoxCustomerAI* SoapBoxSceneManager_Tutorial::SendStandingCustomer(std::string_view kind,
                                                                      bool startSpotToRing) {
  // The kind is recorded before the passer-by is made, so the follower counts even if making it
  // fails.
  m_CustomerFollowerList.emplace_back(kind);
  SoapBoxCustomerAI* customer = InitializeCustomer_Simple(kind);
  if (customer == nullptr) return nullptr;
  // This ring of standing spots is static and shared, so changes made here decide where later
  // passers-by stand.
  auto& ring = SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition;
  // The starting place is saved before the move below overwrites it. If the ring was empty, that
  // place is also its front, and the passer-by stays where it was made.
  if (startSpotToRing) ring.push_back(customer->GetTransform().Position());
  if (!ring.empty()) customer->GetTransform().SetPosition(ring.front());
  // Done after the move, because the direction to the preacher depends on the final spot.
  FaceTowards(customer->GetGameObject(), m_Preacher);
  customer->SetPlayerTarget(m_Preacher);
  SetupTutorialCustomer(*customer, false, SoapBoxCustomerState::StandBy, SoapBoxCustomerAI::s_NormalColor);
  customer->UpdateUI(true);
  return customer;
}

void SoapBoxSceneManager_Tutorial::ReactFirstCustomer(std::string_view effectName,
                                                      platform::AudioSource* audio) {
  SoapBoxCustomerAI* customer = FirstCustomer();
  if (customer == nullptr) return;
  customer->ShowEffect(effectName);
  // A sound that is still playing is left to finish and is not started again.
  if (audio != nullptr && !audio->IsPlaying()) audio->Play();
}

void SoapBoxSceneManager_Tutorial::CollectWithReport(SoapBoxCustomerAI* customer,
                                                     TutorialCollectReport report) {
  Play(m_CollectAudio);
  if (customer == nullptr) {
    // Nobody to collect: the script goes on as if the coin had landed.
    StartRoutine(StartCollectEffect(glm::vec3(0.0f), report));
    return;
  }
  // The handler is added before ForceCollect so that the destroy event cannot be missed. The
  // report is captured by value because the event may come after this call has returned, and the
  // event's own cash and follower values give way to the fixed report.
  customer->onDestroy.Add(*this, [this, report](glm::vec3 position, int /*cash*/, bool /*isFollower*/) {
    StartRoutine(StartCollectEffect(position, report));
  });
  customer->ForceCollect();
}

platform::Routine SoapBoxSceneManager_Tutorial::StartCollectEffect(glm::vec3 from,
                                                                   TutorialCollectReport report) {
  // The weak reference lets the loop end when the coin is destroyed or marked for it. Without a
  // coin the loop does not wait at all.
  platform::Weak<platform::GameObject> coin(MakeCollectEffect(from));
  while (coin.Get() != nullptr && !coin->IsPendingDestroy()) co_await platform::WaitFrames(1);
  AddMoneyNumber(report.money);
  // A report without followers adds its money and leaves the follower count alone.
  if (report.followers > 0) AddCollectNumber(report.followers);
  // Fed last, so the totals are complete before the script can move on to a step that shows them.
  Feed(TutorialInput::CollectFinished);
}

bool SoapBoxSceneManager_Tutorial::CheckFirstCustomerStanding(bool timedOut) {
  SoapBoxCustomerAI* customer = FirstCustomer();
  // With nobody there the step waits for its time-out and then passes, so a passer-by that is
  // missing does not hold up the script.
  if (customer == nullptr) return timedOut;
  if (!customer->IsStanby()) {
    if (!timedOut) return false;
    // Kept from its spot (by a missing route or a blocked walk): it is put there.
    customer->GetTransform().SetPosition(customer->CurrentTargetPoint());
    FaceTowards(customer->GetGameObject(), m_Preacher);
    customer->SetState(SoapBoxCustomerState::StandBy);
  }
  // Also done for one that arrived by itself: with its controller off it keeps standing until
  // Awaken switches it on.
  customer->SetEnabled(false);
  return true;
}

// ---- the acts ------------------------------------------------------------------------

void SoapBoxSceneManager_Tutorial::SendFirstCustomer() {
  SoapBoxCustomerAI* customer = InitializeCustomer_Simple(CONST_FirstCustomerKind);
  if (customer == nullptr) return;
  customer->GetTransform().SetPosition(CONST_FirstCustomerPosition);
  // This passer-by walks on its route with the controller on and stays black until
  // CallFirstCustomer gives it the normal colour.
  SetupTutorialCustomer(*customer, true, SoapBoxCustomerState::Patrolling, platform::Color::Black());
}

void SoapBoxSceneManager_Tutorial::CallFirstCustomer() {
  SoapBoxCustomerAI* customer = FirstCustomer();
  if (customer == nullptr) return;
  customer->SetPlayerTarget(m_Preacher);
  customer->ShowEffect(SoapBoxCustomerAI::CONST_SurpriseEffect);
  Play(m_UpAudio);
  const auto& ring = SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition;
  // The front spot is read but not taken out of the ring; SendDuelCustomer drops it later. With an
  // empty ring the passer-by's own position becomes the target.
  customer->SetCurrentTargetPoint(ring.empty() ? customer->GetTransform().Position() : ring.front());
  customer->SetMaterialColor(SoapBoxCustomerAI::s_NormalColor);
  // The state changes last, after the preacher and the target point it walks to have been set.
  customer->SetState(SoapBoxCustomerState::DrawAttentionEnter);
}

void SoapBoxSceneManager_Tutorial::AngerCustomer() {
  ReactFirstCustomer(SoapBoxCustomerAI::CONST_CrowEffect, m_DownAudio);
}

void SoapBoxSceneManager_Tutorial::PleaseCustomer() {
  ReactFirstCustomer(SoapBoxCustomerAI::CONST_HeartEffect, m_UpAudio);
}

void SoapBoxSceneManager_Tutorial::FireCustomer() {
  ReactFirstCustomer(SoapBoxCustomerAI::CONST_FlameEffect, m_FlameAudio);
}

void SoapBoxSceneManager_Tutorial::CollectFirstCustomer() {
  SoapBoxCustomerAI* customer = FirstCustomer();
  // A missing passer-by is passed on as null, and CollectWithReport still finishes the step.
  if (customer != nullptr) Awaken(*customer);
  CollectWithReport(customer, CONST_PlainReport);
}

void SoapBoxSceneManager_Tutorial::SendDuelCustomer() {
  // The spot the first passer-by stood on is dropped; where she comes from joins the ring.
  auto& ring = SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition;
  if (!ring.empty()) ring.pop_front();
  // With spots A, B, C the drop leaves B, C; her starting place S makes it B, C, S, and she stands
  // on B.
  SendStandingCustomer(CONST_DuelCustomerKind, true);
}

void SoapBoxSceneManager_Tutorial::ShowDuelOffer() {
  const SoapBoxCustomerAI* candidate = FirstCustomer();
  if (m_EnterDuelObj == nullptr || candidate == nullptr) return;
  const platform::GameObject* head = candidate->HeadObject();
  // Placed before it is shown, so the offer does not flash up at an old position. Without a head
  // object the body is used.
  CoordinateUtility::Update2DFrom3DObject(
      m_WorldCamera, m_UICamera, head != nullptr ? head : &candidate->GetGameObject(), m_EnterDuelObj);
  m_EnterDuelObj->SetActive(true);
}

void SoapBoxSceneManager_Tutorial::EndTheDuel() {
  SoapBoxCustomerAI* partner = FirstCustomer();
  if (partner != nullptr) Awaken(*partner);
  CollectWithReport(partner, CONST_DuelReport);
  // The partner is released before the view goes back to normal, and the message line is hidden
  // after that switch.
  m_DuelCustomer.Reset();
  SwitchToNormalUI();
  HideMessageLine();
}

void SoapBoxSceneManager_Tutorial::SendCrowd() {
  auto& ring = SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition;
  for (std::string_view kind : CONST_CrowdKinds) {
    SoapBoxCustomerAI* customer = SendStandingCustomer(kind, false);
    // Turning the ring gives the next passer-by the next spot: A, B, C becomes B, C, A. The length
    // stays the same, so with three spots a fourth passer-by shares A.
    if (!ring.empty()) {
      ring.push_back(ring.front());
      ring.pop_front();
    }
    if (customer != nullptr) customer->ShowEffect(SoapBoxCustomerAI::CONST_FlameEffect);
  }
}

void SoapBoxSceneManager_Tutorial::CollectCrowd() {
  // One passer-by carries the report for the whole crowd. If each did, the money would be added
  // several times and CollectFinished fed for each coin.
  bool reported = false;
  for (const auto& entry : m_Customers) {
    SoapBoxCustomerAI* customer = entry.Get();
    if (customer == nullptr) continue;
    Awaken(*customer);
    if (!reported) {
      CollectWithReport(customer, CONST_CrowdReport);
      reported = true;
    } else {
      customer->ForceCollect();
    }
  }
  // With nobody left the report is still paid out, so the script gets its CollectFinished.
  if (!reported) CollectWithReport(nullptr, CONST_CrowdReport);
}

// The last act in the table; an act added after it must also take its place in the assertion in
// ActOf.
void SoapBoxSceneManager_Tutorial::ShowVictory() { ShowVictoryPanel(true); }

}  // namespace zantho
