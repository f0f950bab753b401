/*
 * Plays the game unattended for a number of days by pressing buttons and calling the scene
 * managers. Update looks at the active scene and hands control to the handler for it, while
 * m_Stage records how far that handler has come. A finished session raises m_SessionsPlayed; the
 * next visit to the room prints the day's lines, then either quits or goes on to a consultation or
 * to spending and the next session.
 */
#include "app/autoplay/GameAutoPlayer.h"

#include "app/autoplay/ConsultAutoPlay.h"
#include "app/autoplay/RoomAutoSpender.h"
#include "consult/ConsultSceneManager.h"
#include "data/PlayerAttributes.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "progress/ZanthoFollowerData.h"
#include "progress/ZanthoPlayerData.h"
#include "room/RoomManager.h"
#include "soapbox/autoplay/SoapBoxAutoPlayer.h"
#include "startup/SceneNames.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace zantho {

namespace {

constexpr std::string_view CONST_SkipTutorialPath = "UIRoot/SkipTutorialButton";
constexpr std::string_view CONST_StartPath = "UIRoot/StartButton";
constexpr std::string_view CONST_CrossPromotionEndPath = "UIRoot/EndButton";

// How long the player gives a consultation before it walks out, in game seconds.
constexpr float CONST_ConsultLimitSec = 180.0f;

// Puts commas between keys only: "a" and "b" give "a,b", and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& keys) {
  std::string joined;
  for (const std::string& key : keys) joined += (joined.empty() ? "" : ",") + key;
  return joined;
}

}  // namespace

GameAutoPlayer& GameAutoPlayer::Attach(int days) {
  platform::GameObject& object = platform::GameObject::Create("GameAutoPlayer");
  // The stage, the day counts and the session handle live in this component, so its object has to
  // outlast scene changes.
  platform::GameObject::DontDestroyOnLoad(object);
  auto& player = object.AddComponent<GameAutoPlayer>();
  player.m_Days = days;
  return player;
}

std::string GameAutoPlayer::DayLine(int day) {
  const ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  std::string attributes;
  for (int index = 0; index < CONST_PlayerAttributeCount; ++index) {
    if (index > 0) attributes += ",";
    // Rounds down rather than towards zero: 12.9 prints as 12 and -0.5 as -1.
    attributes += std::to_string(static_cast<long>(std::floor(player.GetData(index))));
  }
  return "day " + std::to_string(day) + " money=" + std::to_string(player.Money) +
         " followers=" + std::to_string(player.CalculateTotalFollowerNumber()) + " attributes=" + attributes +
         " skills=" + Joined(player.HaveLearnedSkills) + " equipped=" + player.EquippedSkillKey;
}

// Levels 2, 5 and 1 give levels=8 highest=5; without followers both are 0.
std::string GameAutoPlayer::ReligionLine(int day) {
  int32_t sum = 0;
  int32_t highest = 0;
  for (const auto& [kind, page] : ZanthoStaticData::PlayerData().FollowerData().Pages) {
    for (const ZanthoFollowerRef& follower : page.Followers) {
      sum += follower->ReligionLevel;
      highest = std::max(highest, follower->ReligionLevel);
    }
  }
  return "religion day " + std::to_string(day) + " levels=" + std::to_string(sum) +
         " highest=" + std::to_string(highest);
}

void GameAutoPlayer::Update() {
  const platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (scene == nullptr) return;
  const float now = platform::GameClock::Time();
  // A changed scene name marks a new visit. Time and stage start over before any handler runs, so
  // handlers can rely on stage 0 on arrival.
  if (scene->Name() != m_Scene) {
    m_Scene = scene->Name();
    m_SceneSince = now;
    m_Stage = 0;
  }
  const float since = now - m_SceneSince;
  // In a scene that matches none of these names the player does nothing and waits for the next
  // change.
  if (platform::SceneManager::SameSceneName(m_Scene, CONST_SceneTitle)) {
    OnTitle(since);
  } else if (platform::SceneManager::SameSceneName(m_Scene, CONST_SceneRoom)) {
    OnRoom(since);
  } else if (platform::SceneManager::SameSceneName(m_Scene, CONST_SceneSoapBox)) {
    OnSession();
  } else if (platform::SceneManager::SameSceneName(m_Scene, CONST_SceneConsult)) {
    OnConsult(since);
  } else if (platform::SceneManager::SameSceneName(m_Scene, CONST_SceneTarnwickCrossAdvertisement)) {
    OnCrossPromotion();
  }
}

void GameAutoPlayer::OnTitle(float since) {
  if (since < CONST_LookSec) return;
  platform::GameObject* skip = platform::GameObject::FindInScenes(CONST_SkipTutorialPath);
  platform::GameObject* start = platform::GameObject::FindInScenes(CONST_StartPath);
  // A missing key reads as 0, so an empty store counts as a new player.
  const bool newPlayer =
      platform::KeyValueStore::Current().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 0) == 0;
  switch (m_Stage) {
    case 0:
      // The simple player knows the game: it holds the skip button rather than take the tutorial.
      if (newPlayer && skip != nullptr) skip->SendPress(true);
      m_Stage = 1;
      return;
    case 1:
      // Measured from arrival, not from the press: if CONST_LookSec were 1, the release would come
      // once 2.5 s have passed. Press and release thus fall in different frames, which makes it a
      // hold.
      if (since < CONST_LookSec + 1.5f) return;
      if (skip != nullptr) skip->SendPress(false);
      m_Stage = 2;
      return;
    case 2:
      if (start == nullptr) {
        platform::Log::Error("GameAutoPlayer: null == " + std::string(CONST_StartPath));
      } else {
        start->SendClick();
      }
      // Moves on even when the button is missing, so the error is logged once and not every frame.
      m_Stage = 3;
      return;
    default:
      return;
  }
}

void GameAutoPlayer::OnRoom(float since) {
  // Acts once per visit, since the stage is raised before anything else is done.
  if (since < CONST_LookSec || m_Stage != 0) return;
  m_Stage = 1;
  // True only when a session has ended since the last print. After the first session 1 > 0 prints
  // day 1; on return from a consultation 1 > 1 fails, so the day is not printed twice.
  if (m_SessionsPlayed > m_DaysPrinted) {
    m_DaysPrinted = m_SessionsPlayed;
    std::cout << DayLine(m_DaysPrinted) << "\n" << ReligionLine(m_DaysPrinted) << std::endl;
  }
  // Checked after printing, so the last day's lines are out before the game quits. With m_Days at
  // 0 it quits on the first visit.
  if (m_DaysPrinted >= m_Days) {
    platform::Device::Quit();
    return;
  }
  RoomManager* room = platform::FindInActiveScene<RoomManager>();
  if (room == nullptr) {
    platform::Log::Error("GameAutoPlayer: null == RoomManager");
    return;
  }
  // Once a day, before it spends, it consults a follower; the consultation leads back here.
  if (!m_ConsultedToday && ConsultAutoPlay::WantsToConsult()) {
    // Set before leaving, so the visit after the consultation goes on to spending; OnSession
    // clears it when it attaches a session player.
    m_ConsultedToday = true;
    room->TryGoToConsult();
    return;
  }
  RoomAutoSpender::SpendAndGoOut(*room);
}

void GameAutoPlayer::OnSession() {
  SoapBoxAutoPlayer* player = m_SessionPlayer.Get();
  // The handle is empty until a session player is attached, and again after it is released below.
  if (player == nullptr) {
    m_SessionPlayer.Reset(&SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Continue));
    m_ConsultedToday = false;
    return;
  }
  if (!player->IsDone() || m_Stage != 0) return;
  // Continue is pressed: the session is over and the way back to the room has begun.
  m_Stage = 1;
  ++m_SessionsPlayed;
  // The settlement line is read from the player, so it has to be printed before the object is
  // destroyed.
  std::cout << player->SettlementLine() << std::endl;
  platform::GameObject::Destroy(player->GetGameObject());
  m_SessionPlayer.Reset();
}

void GameAutoPlayer::OnCrossPromotion() {
  // The mini-game plays itself out; its end button takes taps only in its last seconds.
  if (m_Stage != 0) return;
  platform::GameObject* end = platform::GameObject::FindInScenes(CONST_CrossPromotionEndPath);
  // A missing, hidden or inactive button leaves the stage at 0, so the next update looks again;
  // only a click that was sent ends the search.
  if (end == nullptr || !end->ActiveInHierarchy()) return;
  const platform::Button* button = end->GetComponent<platform::Button>();
  if (button == nullptr || !button->IsInteractive()) return;
  end->SendClick();
  m_Stage = 1;
}

// Stage 0 starts the consultation, stage 1 answers its questions, and stage 2 means the way back
// was asked for, so nothing more is done.
void GameAutoPlayer::OnConsult(float since) {
  if (since < CONST_LookSec || m_Stage >= 2) return;
  ConsultSceneManager* consult = platform::FindInActiveScene<ConsultSceneManager>();
  if (consult == nullptr) return;
  if (m_Stage == 0) {
    m_Stage = 1;
    // When no follower can be consulted or paid for, it goes straight back; m_ConsultedToday stays
    // set, so the room does not send it here again that day.
    if (!ConsultAutoPlay::Start(*consult)) {
      consult->TryGoRoom();
      m_Stage = 2;
    }
    return;
  }
  // Step comes before the time limit, so a result that shows at the last moment is still closed in
  // the normal way. The limit counts from arrival in the scene.
  if (ConsultAutoPlay::Step(*consult)) {
    m_Stage = 2;
  } else if (since > CONST_ConsultLimitSec) {
    platform::Log::Warning("GameAutoPlayer: the consultation did not end; back to the room");
    consult->TryGoRoom();
    m_Stage = 2;
  }
}

}  // namespace zantho
