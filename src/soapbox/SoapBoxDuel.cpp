// Duels: a listener on fire may be offered for a 19-second one-on-one; a clear win makes
// it a follower. Also the switches between the normal and the duel interface.

#include "data/CustomerKind.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/Camera.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "startup/LoadingSetting.h"
#include "ui/CameraAnimation.h"
#include "ui/CoordinateTools.h"

#include <array>
#include <cmath>
#include <string>

namespace zantho {

namespace {

// The chosen name serves both as the sprite's name behind the "Interactive/" prefix and as the key
// of the bonus, so a new entry needs both.
constexpr std::array<std::string_view, 3> CONST_FireIcons{"AddFollowers", "AddMoney", "AddTime"};
constexpr int CONST_MostShownSeconds = 99;

// "{0:00}" without allocating: the duel clock is redrawn every frame.
void SetTwoDigits(platform::Label* label, int value) {
  if (label == nullptr) return;
  // Expects 0 to 99: 7 gives "07", but 123 would give "23", which is why ShowDuelClock caps the
  // seconds.
  const char text[3] = {static_cast<char>('0' + (value / 10) % 10), static_cast<char>('0' + value % 10),
                        '\0'};
  label->SetText(text);
}

}  // namespace

// The dialog's active flag is itself the state of the offer, so hiding the object withdraws the
// offer.
bool SoapBoxSceneManager::IsDuelOfferShowing() const {
  return m_EnterDuelObj != nullptr && m_EnterDuelObj->ActiveSelf();
}

// Ends in one of three ways: an offer for a duel, a bonus icon, or nothing. An offer records the
// listener in m_EnterDuelCandidate; the duel itself starts when the player accepts in
// TryPressStartEnterDuel.
void SoapBoxSceneManager::Handler_CustomerOnFire(SoapBoxCustomerAI& customer) {
  if (customer.IsPendingDestroy() || customer.GetGameObject().IsPendingDestroy()) return;
  if (IsInDuelMode()) {
    platform::Log::Info("Already in Duel");
    return;
  }
  if (m_IsNormalTimerStop) return;

  const bool isPolice = customer.m_Data.PrefabName == CustomerKind::PoliceMen;
  // In demo mode, or until the first follower is won, every listener that gets this far is
  // offered, even a policeman or while another offer is showing; the dialog then moves to the new
  // one. Later the listener needs few enough failed lines, must not be a policeman, and no other
  // offer may be open.
  const bool mayDuel =
      ZanthoStaticData::s_DemoModeIsActive || !m_HasGotFollower ||
      (customer.m_RecognitionDecreaseTimes <= ZanthoConstant::CONST_EnterDuelMaxmumFailTimes && !isPolice &&
       !IsDuelOfferShowing());
  if (!mayDuel) {
    if (isPolice) return;
    if (platform::Random::Range(0, 100) <= ZanthoConstant::CONST_ShowInteractiveRate) return;
    const int icon = platform::Random::Range(0, static_cast<int>(CONST_FireIcons.size()));
    CreateAnInteractives(CONST_FireIcons[static_cast<size_t>(icon)], customer);
    return;
  }
  m_EnterDuelCandidate.Reset(&customer);
  if (m_EnterDuelObj == nullptr) return;
  platform::GameObject* head = customer.HeadObject();
  // The dialog belongs to the interface camera, so the listener's place in the world is converted
  // between the two cameras. Without a head object the listener's own object is used.
  CoordinateUtility::Update2DFrom3DObject(m_WorldCamera, m_UICamera,
                                          head != nullptr ? head : &customer.GetGameObject(), m_EnterDuelObj);
  m_EnterDuelObj->SetActive(true);
  // The display time starts afresh with each offer, also when an open offer moves to another
  // listener.
  m_EnterDuleShowTimer.Rewind(platform::GameClock::Time());
  m_EnterDuleShowTimer.Active(true);
}

void SoapBoxSceneManager::CheckDuelOfferExpiry() {
  if (!IsDuelOfferShowing()) return;
  const SoapBoxCustomerAI* candidate = m_EnterDuelCandidate.Get();
  // The offer stays while its listener exists, is standing by and the time is not up. If one of
  // these fails, the dialog, the timer and the candidate are cleared together. The weak reference
  // gives null once the listener is gone.
  if (candidate != nullptr && candidate->IsStanby() &&
      !m_EnterDuleShowTimer.IsReady(platform::GameClock::Time()))
    return;
  m_EnterDuelObj->SetActive(false);
  m_EnterDuleShowTimer.Active(false);
  m_EnterDuelCandidate.Reset();
}

// The plain pointer is read before m_EnterDuelCandidate is cleared, because StartDuel still needs
// the listener. The conditions are tested again here since they may have changed after the offer
// appeared.
void SoapBoxSceneManager::TryPressStartEnterDuel() {
  SoapBoxCustomerAI* candidate = m_EnterDuelCandidate.Get();
  // Not while the session is paused or over: the duel's end resumes the session.
  if (m_IsNormalTimerStop) return;
  if (!IsDuelOfferShowing() || candidate == nullptr || !candidate->IsStanby()) return;
  m_EnterDuelObj->SetActive(false);
  m_EnterDuleShowTimer.Active(false);
  m_EnterDuelCandidate.Reset();
  ClearAndPickNewButtons();
  StartRoutine(StartDuel(*candidate));
}

// Sets the counts to zero, holds the session, clears the street's interface and starts both duel
// timers from the same moment. From then on FrameStep runs CheckDuelClock until EndDuel undoes
// these steps.
platform::Routine SoapBoxSceneManager::StartDuel(SoapBoxCustomerAI& candidate) {
  const float now = platform::GameClock::Time();
  candidate.m_EnteredDuel = true;
  m_DuelCustomer.Reset(&candidate);
  m_DuelModeSuccessTimes = 0;
  m_DuelModeFailTimes = 0;
  // This has to take the session branch of ActivePause: it holds the session clock and the
  // listeners until EndDuel resumes them. showPanel is false, so the pause panel stays away.
  ActivePause(true, false);
  // This hides the partner's widget too; ApplyActionOnDuelCustomer shows it again with the first
  // line.
  EnableCustomersUIWidget(false);
  RemoveAllInteractives();
  EndDialog();
  SwitchToDuelUI();
  m_DuelTimer.Rewind(now);
  m_DuelTimer.Active(true);
  m_DuelConnectionTimer.Rewind(now);
  m_DuelConnectionTimer.Active(true);
  m_IsDuelConnectionFail = false;
  co_await StartKeepDuelWidgetOverPartner();
}

// Keeps the partner's widget in place while the camera travels. The loop tests at its end, so the
// widget is updated at least once even without a camera animation.
platform::Routine SoapBoxSceneManager::StartKeepDuelWidgetOverPartner() {
  do {
    co_await platform::WaitFrames(1);
    // Read anew after each wait, since the partner may have gone or the duel may have ended in the
    // meantime.
    SoapBoxCustomerAI* partner = m_DuelCustomer.Get();
    if (partner == nullptr) co_return;
    partner->UpdateUI(true);
  } while (m_WorldCameraAnimation != nullptr && m_WorldCameraAnimation->IsInAnimationForward());
}

void SoapBoxSceneManager::ApplyActionOnDuelCustomer(const TalkStrategy& line) {
  SoapBoxCustomerAI* partner = m_DuelCustomer.Get();
  if (partner == nullptr) return;
  if (platform::GameObject* widget = partner->UIWidget()) widget->SetActive(true);
  const float change = partner->TryApplyStrategy(line);
  // No change at all counts as a failure, the same as a loss.
  if (change <= 0.0f) {
    ++m_DuelModeFailTimes;
  } else {
    ++m_DuelModeSuccessTimes;
    // The bonus adds up over the duel, one share of the partner's cash for each line that worked.
    partner->m_DuelAdditionCash += SoapBoxCalculation::CalculateReasoningEffect(
        ZanthoStaticData::PlayerData().Reasoning, static_cast<float>(partner->m_Data.Cash));
  }
  // AnswerLine takes the listener's place in m_Customers as well; it stays -1 if the partner is
  // not in the list.
  int index = -1;
  for (size_t i = 0; i < m_Customers.size(); ++i) {
    if (m_Customers[i].Get() == partner) index = static_cast<int>(i);
  }
  AnswerLine(index, *partner, line, change > 0.0f);
}

// With a lower bound of 4 and a ratio of 3, three successes and one failure win, as 1 * 3 <= 3.
// Four successes and two failures lose, as 6 > 4. The lower bound is needed because a duel without
// answers would pass the ratio with 0 <= 0. An expert must also have kept the connection.
bool SoapBoxSceneManager::IsDuelWon() const {
  const int answers = m_DuelModeSuccessTimes + m_DuelModeFailTimes;
  const bool clearWin =
      answers >= ZanthoConstant::CONST_DuelSuccessFailLowerBound &&
      static_cast<float>(m_DuelModeFailTimes) * ZanthoConstant::CONST_DuelSuccessFailRatio <=
          static_cast<float>(m_DuelModeSuccessTimes);
  return clearWin && (!ZanthoStaticData::PlayerData().IsExpert || !m_IsDuelConnectionFail);
}

void SoapBoxSceneManager::CheckDuelClock() {
  const float now = platform::GameClock::Time();
  // The last frame can run past the end; a negative rest would not give digits.
  ShowDuelClock(std::max(0.0f, m_DuelTimer.RemainingTime(now, true)));

  if (!m_DuelTimer.IsReady(now)) {
    // Running out of connection does not end the duel. It is noted once, and IsDuelWon weighs it
    // at the end.
    if (!m_IsDuelConnectionFail && m_DuelConnectionTimer.IsReady(now)) {
      platform::Log::Info("m_IsDuelConnectionFail = true");
      m_IsDuelConnectionFail = true;
    }
    return;
  }
  platform::Log::Info("m_DuelModeSuccessTimes=" + std::to_string(m_DuelModeSuccessTimes));
  platform::Log::Info("m_DuelModeFailTimes=" + std::to_string(m_DuelModeFailTimes));
  platform::Log::Info(std::string("m_IsDuelConnectionFail=") + (m_IsDuelConnectionFail ? "True" : "False"));
  SoapBoxCustomerAI* partner = m_DuelCustomer.Get();
  bool won = IsDuelWon();
  // The first duel is won whatever the answers were. The stored value is read back by
  // SetupIntroductionCounter, so later sessions apply the normal rules.
  if (!m_HasGotFollower) {
    won = true;
    m_HasGotFollower = true;
    LoadingSetting::SetStoryIndex(CONST_FirstFollowerStoryIndex);
    platform::KeyValueStore::Current().SetIntNow(ZanthoConstant::PrefsKey_IsPassedFirstBattle,
                                                 CONST_FirstBattleWon);
  }
  if (partner != nullptr) {
    // The partner is collected whether the duel was won or lost; the result goes into m_IsFollower
    // beforehand. A partner that no longer exists is skipped, and the duel still ends.
    partner->m_IsFollower = won;
    partner->m_Combo = 1;
    CollectCustomer(*partner, false);
  }
  EndDuel();
}

// 12.5 s is shown as "12" and "50". The fraction is below 1, so the hundredths stay within two
// digits.
void SoapBoxSceneManager::ShowDuelClock(float remainingSec) {
  const float whole = std::floor(remainingSec);
  SetTwoDigits(m_DuelSecondLabel, std::min(CONST_MostShownSeconds, static_cast<int>(whole)));
  SetTwoDigits(m_DuelHundredthLabel, static_cast<int>(std::floor((remainingSec - whole) * 100.0f)));
}

// The duel's state is cleared before ActivePause, which must take its session branch here to
// release the hold set by StartDuel.
void SoapBoxSceneManager::EndDuel() {
  m_DuelCustomer.Reset();
  m_DuelTimer.Active(false);
  m_DuelConnectionTimer.Active(false);
  m_IsDuelModePause = false;
  EnableCustomersUIWidget(true);
  EndDialog();
  ActivePause(false, false);
  // After resuming: the resume moves every deadline by the duel's length.
  m_AddNewButtonNextTime = platform::GameClock::Time();
  SwitchToNormalUI();
  for (const auto& customer : m_Customers) {
    // ActivePause moves the manager's deadlines, not those of the listeners, so each listener's
    // leaving time is set anew after the duel.
    if (SoapBoxCustomerAI* ai = customer.Get()) ai->ResetCheckLeaveEndTime();
  }
}

void SoapBoxSceneManager::EnableCustomersUIWidget(bool show) {
  for (const auto& customer : m_Customers) {
    const SoapBoxCustomerAI* ai = customer.Get();
    if (ai == nullptr) continue;
    if (platform::GameObject* widget = ai->UIWidget()) widget->SetActive(show);
  }
}

void SoapBoxSceneManager::ShowPlayerCamera(bool show) {
  if (m_PreacherCameraObject != nullptr) m_PreacherCameraObject->SetActive(show);
  if (m_DuelBackdrop != nullptr) m_DuelBackdrop->SetActive(show);
  if (m_PreacherRing != nullptr) m_PreacherRing->SetActive(show);
  if (m_WorldCamera == nullptr) return;
  // The layer number becomes one bit of the mask: layer 8 gives 256. Clearing it takes the
  // preacher out of the street camera while the preacher's own camera is on; setting it brings him
  // back.
  const int layerBit = 1 << m_MainCharacterLayer;
  const int mask = m_WorldCamera->CullingMask();
  m_WorldCamera->SetCullingMask(show ? (mask & ~layerBit) : (mask | layerBit));
}

// First undoes the previous framing, then applies the new one, so null simply restores the street.
// The saved layer and mask are those found just before the change; saving them without undoing
// first would store the duel's own values.
void SoapBoxSceneManager::FrameDuelPartner(SoapBoxCustomerAI* partner) {
  if (SoapBoxCustomerAI* framed = m_FramedPartner.Get()) framed->SetDrawLayer(m_FramedPartnerLayer);
  if (m_IsFramingPartner && m_WorldCamera != nullptr) m_WorldCamera->SetCullingMask(m_StreetCullingMask);
  m_FramedPartner.Reset(partner);
  m_IsFramingPartner = partner != nullptr && m_WorldCamera != nullptr;
  if (!m_IsFramingPartner) return;
  m_FramedPartnerLayer = partner->GetGameObject().Layer();
  m_StreetCullingMask = m_WorldCamera->CullingMask();
  partner->SetDrawLayer(CONST_DuelPartnerLayer);
  // The street camera now draws this one layer, which leaves the partner without the crowd.
  m_WorldCamera->SetCullingMask(1 << CONST_DuelPartnerLayer);
}

// ShowPlayerCamera comes first, so the mask that FrameDuelPartner saves already lacks the
// preacher's layer.
void SoapBoxSceneManager::SwitchToDuelUI() {
  ShowPlayerCamera(true);
  FrameDuelPartner(m_DuelCustomer.Get());
  if (m_WorldCameraAnimation != nullptr) {
    SoapBoxCustomerAI* partner = m_DuelCustomer.Get();
    m_WorldCameraAnimation->SetTarget(partner != nullptr ? &partner->GetGameObject() : nullptr);
    m_WorldCameraAnimation->StartMoveToTarget(false);
  }
  if (m_DuelHeaderTween != nullptr) m_DuelHeaderTween->PlayForward();
  if (m_NormalHeaderTween != nullptr) m_NormalHeaderTween->PlayReverse();
  if (m_MessageQueue != nullptr) m_MessageQueue->ShowUI(false);
  ShowSkillButton(false);
}

// Undoes SwitchToDuelUI in the opposite order: the saved mask is put back first and then gets the
// preacher's layer again. The other way round, the restored mask would hide the preacher.
// LateStart also calls this to bring in the normal header.
void SoapBoxSceneManager::SwitchToNormalUI() {
  FrameDuelPartner(nullptr);
  ShowPlayerCamera(false);
  if (m_WorldCameraAnimation != nullptr) m_WorldCameraAnimation->StartMoveBackToOriginal(false);
  if (m_NormalHeaderTween != nullptr) m_NormalHeaderTween->PlayForward();
  if (m_DuelHeaderTween != nullptr) m_DuelHeaderTween->PlayReverse();
  if (m_MessageQueue != nullptr) m_MessageQueue->ShowUI(true);
  ShowSkillButton(true);
}

}  // namespace zantho
