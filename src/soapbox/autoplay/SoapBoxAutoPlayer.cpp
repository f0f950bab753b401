#include "soapbox/autoplay/SoapBoxAutoPlayer.h"

#include "data/ZanthoStaticData.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SoapBoxInteractiveHelper.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxSessionRecords.h"
#include "soapbox/VictoryPanelController.h"

#include <iostream>
#include <vector>

namespace zantho {

namespace {

bool IsShown(const platform::Button* button) {
  return button != nullptr && button->GetGameObject().ActiveInHierarchy() && button->IsInteractive();
}

}  // namespace

void SoapBoxAutoPlayer::PrepareSession() {
  ZanthoStaticData::PlayerData().CalculateAndSetWeightedFollowers(ZanthoStaticData::CustomerNames());
}

bool SoapBoxAutoPlayer::IsSessionOpen() {
  return platform::FindInActiveScene<SoapBoxSceneManager>() != nullptr;
}

SoapBoxAutoPlayer& SoapBoxAutoPlayer::Attach(AtTheEnd atTheEnd) {
  // Kept across scene changes: the game opens its first scene at the start of the first
  // frame, after this is made, and the player finds the session once it is there.
  platform::GameObject& object = platform::GameObject::Create("SoapBoxAutoPlayer");
  platform::GameObject::DontDestroyOnLoad(object);
  auto& player = object.AddComponent<SoapBoxAutoPlayer>();
  player.m_AtTheEnd = atTheEnd;
  return player;
}

void SoapBoxAutoPlayer::FindSession() {
  m_Session.Reset(platform::FindInActiveScene<SoapBoxSceneManager>());
  m_VictoryPanel.Reset(platform::FindInActiveScene<VictoryPanelController>());
  m_SkillButton.Reset(platform::FindInActiveScene<SkillButtonController>());
}

void SoapBoxAutoPlayer::Update() {
  if (m_Done) return;
  if (!m_Session) FindSession();
  SoapBoxSceneManager* session = m_Session.Get();
  if (session == nullptr) {
    // A later scene may still be the session; say it once.
    if (!m_ToldNoSession)
      platform::Log::Error("SoapBoxAutoPlayer: null == session (autoplay plays the scene SoapBox)");
    m_ToldNoSession = true;
    return;
  }
  const VictoryPanelController* panel = m_VictoryPanel.Get();
  if (panel != nullptr && panel->IsShown()) {
    Settle();
    return;
  }
  if (session->IsDuelOfferShowing()) session->TryPressStartEnterDuel();
  TapBonusIcons();
  // The skill button is slid away during a duel, out of a player's reach.
  if (!session->IsInDuelMode()) TryUseSkill();
  PressAnOption(platform::GameClock::Time());
}

void SoapBoxAutoPlayer::PressAnOption(float now) {
  SoapBoxSceneManager& session = *m_Session.Get();
  std::vector<platform::Button*>& shown = m_ShownButtons;
  shown.clear();
  if (!session.IsButtonAnimating()) {
    for (platform::Button* button : session.ShownButtons()) {
      if (IsShown(button)) shown.push_back(button);
    }
  }
  if (shown.empty()) {
    m_OptionsSeenSince = -1.0f;
    return;
  }
  if (m_OptionsSeenSince < 0.0f) m_OptionsSeenSince = now;
  if (now - m_OptionsSeenSince < CONST_ReactionSec) return;
  m_OptionsSeenSince = -1.0f;
  // A fixed pick per frame count: the player must not draw from the game's random source.
  const auto pick = static_cast<std::size_t>(platform::GameClock::FrameCount()) % shown.size();
  shown[pick]->SendClickMessage();
}

void SoapBoxAutoPlayer::TapBonusIcons() {
  // Tapping an icon removes its group, so the icons are gathered first.
  std::vector<platform::Weak<SoapBoxInteractiveHelper>>& icons = m_Icons;
  icons.clear();
  for (const SoapBoxInteractiveManager& group : m_Session->Interactives()) {
    icons.insert(icons.end(), group.m_List.begin(), group.m_List.end());
  }
  for (const auto& entry : icons) {
    SoapBoxInteractiveHelper* icon = entry.Get();
    if (icon == nullptr) continue;
    platform::Button* button = icon->GetButton();
    if (IsShown(button)) button->SendClickMessage();
  }
}

void SoapBoxAutoPlayer::TryUseSkill() {
  const SkillButtonController* skill = m_SkillButton.Get();
  if (skill == nullptr || !skill->HasSkill || !skill->IsReady() || !skill->ButtonInteractive()) return;
  platform::GameObject* button = skill->GetGameObject().Find(SkillButtonController::CONST_ButtonPath);
  if (button != nullptr) button->SendClick();
}

void SoapBoxAutoPlayer::Settle() {
  if (m_SettlementLine.empty()) {
    SoapBoxVictoryData victory;
    if (const auto json = platform::ParseJson(ZanthoStaticData::s_SoapBoxVictoryData))
      platform::FromJson(*json, victory);
    m_SettlementLine =
        "settlement money=" + victory.MoneyNumberValue + " followers=" + victory.FansNumberValue;
  }
  switch (m_AtTheEnd) {
    case AtTheEnd::Stay:
      return;
    case AtTheEnd::PrintAndQuit:
      std::cout << m_SettlementLine << std::endl;
      platform::Device::Quit();
      m_Done = true;
      return;
    case AtTheEnd::Continue: {
      // The continue button fades in after the panel; it is pressed once it takes taps.
      platform::Button* button = m_VictoryPanel->ContinueButton();
      if (!IsShown(button)) return;
      button->SendClickMessage();
      m_Done = true;
      return;
    }
  }
}

}  // namespace zantho
