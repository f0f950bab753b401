/*
 * Runs the scene between two others: picks a random tip for a returning player, then loads the
 * next scene asynchronously. Start chooses the path from the stored first-battle flag. With the
 * flag at 0 it goes straight to the loading routine; otherwise it shows the UI root, writes one
 * tip and gives the routine a wait. The tip texts are built by LoadingTip, with this class drawing
 * the subject. The target comes from LoadingSetting and is read only after the wait.
 */
#include "startup/loading/Loading.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"
#include "startup/loading/LoadingTip.h"
#include "ui/RandomizeAStrategyText.h"

#include <limits>
#include <vector>

namespace zantho {
namespace {

bool InEnglish() { return platform::Localization::Language() == ZanthoConstant::PrefsKey_Language_English; }

// Also what a passer-by or skill tip becomes when its table cannot be had.
std::string RandomGeneralTip() {
  return LoadingTip::GeneralTip(platform::Random::Range(0, LoadingTip::CONST_GeneralTipCount));
}

}  // namespace

// The filler mark is picked once, by the language at creation, and CustomerTip passes it on later,
// so it has to be set before Start writes a tip.
void Loading::OnCreate() { m_Point = std::string(LoadingTip::FillerMark(InEnglish())); }

void Loading::Start() {
  platform::Device::CollectUnusedMemory();
  // A new player gets a wait of 0 seconds and no tip, and the UI root is not activated here.
  if (platform::KeyValueStore::Current().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle) == 0) {
    StartRoutine(StartLoadNextScene(0.0f));
    return;
  }
  if (platform::GameObject* root = m_UIRoot.Get()) root->SetActive(true);
  WriteTip();
  StartRoutine(StartLoadNextScene(CONST_TipSec));
}

// Every failure to find the label ends here with a log entry and no tip. The scene change does not
// depend on it, since Start launches the routine either way.
void Loading::WriteTip() {
  RandomizeAStrategyText* stratety = m_Stratety.Get();
  platform::Label* label =
      stratety != nullptr ? stratety->GetGameObject().GetComponent<platform::Label>() : nullptr;
  if (label == nullptr) {
    platform::Log::Error("Loading::WriteTip() null == m_Stratety");
    return;
  }
  // Comes before MakeTip because the tip builders read the quote marks from ZanthoStaticData while
  // they build the text.
  RandomizeAStrategyText::CheckQuote();
  label->SetText(MakeTip(platform::Random::Range(0, CONST_TipKinds)));
}

// Maps a drawn number to a tip: with five kinds, 0 to 3 have their own case and 4 falls to the
// general tips. Case 0 dereferences m_Stratety unchecked, relying on WriteTip having returned
// already when it is null.
std::string Loading::MakeTip(int kind) const {
  switch (kind) {
    case 0:
      return LoadingTip::StrategyTip(m_Stratety->RandomizeAKey());
    case 1:
      return CustomerTip();
    case 2:
      return LoadingTip::AttributeTip(
          static_cast<PlayerDataType>(platform::Random::Range(0, CONST_PlayerAttributeCount)));
    case 3:
      return SkillTip();
    default:
      return RandomGeneralTip();
  }
}

std::string Loading::CustomerTip() const {
  const std::vector<SoapBoxCustomerData>& templates = ZanthoStaticData::TryGetCustomerTemplate();
  // An empty template list has nothing to draw from, so a general tip takes its place.
  if (templates.empty()) return RandomGeneralTip();
  const SoapBoxCustomerData& customer =
      templates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(templates.size())))];
  // Levels are stored under the prefab name, not the display name. A level below 1 is fine here:
  // the description is then cut as for level 1.
  const int level = ZanthoStaticData::PlayerData().m_FollowerMaxLevel.GetInt(customer.PrefabName);
  return LoadingTip::CustomerTip(customer, level, InEnglish(), m_Point);
}

std::string Loading::SkillTip() {
  if (!ZanthoSkillSetting::EnsureSkillSetting()) {
    platform::Log::Error("LoadingSetting::TryInitializeSkillSetting() load fail");
    return RandomGeneralTip();
  }
  const ZanthoSkillTable& skills = ZanthoStaticData::m_SkillSetting;
  // The table is entered by position, not by key, so each skill in it can be drawn.
  const auto skill = skills.begin() + platform::Random::Range(0, static_cast<int>(skills.size()));
  return LoadingTip::SkillTip(skill->second);
}

// A story index of 0 or more takes precedence over the requested scene name; a negative one means
// no story is due.
std::string Loading::NextSceneName() {
  if (LoadingSetting::s_PlayStoryIndex >= 0) return std::string(CONST_SceneStory);
  return LoadingSetting::s_SceneName;
}

platform::Routine Loading::StartLoadNextScene(float waitSec) {
  co_await platform::WaitSeconds(waitSec);
  const std::string next = LoadingSetting::OpenableScene(NextSceneName());
  // Kept in a member so that the operation can still be asked for its result after the routine
  // resumes.
  m_NextSceneLoad = platform::SceneManager::LoadSceneAsync(next);
  co_await platform::WaitFor(m_NextSceneLoad);
  // Opening it replaces this scene; only a file that cannot be read comes back here.
  if (m_NextSceneLoad->Failed() && next != CONST_SceneTitle) {
    platform::Log::Warning("Loading: " + next + " cannot be opened: opening " +
                           std::string(CONST_SceneTitle));
    // The title is not tried again when it was itself the target that failed, which would only
    // repeat the failure.
    platform::SceneManager::LoadScene(CONST_SceneTitle);
  }
}

void Loading::Fields(platform::FieldVisitor& v) {
  v("m_Stratety", m_Stratety);
  v("m_UIRoot", m_UIRoot);
}

}  // namespace zantho
