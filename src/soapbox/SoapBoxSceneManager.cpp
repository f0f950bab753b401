/*
 * Runs a soapbox session from the start of its scene. Start first collects the scene's objects and
 * gives the listener class its shared cameras, sounds and materials, then either passes the scene
 * to a playback controller or sets up a normal session. After that Update drives FrameStep, which
 * advances the session clock and, unless paused, steps the timers, the duel, the options and the
 * dialog in a fixed order. SetupStructure has to come first, since the other steps work with the
 * pointers it fills.
 */
#include "soapbox/SoapBoxSceneManager.h"

#include "bundles/ABFetcherLoaderBase.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/bundles/BundleAssets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/CustomerStatiscsController.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/PlayerOptionOnPress.h"
#include "soapbox/SoapBoxButtonId.h"
#include "soapbox/SoapBoxScenePaths.h"
#include "soapbox/SoapBoxSingleAnswerSlider.h"
#include "soapbox/VariantEffectLoader.h"
#include "soapbox/VictoryPanelController.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CameraAnimation.h"
#include "ui/CustomerMaterialHelpers.h"
#include "ui/SceneFind.h"

#include <algorithm>

namespace zantho {

namespace paths = soapbox_paths;

namespace {

constexpr int CONST_TargetFrameRate = 60;
constexpr int CONST_LeftFrameRate = 30;

}  // namespace

SoapBoxSceneManager::SoapBoxSceneManager() = default;
SoapBoxSceneManager::~SoapBoxSceneManager() = default;

// SetAttribute copies these same four fields to a playback controller, so a field added here has
// to be added there too.
void SoapBoxSceneManager::Fields(platform::FieldVisitor& v) {
  v("m_UIRoot", m_UIRoot);
  v("m_WorldRoot", m_WorldRoot);
  v("m_StoneMaterialBody", m_StoneMaterialBody);
  v("m_StoneMaterialFace", m_StoneMaterialFace);
}

void SoapBoxSceneManager::Methods(platform::MethodList& m) {
  m("TryPause", [this] { TryPause(); });
  m("TryGoRoom", [this] { TryGoRoom(); });
  m("TryShowInstructionPanel", [this] { TryShowInstructionPanel(); });
  m("TryPressCalanderActivity", [this] { TryPressCalanderActivity(); });
  m("TryReleaseCalanderActivity", [this] { TryReleaseCalanderActivity(); });
  // The id arrives as the button's name; text that is not a whole decimal number becomes -1.
  m("TryPressPlayerOption", [this](std::string_view id) { TryPressPlayerOption(ParseButtonId(id)); });
  m("TryPressCurrentPlayerPlayerOption", [this] { TryPressCurrentPlayerPlayerOption(); });
  m("TryCancelCurrentPlayerPlayerOption", [this] { TryCancelCurrentPlayerPlayerOption(); });
  m("TryPressStartEnterDuel", [this] { TryPressStartEnterDuel(); });
  m("TryPressSkillButton", [this] { TryPressSkillButton(); });
  m("TryTakeReplayInfo", [this] { TryTakeReplayInfo(); });
}

// The scene's objects are collected even when the scene is then handed over. In that case
// SetupSession is left out here.
void SoapBoxSceneManager::Start() {
  SceneStartStep();
  if (TryHandOverToPlayback()) return;
  SetupSession();
}

// Exchanges this controller for a playback one if a replay or a victory view was asked for; replay
// goes first when both flags are set. Returns true when this controller is on its way out.
bool SoapBoxSceneManager::TryHandOverToPlayback() {
  std::string_view wanted;
  if (ZanthoStaticData::s_IsSoapBoxReplayActive) {
    // The request is used up before the controller is made, so a failure does not repeat itself at
    // the next scene start.
    ZanthoStaticData::s_IsSoapBoxReplayActive = false;
    wanted = CONST_ReplayController;
  } else if (ZanthoStaticData::s_IsSoapBoxVictoryActive) {
    ZanthoStaticData::s_IsSoapBoxVictoryActive = false;
    wanted = CONST_VictoryController;
  } else {
    return false;
  }
  std::unique_ptr<platform::Component> made = platform::ComponentRegistry::Create(wanted);
  // The cast gives null both when nothing was made and when the component is of another type.
  // Until it is attached, made owns the component and frees it on the early return.
  auto* playback = dynamic_cast<SoapBoxSceneManager*>(made.get());
  if (playback == nullptr) {
    // Without the playback the session runs as a normal one.
    platform::Log::Error("SoapBoxSceneManager no playback controller " + std::string(wanted));
    return false;
  }
  // The fields are copied before attaching, so the new controller has its roots whenever it is
  // started. The pointer stays usable after the move because the object itself does not change
  // place.
  playback->SetAttribute(*this);
  GetGameObject().AttachComponent(std::move(made), true);
  platform::Component::Destroy(*this);
  return true;
}

void SoapBoxSceneManager::SetAttribute(const SoapBoxSceneManager& replaced) {
  m_UIRoot = replaced.m_UIRoot;
  m_WorldRoot = replaced.m_WorldRoot;
  m_StoneMaterialBody = replaced.m_StoneMaterialBody;
  m_StoneMaterialFace = replaced.m_StoneMaterialFace;
  m_MaxCustomerNumNow = replaced.m_MaxCustomerNumNow;
}

void SoapBoxSceneManager::Update() {
  // A controller that handed its scene over does nothing more in its last frame.
  if (IsPendingDestroy()) return;
  FrameStep();
}

void SoapBoxSceneManager::OnDestroy() { platform::GameClock::SetTargetFrameRate(CONST_LeftFrameRate); }

void SoapBoxSceneManager::SceneStartStep() {
  SetupStructure();
  // These are statics shared by all listeners, so they must point into the present scene before
  // the first listener needs them.
  SoapBoxCustomerAI::s_EffectParent.Reset(m_EffectParent);
  SoapBoxCustomerAI::s_FlameAudio.Reset(m_FlameAudio);
  SoapBoxCustomerAI::s_UpAudio.Reset(m_UpAudio);
  SoapBoxCustomerAI::s_DownAudio.Reset(m_DownAudio);
  SoapBoxCustomerAI::s_UICamera.Reset(m_UICamera);
  SoapBoxCustomerAI::s_WorldCamera.Reset(m_WorldCamera);
  SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody = m_StoneMaterialBody;
  SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialFace = m_StoneMaterialFace;
  platform::GameClock::SetTargetFrameRate(CONST_TargetFrameRate);
}

// The order matters in several places: the time scale comes before the check timer that divides by
// it, the lines before the pool that indexes them, and the standing spots before the customer
// limit taken from their number.
void SoapBoxSceneManager::SetupSession() {
  const float now = platform::GameClock::Time();
  ZanthoPlayerData& player = ZanthoStaticData::PlayerData();

  m_SecForThisRound = ZanthoConstant::CONST_SoapBoxBasicRoundSec +
                      static_cast<float>(ZanthoStaticData::s_SoapBoxSceneExtraSec);
  // The thinker rule goes before the expert rule: a player who is both gets one button.
  m_MaxButtonNumber = player.IsThinker ? 1 : (player.IsExpert ? 3 : 2);
  CheckElapsedTimeScale(player.IsThinker);

  TryInitializeSkillSetting();

  ZanthoStaticData::LoadStrategyListCheckPreload(m_TalkStrategyBank);
  // A limit of zero or less opens the whole bank, which is how demo mode gets all lines. With 120
  // lines, a limit of 45 gives the pool 0 to 44, and a limit of 200 gives all 120.
  const int limit = ZanthoStaticData::s_DemoModeIsActive ? 0 : player.GetStrategyUpperLimit();
  const int bankSize = static_cast<int>(m_TalkStrategyBank.size());
  const int poolSize = limit <= 0 ? bankSize : std::min(bankSize, limit);
  m_TalkStrategPoolForThisLevel.clear();
  // The pool holds places in the bank, not lines, so the bank's order must not change during the
  // session.
  for (int i = 0; i < poolSize; ++i) m_TalkStrategPoolForThisLevel.push_back(i);

  SetupStandingSpots();

  // This points at the shared template, so the responses read next are written into that data and
  // not into a copy.
  m_CustomerTemplateData = &ZanthoStaticData::TryGetCustomerTemplate();
  ReadCustomerResponses();

  AddMoneyNumber(0);
  AddCollectNumber(0);

  if (m_SingleAnswerPanel != nullptr) m_SingleAnswerPanel->SetActive(m_MaxButtonNumber == 1);
  if (m_SingleAnswerSlider != nullptr) {
    m_SingleAnswerSlider->onSlideRight.Add(*this, [this] { TryPressCurrentPlayerPlayerOption(); });
    m_SingleAnswerSlider->onSlideLeft.Add(*this, [this] { TryCancelCurrentPlayerPlayerOption(); });
  }

  m_AveragePatrollPoint = glm::vec3(0.0f);
  int patrolCount = 0;
  // Points that no longer exist are left out of both the sum and the count. Points at (0, 0, 0)
  // and (4, 0, 2) average to (2, 0, 1); without any, the result stays at zero and nothing is
  // divided.
  for (const auto& point : m_PatrollPoints) {
    if (point) {
      m_AveragePatrollPoint += point->GetTransform().Position();
      ++patrolCount;
    }
  }
  if (patrolCount > 0) m_AveragePatrollPoint /= static_cast<float>(patrolCount);

  m_DuelTimer = CountDownTimer(ZanthoConstant::CONST_SoapBoxDuelSec);
  m_DuelConnectionTimer = CountDownTimer(ZanthoConstant::CONST_DuelConnectionSec);
  m_CollectStrategy = TalkStrategy{};
  m_CollectStrategy.m_IsCollect = true;
  InitializeSkillButton();

  // Each listener needs a standing spot, so their number is the upper limit. It must be set before
  // CalculateMaxCustomerNumNow cuts its sum to it.
  m_CustomerUpperLimit = static_cast<int>(SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition.size());
  m_MaxCustomerNumNow = CalculateMaxCustomerNumNow();

  for (platform::Sprite* emoji : m_EmojiList) emoji->GetGameObject().SetActive(false);
  m_PressDownTimer = CountDownTimer(CONST_EmojiSec);
  // The interval is in real time: at a scale of 0.5 it is 2 s, which is again one second of the
  // session clock.
  m_CheckElapsedTimer = CountDownTimer(1.0f / m_ElapsedTimeScale);
  m_CheckElapsedTimer.Rewind(now);

  SetupCalanderActivity();
  SetupIntroductionCounter();

  StartRoutine(StartCheckLoadVariantEffect());
  StartRoutine(LateStart(0.0f));

  // When the scene does not count as a visit, the player's progress stays untouched.
  if (!CountsAsVisit()) return;
  player.JustClearForbidden = false;
  player.VisitedSoapBox = true;
}

// One frame of the session. Session work runs while its clock does; during a duel that part is
// held and CheckDuelClock takes over, while options, dialog and emoji go on in both.
void SoapBoxSceneManager::FrameStep() {
  const float now = platform::GameClock::Time();
  // Added before the pause test on purpose: ActivePause takes the whole held time off again when
  // it resumes. Moved below the return, the resume would take off time that was not counted.
  m_ElapsedSec += platform::GameClock::DeltaTime() * m_ElapsedTimeScale;
  if (IsPause()) return;

  if (!m_IsNormalTimerStop) {
    CheckAndReleaseCustomer();
    if (m_CheckElapsedTimer.IsReady(now)) {
      // Rewound before the check, because CheckElapsedTime may move other deadlines and end the
      // session.
      m_CheckElapsedTimer.Rewind(now);
      CheckElapsedTime();
    }
    CheckSkillElapsedEnd();
    CheckDuelOfferExpiry();
  }
  if (IsInDuelMode()) CheckDuelClock();

  // Comes after CheckDuelClock: a duel that ends in this frame sets the refill time to now, so a
  // short row is refilled at once.
  CheckAndAddStrategyButton();
  CheckCustomerDialog();
  // The flag lets the option area slide in one time, on the first frame that gets past the pause
  // test.
  if (!m_IsPlayerOptionTweened && m_PlayerOptionSlideIn != nullptr) {
    m_IsPlayerOptionTweened = true;
    m_PlayerOptionSlideIn->PlayForward();
  }
  CheckSkillButtonNotUsed();
  CheckEmojiTimer();
}

platform::Routine SoapBoxSceneManager::LateStart(float waitTime) {
  co_await platform::WaitSeconds(waitTime);
  CheckSkillUIFollowerEnough();
  SwitchToNormalUI();
  co_await platform::WaitFrames(1);
  co_await LateStart2();
}

// Finishes at once; LateStart awaits it as its last step, one frame after the normal interface is
// switched on.
platform::Routine SoapBoxSceneManager::LateStart2() { co_return; }

void SoapBoxSceneManager::TryInitializeSkillSetting() {
  // A failed load is logged and the setup goes on.
  if (!ZanthoSkillSetting::EnsureSkillSetting())
    platform::Log::Error("SoapBoxSceneManager::TryInitializeSkillSetting() load fail");
}

// Looks up the scene's objects by path and keeps plain pointers to them. What is not found is left
// null, so users of these members test them first. It must run before SetupSession and before the
// first frame.
void SoapBoxSceneManager::SetupStructure() {
  platform::GameObject* ui = m_UIRoot.Get();
  platform::GameObject* world = m_WorldRoot.Get();
  if (ui == nullptr) platform::Log::Error("null == m_UIRoot");
  if (world == nullptr) platform::Log::Error("null == m_WorldRoot");

  m_WorldCamera = SceneFind::ComponentFind<platform::Camera>(world, paths::WorldCamera);
  m_WorldCameraAnimation = SceneFind::ComponentFind<CameraAnimation>(world, paths::WorldCamera);
  m_PreacherCameraObject = SceneFind::ObjectFind(world, paths::PreacherCamera);
  m_DuelBackdrop = SceneFind::ObjectFind(world, paths::DuelBackdrop);
  m_UICamera = ui != nullptr ? ui->GetComponent<platform::Camera>() : nullptr;
  m_Preacher = SceneFind::ObjectFind(world, paths::Preacher);
  m_PreacherAnimator =
      m_Preacher != nullptr ? m_Preacher->GetComponentInChildren<platform::Animator>(true) : nullptr;
  // ShowPlayerCamera builds its camera mask from this layer.
  if (m_Preacher != nullptr) m_MainCharacterLayer = m_Preacher->Layer();
  m_CustomerPositionParent = SceneFind::ObjectFind(world, paths::StandingSpots);
  // Emptied first, so that running the lookup again does not double the points.
  m_PatrollPoints.clear();
  if (platform::GameObject* patrol = SceneFind::ObjectFind(world, paths::PatrolPoints)) {
    for (platform::GameObject* point : patrol->Children()) m_PatrollPoints.emplace_back(point);
  }
  m_CustomerSample = SceneFind::ObjectFind(world, paths::CustomerSample);
  m_CustomerParent = SceneFind::ObjectFind(world, paths::Customers);
  m_EffectParent = SceneFind::ObjectFind(world, paths::Effects);
  m_PressAudio = SceneFind::ComponentFind<platform::AudioSource>(world, paths::PressAudio);
  m_CollectAudio = SceneFind::ComponentFind<platform::AudioSource>(world, paths::CollectAudio);
  m_PauseAudio = SceneFind::ComponentFind<platform::AudioSource>(world, paths::PauseAudio);
  m_UpAudio = SceneFind::ComponentFind<platform::AudioSource>(world, paths::UpAudio);
  m_DownAudio = SceneFind::ComponentFind<platform::AudioSource>(world, paths::DownAudio);
  m_FlameAudio = SceneFind::ComponentFind<platform::AudioSource>(world, paths::FlameAudio);

  m_TimeLabel = SceneFind::ComponentFind<platform::Label>(ui, paths::TimeLabel);
  m_CountDownLabel = SceneFind::ComponentFind<platform::Label>(ui, paths::CountDownNumber);
  m_CountDownScale = SceneFind::ComponentFind<platform::TweenScale>(ui, paths::CountDownNumber);
  m_CountDownAlpha = SceneFind::ComponentFind<platform::TweenAlpha>(ui, paths::CountDownNumber);
  m_MoneyLabel = SceneFind::ComponentFind<platform::Label>(ui, paths::MoneyLabel);
  m_CollectLabel = SceneFind::ComponentFind<platform::Label>(ui, paths::CollectLabel);
  m_NormalHeaderTween = SceneFind::ComponentFind<platform::TweenPosition>(ui, paths::Header);
  m_DuelHeaderTween = SceneFind::ComponentFind<platform::TweenPosition>(ui, paths::DuelHeader);
  m_DuelSecondLabel = SceneFind::ComponentFind<platform::Label>(ui, paths::DuelSeconds);
  m_DuelHundredthLabel = SceneFind::ComponentFind<platform::Label>(ui, paths::DuelHundredths);

  m_PlayerOptionBankParent = SceneFind::ObjectFind(ui, paths::OptionBankParent);
  // The sample and the entries below are searched under the bank parent, which therefore has to be
  // found before them.
  m_PlayerButtonSample = SceneFind::ObjectFind(m_PlayerOptionBankParent, paths::OptionButtonSample);
  m_PlayerOptionGrid = SceneFind::ComponentFind<platform::Grid>(m_PlayerOptionBankParent, paths::OptionGrid);
  m_PlayerOptionSlideIn =
      SceneFind::ComponentFind<platform::TweenPosition>(m_PlayerOptionBankParent, paths::OptionScrollView);
  m_SingleAnswerPanel = SceneFind::ObjectFind(m_PlayerOptionBankParent, paths::SingleAnswerPanel);
  m_SingleAnswerSlider = SceneFind::ComponentFind<SoapBoxSingleAnswerSlider>(m_PlayerOptionBankParent,
                                                                             paths::SingleAnswerSlider);
  m_EmojiList.clear();
  for (int i = 0; i < CONST_EmojiCount; ++i) {
    const std::string path = std::string(paths::EmojiPrefix) + std::to_string(i);
    // Missing emojis are skipped, which moves up the later ones: without number 2, number 3 stands
    // at index 2. The list so holds no null, which SetupSession relies on when it hides them.
    if (auto* emoji = SceneFind::ComponentFind<platform::Sprite>(m_PlayerOptionBankParent, path))
      m_EmojiList.push_back(emoji);
  }

  m_EnterDuelObj = SceneFind::ObjectFind(ui, paths::EnterDuelDialog);
  // An active dialog means an open offer to IsDuelOfferShowing, so it has to start hidden.
  if (m_EnterDuelObj != nullptr) m_EnterDuelObj->SetActive(false);
  m_CustomerWidgetParent = SceneFind::ObjectFind(ui, paths::CustomerWidgets);
  m_CollectEffectParent = SceneFind::ObjectFind(ui, paths::CoinEffects);
  m_PreacherRing = SceneFind::ObjectFind(ui, paths::PreacherRing);

  m_PauseTweenAlpha = SceneFind::ComponentFind<platform::TweenAlpha>(ui, paths::PausePanel);
  m_ReplayPanel = SceneFind::ObjectFind(ui, paths::ReplayPanel);
  m_ReplayBlockPanel = SceneFind::ObjectFind(ui, paths::ReplayBlockPanel);
  m_IntroductionTween = SceneFind::ComponentFind<platform::TweenAlpha>(ui, paths::IntroductionPanel);
  m_ActivityPanel = SceneFind::ObjectFind(ui, paths::ActivityPanel);
  m_ActivityDescriptionMenu = SceneFind::ObjectFind(ui, paths::ActivityDescriptionMenu);
  m_CalanderNormalWidget = SceneFind::ObjectFind(ui, paths::CalanderNormalWidget);
  m_CalanderVictoryWidget = SceneFind::ObjectFind(ui, paths::CalanderVictoryWidget);

  m_MessageQueue = SceneFind::ComponentFind<MessageQueueController>(ui, paths::MessageQueueParent);
  m_VictoryPanelController = SceneFind::ComponentFind<VictoryPanelController>(ui, paths::VictoryPanel);
  m_CustomerStatiscs = SceneFind::ComponentFind<CustomerStatiscsController>(ui, paths::FollowerRow);
  if (m_VictoryPanelController != nullptr) {
    if (platform::Button* next = m_VictoryPanelController->ContinueButton())
      next->Clicked().Add(*this, [this] { TryGoRoom(); });
  }
  m_CustomerDialog = SceneFind::ObjectFind(ui, paths::CustomerDialog);
  m_CustomerDialogText = SceneFind::ComponentFind<platform::Label>(ui, paths::CustomerDialogLabel);
  m_CustomerDialogSprite = SceneFind::ComponentFind<platform::Sprite>(ui, paths::CustomerDialogSprite);
}

// Fills the shared list of places where listeners stand, in random order. The list is static and
// may still hold the last scene's places, so it is emptied first. Without the parent object it
// stays empty, which makes the customer limit 0.
void SoapBoxSceneManager::SetupStandingSpots() {
  auto& ring = SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition;
  ring.clear();
  if (m_CustomerPositionParent == nullptr) {
    platform::Log::Error("null == m_CustomerPositionParent");
    return;
  }
  std::vector<platform::GameObject*> spots = m_CustomerPositionParent->Children();
  const int count = static_cast<int>(spots.size());
  // The second condition keeps the random draw from an empty range when there are no spots. The
  // swaps work on a local list of pointers and leave the scene's own order alone.
  for (int i = 0; i < CONST_StandingSpotSwaps && count > 0; ++i) {
    const int a = platform::Random::Range(0, count);
    const int b = platform::Random::Range(0, count);
    std::swap(spots[static_cast<size_t>(a)], spots[static_cast<size_t>(b)]);
  }
  for (platform::GameObject* spot : spots) ring.push_back(spot->GetTransform().Position());
}

// Gives each kind of listener its answers. Text loaded beforehand is preferred; otherwise the
// sheet is loaded from the response directory under the kind's PrefabName.
void SoapBoxSceneManager::ReadCustomerResponses() {
  if (m_CustomerTemplateData == nullptr) return;
  for (SoapBoxCustomerData& kind : *m_CustomerTemplateData) {
    SheetRows rows;
    SheetRow header;
    const auto preloaded = ZanthoStaticData::s_PreloadedCustomerResponses.find(kind.PrefabName);
    if (preloaded != ZanthoStaticData::s_PreloadedCustomerResponses.end()) {
      SpreadSheetLoader::ParseSpreadSheet(preloaded->second, rows, false, header);
    } else {
      SpreadSheetResourceLoader::ResourceLoadSpreadSheet(
          std::string(CONST_ResponseDirectory) + kind.PrefabName, rows, false, header);
    }
    // A kind without a sheet is logged and left as it was; the remaining kinds are still read.
    if (rows.empty()) {
      platform::Log::Error("TryReadCustomerResponseResourceLoad() load fail");
      continue;
    }
    kind.ReadResponseRows(rows);
  }
}

void SoapBoxSceneManager::SetupCalanderActivity() {
  m_ActivityToday = ZanthoStaticData::FetchCalanderKeyToday();
  // Needs both a valid calendar and an entry for today. Otherwise the two widgets are hidden and
  // their texts are not touched.
  const bool show = ZanthoStaticData::IsCalanderValid() && !m_ActivityToday.empty();
  if (show) {
    platform::GameObject* ui = m_UIRoot.Get();
    if (auto* title = SceneFind::ComponentFind<platform::Label>(ui, paths::ActivityTitle))
      title->SetText(platform::Localization::Get(std::string(ZanthoConstant::LOCALIZEKEY_CalanderTitleKey) +
                                                 m_ActivityToday));
    if (auto* description = SceneFind::ComponentFind<platform::Label>(ui, paths::ActivityDescription))
      description->SetText(platform::Localization::Get(
          std::string(ZanthoConstant::LOCALIZEKEY_CalanderDescriptionKey) + m_ActivityToday));
  }
  for (platform::GameObject* widget : {m_CalanderNormalWidget, m_CalanderVictoryWidget}) {
    if (widget == nullptr) continue;
    widget->SetActive(show);
    if (auto* button = widget->GetComponent<platform::Button>()) {
      // The description works by holding: it appears on the press and goes away on the release.
      button->Pressed().Add(*this, [this](bool pressed) {
        if (pressed) {
          TryPressCalanderActivity();
        } else {
          TryReleaseCalanderActivity();
        }
      });
    }
  }
  if (m_ActivityDescriptionMenu != nullptr) m_ActivityDescriptionMenu->SetActive(false);
}

void SoapBoxSceneManager::TryPressCalanderActivity() {
  if (m_ActivityDescriptionMenu != nullptr) m_ActivityDescriptionMenu->SetActive(true);
}

void SoapBoxSceneManager::TryReleaseCalanderActivity() {
  if (m_ActivityDescriptionMenu != nullptr) m_ActivityDescriptionMenu->SetActive(false);
}

// Counts sessions until the introduction is due. If the last session were 2, the stored value
// would go 0 to 1, then 1 to 2, and the third session would show the panel and store -1. A
// negative value matches neither case, so the panel does not come up by itself again.
// m_TutorialCustomerIndex keeps the value read, not the one stored.
void SoapBoxSceneManager::SetupIntroductionCounter() {
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  m_TutorialCustomerIndex = store.GetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, 0);
  if (!CountsAsVisit()) {
    // Looking at a stored picture is no session: the introduction stays where it was.
  } else if (m_TutorialCustomerIndex == CONST_IntroductionLastSession) {
    TryShowInstructionPanel();
    store.SetIntNow(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, -1);
  } else if (m_TutorialCustomerIndex >= 0 && m_TutorialCustomerIndex < CONST_IntroductionLastSession) {
    store.SetIntNow(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, m_TutorialCustomerIndex + 1);
  }
  // CheckDuelClock stores the won value under this key. While the pending value is still there,
  // the next duel is won in any case.
  m_HasGotFollower =
      store.GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 0) != CONST_FirstBattlePending;
}

void SoapBoxSceneManager::TryShowInstructionPanel() {
  if (m_IntroductionTween == nullptr) return;
  // Reset first, because the panel can be opened again from the scene after its tween has already
  // run.
  m_IntroductionTween->ResetToBeginning();
  m_IntroductionTween->PlayForward();
}

// Loads the flame effect in the background. Both callbacks work on the listener class alone and
// capture nothing, so they do not depend on this controller. The second one lets the game go on
// without flames.
platform::Routine SoapBoxSceneManager::StartCheckLoadVariantEffect() {
  return LoadVariantEffect(
      m_FlameAudio,
      [](std::shared_ptr<const platform::Json> flames) {
        SoapBoxCustomerAI::s_FlamesParticleEffect = std::move(flames);
      },
      [] { SoapBoxCustomerAI::PlayWithoutFlames(); });
}

}  // namespace zantho
