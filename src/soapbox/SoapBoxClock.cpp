// The session clock: the tick, the shown time and its count-down, time shifts, pausing
// and leaving for the room.

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/AudioSource.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"

#include <charconv>
#include <cmath>

namespace zantho {

namespace {

// The shown whole seconds as text, without allocating: the clock runs every second.
std::string_view FormatSeconds(int seconds, char (&buffer)[16]) {
  // to_chars writes no terminator, so the length of the view comes from result.ptr. The longest
  // int, -2147483648, takes 11 of the 16 characters. The view points into the caller's buffer and
  // must not outlive it.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), seconds);
  return std::string_view(buffer, static_cast<size_t>(result.ptr - buffer));
}

}  // namespace

// A duel keeps m_IsNormalTimerStop set from start to end, so a pause inside it needs its own flag.
// Reading the session flag there would make FrameStep return before CheckDuelClock.
bool SoapBoxSceneManager::IsPause() const { return IsInDuelMode() ? m_IsDuelModePause : m_IsNormalTimerStop; }

// The scale turns real seconds into session seconds. SetupSession calls this before it divides by
// the scale to get the length of m_CheckElapsedTimer.
void SoapBoxSceneManager::CheckElapsedTimeScale(bool isThinker) {
  m_ElapsedTimeScale = isThinker ? ZanthoConstant::CONST_SoapBoxPressOptionThinkerSpeed : 1.0f;
}

// Runs once per session second from FrameStep. While the suspending skill is on, it gives the tick
// back: the three deadlines move by real seconds, and the shown clock by the scaled amount.
void SoapBoxSceneManager::CheckElapsedTime() {
  if (SoapBoxCalculation::CheckSkillIsTimeSuspend()) {
    const float tick = m_CheckElapsedTimer.IntervalSec();
    m_ReleaseCustomerNextTime += tick;
    m_AddNewButtonNextTime += tick;
    m_CustomerDialogEndTime += tick;
    PostponeElapsedTimeOnDisplay(tick, false, false);
  }
  UpdateTimeDisplay();
  if (m_IsNormalTimerStop) return;  // the session has just ended
  // The comparison needs the limit of the previous tick, so it stands before the recalculation.
  // The extra place then counts from this tick on.
  if (CalculateFreezeCustomer() == m_MaxCustomerNumNow) ++m_AddForFreeze;
  m_MaxCustomerNumNow = CalculateMaxCustomerNumNow();
}

void SoapBoxSceneManager::UpdateTimeDisplay() {
  float remaining = RemainingSec(m_ElapsedSec);
  if (remaining < 0.0f) {
    remaining = 0.0f;
    // A stopped session is not ended again. A remaining time of exactly 0 still counts as running.
    if (!m_IsNormalTimerStop) {
      // Listeners collected in the last second pay after the end, which counts nothing
      // that lands later: their cash is counted now.
      AddMoneyNumber(UnpaidCollectedCash());
      SwitchVictory();
    }
  }
  // Rounding up shows 0.2 s as 1, so 0 appears when the time is really used up.
  ShowTimeLabel(remaining);
  if (remaining < ZanthoConstant::CONST_SoapBoxElaspsedCountDownStartSec) {
    char buffer[16];
    ShowCountDownEffect(FormatSeconds(static_cast<int>(std::ceil(remaining)), buffer));
  }
}

void SoapBoxSceneManager::ShowTimeLabel(float remainingSec) {
  if (m_TimeLabel == nullptr) return;
  char buffer[16];
  const std::string_view shown = FormatSeconds(static_cast<int>(std::ceil(remainingSec)), buffer);
  m_TimeLabel->SetText(shown);
}

void SoapBoxSceneManager::ShowCountDownEffect(std::string_view shownText) {
  // The same second may be passed in repeatedly; the unchanged text keeps the animation from
  // starting over within it.
  if (m_CountDownLabel == nullptr || m_CountDownLabel->Text() == shownText) return;
  m_CountDownLabel->SetText(shownText);
  for (platform::Tween* tween :
       {static_cast<platform::Tween*>(m_CountDownScale), static_cast<platform::Tween*>(m_CountDownAlpha)}) {
    if (tween == nullptr) continue;
    // The tweens have already run for the previous number, so they go back to their start before
    // playing again.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// One place is added per full period: with a period of 20 s, 45.9 s gives 45 / 20 = 2. With 3
// places from the player data and 1 for freezing that makes 6, which an upper limit of 5 cuts to
// 5. Time shifts can push m_ElapsedSec below zero, which counts as 0.
int SoapBoxSceneManager::CalculateMaxCustomerNumNow() {
  // A negative value means the player's share has not been fetched yet.
  if (m_AddInPlayerData < 0) m_AddInPlayerData = ZanthoStaticData::FetchInitialMaxCustomerNum();
  const int byTime = static_cast<int>(std::floor(std::max(0.0f, m_ElapsedSec))) /
                     ZanthoConstant::CONST_SoapBoxAddCustomerSec;
  return std::min(m_CustomerUpperLimit, byTime + m_AddInPlayerData + m_AddForFreeze);
}

// Taking time off m_ElapsedSec lengthens the session: at a scale of 0.5, 10 s give back 5. A keep
// flag set to true leaves that timer as it is.
void SoapBoxSceneManager::PostponeElapsedTimeOnDisplay(float sec, bool keepSkillTimer, bool keepDuelTimer) {
  const float shift = sec * m_ElapsedTimeScale;
  m_ElapsedSec -= shift;
  if (!keepSkillTimer) m_CurrentSkillElapsedTimer.Postpone(shift);
  if (!keepDuelTimer) m_DuelTimer.Postpone(shift);
}

void SoapBoxSceneManager::PostponeElapsedTime(float sec, bool roundTimeOnly) {
  m_ReleaseCustomerNextTime += sec;
  m_AddNewButtonNextTime += sec;
  m_CustomerDialogEndTime += sec;
  PostponeElapsedTimeOnDisplay(sec, !roundTimeOnly, !roundTimeOnly);
}

void SoapBoxSceneManager::TryPause() {
  // After the end the session stays stopped: resuming it would settle it a second time.
  if (m_IsSessionSettled) return;
  const bool pause = !IsPause();
  ActivePause(pause, pause);
}

// Pausing notes the time and resuming shifts by the time held, so the calls must come in pairs. A
// duel has its own noted time because the session's is still needed when the duel ends.
void SoapBoxSceneManager::ActivePause(bool pause, bool showPanel) {
  const float now = platform::GameClock::Time();
  if (m_PauseAudio != nullptr) m_PauseAudio->Play();
  if (IsInDuelMode()) {
    // The session clock is already held for the whole duel; a pause inside the duel
    // holds the duel's own timers, so the partner's 19 s are not eaten by it.
    m_IsDuelModePause = pause;
    if (pause) {
      m_DuelPauseTime = now;
    } else {
      const float held = now - m_DuelPauseTime;
      m_DuelTimer.Postpone(held);
      m_DuelConnectionTimer.Postpone(held);
    }
  } else {
    m_IsNormalTimerStop = pause;
    if (pause) {
      m_PauseTime = now;
    } else {
      const float held = now - m_PauseTime;
      m_ReleaseCustomerNextTime += held;
      m_AddNewButtonNextTime += held;
      m_CustomerDialogEndTime += held;
      // FrameStep goes on adding to m_ElapsedSec during a pause, so the held time comes off here.
      // A pause from 100 to 119 takes off 19 times the scale and moves a deadline of 105 to 124.
      m_ElapsedSec -= held * m_ElapsedTimeScale;
    }
  }
  for (const auto& customer : m_Customers) {
    // The session flag decides, not the argument: resuming from a pause inside a duel leaves the
    // listeners disabled.
    if (SoapBoxCustomerAI* ai = customer.Get()) ai->SetEnabled(!m_IsNormalTimerStop);
  }
  if (m_ReplayPanel == nullptr) platform::Log::Error("null == m_ReplayPanel");
  if (m_PauseTweenAlpha == nullptr) platform::Log::Error("null == m_PauseTweenAlpha");
  if (m_ReplayPanel == nullptr || m_PauseTweenAlpha == nullptr) return;
  m_ReplayPanel->SetActive(!showPanel);
  m_PauseTweenAlpha->Play(showPanel);
}

void SoapBoxSceneManager::TryGoRoom() {
  SummirizePressOptionTime();
  SoapBoxCalculation::s_ActiveSkill.clear();
  // The count before the increment decides: 0 goes straight to the room, 1 goes through the
  // advertisement scene, 2 straight again.
  const int before = s_CrossAdvertisementIter++;
  if (before % 2 != 0) {
    LoadingSetting::s_CrossAdvertisementTarget = std::string(CONST_SceneRoom);
    LoadingSetting::ChangeSceneBySceneName(CONST_SceneTarnwickCrossAdvertisement);
    return;
  }
  LoadSceneRoom();
}

void SoapBoxSceneManager::LoadSceneRoom() { LoadingSetting::ChangeSceneBySceneName(CONST_SceneRoom); }

}  // namespace zantho
