#pragma once
// The controller of the scene "SoapBox": one street session from set-up to the end panel.
//
// The class is large, so its definitions are split by concern over several files:
//   SoapBoxSceneManager.cpp        scene start, set-up, the frame step, LateStart
//   SoapBoxClock.cpp               session clock, time shifts, pause, leaving for the room
//   SoapBoxArrivals.cpp            allowed count, candidate kinds, creating passers-by
//   SoapBoxOptions.cpp             choosing, showing and refilling the talk options
//   SoapBoxOptionPress.cpp         pressing, cancelling, the button animation, answer speed
//   SoapBoxEmoji.cpp               the hold preview over listeners
//   SoapBoxLines.cpp               a line for the crowd, collecting, coins and counters
//   SoapBoxDuel.cpp                duel offer, duel routine, duel clock, interface switches
//   SoapBoxBonusIcons.cpp          bonus icons and their handlers
//   SoapBoxSceneManagerSkills.cpp  the equipped skill
//   (end of session, records, message line and dialog bubble: the settlement files)
// Scene objects are found by path at set-up, so the frame step does no lookups.

#include "data/EnumConverters.h"
#include "data/SoapBoxCustomerData.h"
#include "data/TalkStrategy.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/world/Material.h"
#include "soapbox/BubblePlacement.h"
#include "ui/CountDownTimer.h"

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Animator;
class AudioSource;
class Button;
class Camera;
class Grid;
class Label;
class Slider;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class Widget;
}  // namespace platform

namespace zantho {

class CameraAnimation;
class CustomerStatiscsController;
class MessageQueueController;
class PlayerOptionOnPress;
class SkillAnimationController;
class SkillButtonController;
class SoapBoxCustomerAI;
class SoapBoxInteractiveHelper;
class SoapBoxSingleAnswerSlider;
class VictoryPanelController;
struct SoapBoxVictoryData;

// The bonus icons over one passer-by.
struct SoapBoxInteractiveManager {
  std::vector<platform::Weak<SoapBoxInteractiveHelper>> m_List;
  platform::Weak<SoapBoxCustomerAI> Customer;
};

class SoapBoxSceneManager : public platform::Behaviour {
 public:
  SoapBoxSceneManager();
  ~SoapBoxSceneManager() override;

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

  // ---- set-up, frame step and clock -------------------------------------------------
  // A session variant (replay, victory, tutorial) replaces these four steps.
  virtual void SceneStartStep();
  virtual void SetupSession();
  virtual void FrameStep();
  virtual platform::Routine LateStart(float waitTime);
  virtual platform::Routine LateStart2();
  // Takes over from the controller it replaces the members the scene supplies.
  void SetAttribute(const SoapBoxSceneManager& replaced);
  // The playback controllers that replace this one when the room asks for a replay or
  // the last victory; registered component types (made by name, so the session does not
  // depend on the playback code).
  static constexpr std::string_view CONST_ReplayController = "SoapBoxSceneManager_Replay";
  static constexpr std::string_view CONST_VictoryController = "SoapBoxSceneManager_Victory";

  void TryPause();
  void ActivePause(bool pause, bool showPanel);
  void TryGoRoom();
  void LoadSceneRoom();
  void TryShowInstructionPanel();
  void TryPressCalanderActivity();
  void TryReleaseCalanderActivity();
  bool IsPause() const;
  bool IsInDuelMode() const { return m_DuelTimer.IsActive(); }
  float ElapsedTime() const { return m_ElapsedSec; }
  float RemainingSec(float elapsed) const { return m_SecForThisRound - elapsed; }
  void PostponeElapsedTimeOnDisplay(float sec, bool keepSkillTimer, bool keepDuelTimer);
  void PostponeElapsedTime(float sec, bool roundTimeOnly);
  void TryInitializeSkillSetting();
  // The clock tick's display and stone count, also run at once after a time bonus.
  void UpdateTimeDisplay();
  // The time label: the remaining seconds rounded up.
  void ShowTimeLabel(float remainingSec);
  void CheckElapsedTime();
  int CalculateMaxCustomerNumNow();
  void CheckAndReleaseCustomer();
  std::vector<int> BuildCandidateKindIndices() const;
  SoapBoxCustomerAI* InitializeCustomer(int index, const SoapBoxCustomerData& data);
  // Puts on the passer-by the outfit of its kind that the present ones of that kind wear
  // least (its number picks among equals).
  void DressCustomer(SoapBoxCustomerAI& customer) const;
  // A passer-by of the kind for a picture or a script: its model and number widget, its
  // controller disabled, no data, route or state; whoever makes it sets what it needs.
  SoapBoxCustomerAI* InitializeCustomer_Simple(std::string_view kind);

  float SecForThisRound() const { return m_SecForThisRound; }
  float ElapsedTimeScale() const { return m_ElapsedTimeScale; }
  float CheckElapsedInterval() const { return m_CheckElapsedTimer.IntervalSec(); }
  int MaxCustomerNumNow() const { return m_MaxCustomerNumNow; }
  int CustomerUpperLimit() const { return m_CustomerUpperLimit; }
  bool IsNormalTimerStop() const { return m_IsNormalTimerStop; }
  bool HasGotFollower() const { return m_HasGotFollower; }
  const std::vector<platform::Weak<SoapBoxCustomerAI>>& Customers() const { return m_Customers; }
  const std::map<int, int>& CustomerShownTimeMap() const { return m_CustomerShownTimeMap; }

  inline static int s_CrossAdvertisementIter = 0;

  // ---- talk options -----------------------------------------------------------------
  void TryPressPlayerOption(int buttonId);
  void TryPressCurrentPlayerPlayerOption();
  void TryCancelCurrentPlayerPlayerOption();
  void Handler_PlayerOptionHold(std::string_view buttonName);
  void ClearAndPickNewButtons();
  void CheckAndAddStrategyButton();
  platform::Button* InitializeButton(int bankIndex, const TalkStrategy& line, bool placeFirst);
  platform::Button* InitializeButton_Simple(std::string_view text);
  void ClearButtons();
  int SearchForAStrtegy(bool findAbove, const SoapBoxCustomerData& reference,
                        const std::vector<int>& shownIndices) const;
  static void ShuffleList(std::vector<int>& list);
  void ShowEmojiForCustomers(const TalkStrategy& line);
  void CheckEmojiTimer();
  SoapBoxCustomerAI* RetrieveMostActiveCustomer() const;
  void SummirizePressOptionTime();
  void CheckElapsedTimeScale(bool isThinker);
  platform::Routine WaitForSecondsAndReposition(float seconds, platform::Grid* grid);
  platform::Routine StartSelectedButtonAnimation(bool agree);
  void ManipulateStrategyInShownMap(const TalkStrategy& line);
  void RotateStandingSpotsWhenTaken();

  int MaxButtonNumber() const { return m_MaxButtonNumber; }
  const std::vector<platform::Button*>& ShownButtons() const { return m_Buttons; }
  const std::vector<int>& CurrentShownIndice() const { return m_CurrentShownIndice; }
  const std::vector<TalkStrategy>& TalkStrategyBank() const { return m_TalkStrategyBank; }
  const std::vector<int>& TalkStrategyPool() const { return m_TalkStrategPoolForThisLevel; }
  const std::vector<float>& PressOptionElapsedSecs() const { return m_PlayerPressOptionElapsedSecVec; }
  // The bank index behind a shown button's id; -1 when the id is unknown.
  int BankIndexOfButton(int buttonId) const;
  bool IsButtonAnimating() const { return m_SelectedButton != nullptr; }

  // ---- lines, collecting, duels and bonus icons -------------------------------------
  void ApplyActionOnCustomers(const TalkStrategy& line);
  void ApplyActionOnDuelCustomer(const TalkStrategy& line);
  // The passer-by answers the line in the bubble, pleased or not, and stays 20 s more.
  void AnswerLine(int customerIndex, SoapBoxCustomerAI& customer, const TalkStrategy& line, bool pleased);
  void CollectCustomer(SoapBoxCustomerAI& customer, bool forced);
  void CheckFollower(SoapBoxCustomerAI& customer);
  void DestroyCustomer(SoapBoxCustomerAI& customer);
  void Handler_CustomerCollected(const glm::vec3& position, int cash, bool isFollower);
  // A flying coin from the passer-by's widget position to the money counter; it is gone
  // once it has landed. Null without the coin template.
  platform::GameObject* MakeCollectEffect(const glm::vec3& position);
  platform::Routine StartWaitCoinLanded(platform::Weak<platform::GameObject> coin, int cash, bool isFollower);
  void AddMoneyNumber(int amount);
  void AddCollectNumber(int amount);
  // The cash that collected passers-by still trembling will pay when they leave.
  int UnpaidCollectedCash() const;
  void Handler_CustomerOnFire(SoapBoxCustomerAI& customer);
  void TryPressStartEnterDuel();
  platform::Routine StartDuel(SoapBoxCustomerAI& candidate);
  platform::Routine StartKeepDuelWidgetOverPartner();
  void CheckDuelOfferExpiry();
  void CheckDuelClock();
  // The duel headers: whole seconds (at most 99) and hundredths of the remaining time.
  void ShowDuelClock(float remainingSec);
  void EndDuel();
  bool IsDuelWon() const;
  SoapBoxInteractiveHelper* CreateAnInteractives(std::string_view iconName, SoapBoxCustomerAI& customer);
  SoapBoxInteractiveHelper* CreateAnInteractives(std::string_view iconName, SoapBoxInteractiveManager& group);
  // The up sound, the icon's message, and the passer-by's icons removed.
  void FinishInteractive(SoapBoxInteractiveHelper& icon, std::string_view messageKey);
  void Handler_InteractiveAddMoney(SoapBoxInteractiveHelper& icon);
  void Handler_InteractiveAddFollowers(SoapBoxInteractiveHelper& icon);
  void Handler_InteractiveTrafficTicket(SoapBoxInteractiveHelper& icon);
  void Handler_InteractiveAddTime(SoapBoxInteractiveHelper& icon);
  void RemoveInteractivesFor(const SoapBoxCustomerAI& customer);
  void RemoveAllInteractives();
  void SwitchToNormalUI();
  void SwitchToDuelUI();
  void EnableCustomersUIWidget(bool show);
  void ShowPlayerCamera(bool show);
  // The duel's close-up: the world camera draws the partner alone (on its own layer, over
  // the backdrop the preacher camera's scene shows); null puts the street back.
  void FrameDuelPartner(SoapBoxCustomerAI* partner);
  // The layer the duel partner is drawn on while the close-up shows it.
  static constexpr int CONST_DuelPartnerLayer = 9;
  int CalculatePatrollerCustomerNumber() const;
  int CalculateFreezeCustomer() const;
  int CalculateValidCustomer() const;
  int CalculateValidCustomerNumber() const;
  // Present passers-by for which `counts` holds.
  int CountCustomers(bool (*counts)(const SoapBoxCustomerAI&)) const;

  int CollectNumber() const { return m_CollectNumber; }
  int MoneyNumber() const { return m_MoneyNumber; }
  int FlyingCash() const { return m_FlyingCash; }
  const std::vector<std::string>& CustomerFollowerList() const { return m_CustomerFollowerList; }
  bool FollowerIncreased() const { return m_FollowerIncreased; }
  SoapBoxCustomerAI* DuelCustomer() const { return m_DuelCustomer.Get(); }
  SoapBoxCustomerAI* EnterDuelCandidate() const { return m_EnterDuelCandidate.Get(); }
  bool IsDuelOfferShowing() const;
  int DuelModeSuccessTimes() const { return m_DuelModeSuccessTimes; }
  int DuelModeFailTimes() const { return m_DuelModeFailTimes; }
  bool IsDuelConnectionFail() const { return m_IsDuelConnectionFail; }
  const std::vector<SoapBoxInteractiveManager>& Interactives() const { return m_Interactives; }

  // ---- skills (SoapBoxSceneManagerSkills.cpp) ---------------------------------------
  void TryPressSkillButton();
  bool CheckIfAbleToUseSkill(std::string_view key) const;
  void ReduceFollowers(std::string_view key);
  void CheckSkillOnCustomer();
  void CheckSkillUIFollowerEnough();
  void StartCountDownSkill();
  void InitializeSkillButton();
  // Slides the skill button in or out (only when a skill is equipped).
  void ShowSkillButton(bool show);
  // Per frame while the session runs: the end of the active time.
  void CheckSkillElapsedEnd();
  // Per frame: the nudge of a skill not used yet.
  void CheckSkillButtonNotUsed();

  static constexpr float CONST_SkillButtonNotUsedSec = 10.0f;

  // ---- end of session and records (settlement files) --------------------------------
  void SwitchVictory();
  void SummirizeFollowersToPlayerData();
  void ShowVictoryPanel(bool show);
  // The end panel with a victory record's figures and follower kinds (nothing without
  // the panel).
  void ShowVictoryRecord(const SoapBoxVictoryData& victory, bool show);
  void TryTakeReplayInfo();

  // ---- messages and bubbles (settlement files) --------------------------------------
  // Queues an already localised text on the message line.
  void QueueMessage(std::string text);
  void CheckPlayerDataEffect();
  void CheckCustomerDialog();
  void EndDialog();
  // The bubble over passer-by `customerIndex` (its index in m_Customers) for 3 s.
  void ShowCustomerDialog(int customerIndex, std::string_view text);
  glm::vec3 WorldOnInterface(const glm::vec3& world) const;
  glm::vec3 ScreenPointOnInterface(const glm::vec3& screen) const;
  bool IsCustomerDialogShowing() const { return m_CustomerDialogIng; }
  int CustomerDialogCustomerIndex() const { return m_CustomerDialogCustomerIndex; }

  static constexpr float CONST_CustomerDialogSec = 3.0f;
  static constexpr float CONST_CustomerDialogShowRate = 0.2f;
  // Off a 16:9 screen for a bubble up to 720 wide (its centre is its position).
  static constexpr glm::vec3 CONST_CustomerDialogInitPos{1000.0f, 300.0f, 0.0f};
  // What the bubble keeps clear of and stays inside, in the bubble's parent's coordinates.
  InterfaceRect PreacherOnInterface() const;
  InterfaceRect ScreenOnInterface() const;

  // Fixed numbers of the session.
  static constexpr float CONST_ArrivalIntervalSec = 5.0f;
  static constexpr float CONST_ArrivalJitter = 0.1f;
  static constexpr float CONST_OptionRefillSec = 3.0f;
  static constexpr float CONST_EmojiSec = 1.0f;
  static constexpr float CONST_LeaveDelaySec = 20.0f;
  static constexpr float CONST_DuelOfferSec = 5.0f;
  static constexpr float CONST_InteractiveSpacing = 64.0f;
  static constexpr int CONST_EmojiCount = 6;
  static constexpr int CONST_StandingSpotSwaps = 10;
  static constexpr float CONST_StandingSpotTakenDistance = 2.0f;
  static constexpr int CONST_DefaultMaxCustomerNum = 4;
  static constexpr int CONST_IntroductionLastSession = 5;
  // "IsPassedFirstBattle" holds this while the first duel is still to be won.
  static constexpr int CONST_FirstBattlePending = 2;
  static constexpr int CONST_FirstBattleWon = 3;
  static constexpr int CONST_FirstFollowerStoryIndex = 2;
  static constexpr std::string_view CONST_ResponseDirectory = "CustomerResponses/";
  // The variant effects that come from content bundles.

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Gives the button the id of the option it shows now (and the option's bank index).
  void AssignButtonId(platform::Button& button, int id, int bankIndex);
  int ShownIdOf(const platform::Button& button) const;

  // Set-up pieces (SoapBoxSceneManager.cpp).
  // When the room asked for a playback: hands the scene to the playback controller and
  // answers true.
  virtual bool TryHandOverToPlayback();
  // Whether this controller's set-up counts as a visit to the street: it moves the
  // introduction counter on and marks the player record (a playback does neither).
  virtual bool CountsAsVisit() const { return true; }
  void SetupStructure();
  void SetupStandingSpots();
  void ReadCustomerResponses();
  void SetupCalanderActivity();
  void SetupIntroductionCounter();
  // The object, model and number widget of a new passer-by named "Customer_<index>";
  // logs what is missing with `logPrefix`.
  SoapBoxCustomerAI* CreateCustomerObject(std::string_view kind, int index, std::string_view logPrefix,
                                          bool atRandomPatrolPoint);
  platform::Routine StartCheckLoadVariantEffect();
  // Clock pieces.
  void ShowCountDownEffect(std::string_view shownText);

  // ---- scene references (found at set-up; they live as long as the scene) ----------
  platform::Weak<platform::GameObject> m_UIRoot;
  platform::Weak<platform::GameObject> m_WorldRoot;
  // The stone look's body and face materials, handed to the passers-by at scene start.
  platform::MaterialPtr m_StoneMaterialBody;
  platform::MaterialPtr m_StoneMaterialFace;
  platform::Camera* m_WorldCamera = nullptr;
  CameraAnimation* m_WorldCameraAnimation = nullptr;
  platform::GameObject* m_PreacherCameraObject = nullptr;
  platform::GameObject* m_DuelBackdrop = nullptr;
  // Who the close-up shows, the layer it came from, and what the world camera drew before.
  platform::Weak<SoapBoxCustomerAI> m_FramedPartner;
  int m_FramedPartnerLayer = 0;
  int m_StreetCullingMask = 0;
  bool m_IsFramingPartner = false;
  platform::Camera* m_UICamera = nullptr;
  platform::GameObject* m_Preacher = nullptr;
  platform::Animator* m_PreacherAnimator = nullptr;
  platform::GameObject* m_CustomerPositionParent = nullptr;
  std::vector<platform::Weak<platform::GameObject>> m_PatrollPoints;
  platform::GameObject* m_CustomerSample = nullptr;
  platform::GameObject* m_CustomerParent = nullptr;
  platform::GameObject* m_CustomerWidgetParent = nullptr;
  platform::GameObject* m_EffectParent = nullptr;
  platform::AudioSource* m_PressAudio = nullptr;
  platform::AudioSource* m_CollectAudio = nullptr;
  platform::AudioSource* m_PauseAudio = nullptr;
  platform::AudioSource* m_UpAudio = nullptr;
  platform::AudioSource* m_DownAudio = nullptr;
  platform::AudioSource* m_FlameAudio = nullptr;
  platform::Label* m_TimeLabel = nullptr;
  platform::Label* m_CountDownLabel = nullptr;
  platform::TweenScale* m_CountDownScale = nullptr;
  platform::TweenAlpha* m_CountDownAlpha = nullptr;
  platform::Label* m_MoneyLabel = nullptr;
  platform::Label* m_CollectLabel = nullptr;
  platform::TweenPosition* m_NormalHeaderTween = nullptr;
  platform::TweenPosition* m_DuelHeaderTween = nullptr;
  platform::Label* m_DuelSecondLabel = nullptr;
  platform::Label* m_DuelHundredthLabel = nullptr;
  platform::TweenAlpha* m_PauseTweenAlpha = nullptr;
  platform::GameObject* m_ReplayPanel = nullptr;
  platform::GameObject* m_ReplayBlockPanel = nullptr;
  platform::TweenAlpha* m_IntroductionTween = nullptr;
  platform::GameObject* m_ActivityPanel = nullptr;
  platform::GameObject* m_ActivityDescriptionMenu = nullptr;
  platform::GameObject* m_CalanderNormalWidget = nullptr;
  platform::GameObject* m_CalanderVictoryWidget = nullptr;
  std::string m_TimeLabelText;

  // ---- clock and arrivals ----------------------------------------------------------
  float m_SecForThisRound = 70.0f;
  float m_ElapsedSec = 0.0f;
  float m_ElapsedTimeScale = 1.0f;
  CountDownTimer m_CheckElapsedTimer{1.0f};
  bool m_IsNormalTimerStop = false;
  float m_PauseTime = 0.0f;
  float m_DuelPauseTime = 0.0f;  // when a pause inside a duel began
  int m_MaxCustomerNumNow = CONST_DefaultMaxCustomerNum;
  int m_CustomerUpperLimit = 0;
  int m_AddInPlayerData = -1;
  int m_AddForFreeze = 0;
  float m_ReleaseCustomerNextTime = 0.0f;
  float m_ReleaseCustomerInterval = CONST_ArrivalIntervalSec;
  bool m_LastArrivalFailed = false;
  std::vector<platform::Weak<SoapBoxCustomerAI>> m_Customers;
  std::vector<SoapBoxCustomerData>* m_CustomerTemplateData = nullptr;
  std::map<int, int> m_CustomerShownTimeMap;
  glm::vec3 m_AveragePatrollPoint{0.0f};
  int m_TutorialCustomerIndex = 0;
  bool m_HasGotFollower = true;
  std::string m_ActivityToday;
  mutable CalanderActivityEnumHelper m_CalanderHelper;
  int m_MainCharacterLayer = 0;

  // ---- talk options ----------------------------------------------------------------
  std::vector<TalkStrategy> m_TalkStrategyBank;
  std::vector<int> m_TalkStrategPoolForThisLevel;
  std::vector<int> m_CurrentShownIndice;
  std::vector<platform::Button*> m_Buttons;
  std::vector<platform::Button*> m_RecycleButtons;
  platform::Button* m_SelectedButton = nullptr;
  std::map<int, int> m_IndexMap;
  struct ShownButton {
    platform::Weak<platform::Button> button;
    int id = 0;
  };
  std::vector<ShownButton> m_ButtonIds;  // the option buttons made or reused so far
  // Kept between rows of options so that a new row allocates nothing.
  std::vector<int> m_PickedScratch;
  std::string m_OptionTextScratch;
  std::string m_OptionKeyScratch;
  int m_ButtonIDIter = 0;
  float m_AddNewButtonNextTime = 0.0f;
  float m_AddNewButtonPeriodSec = CONST_OptionRefillSec;
  bool m_IsPlayerOptionTweened = false;
  std::vector<float> m_PlayerPressOptionElapsedSecVec;
  float m_PlayerOptionShowTime = 0.0f;
  int m_MaxButtonNumber = 2;
  platform::GameObject* m_PlayerButtonSample = nullptr;
  platform::GameObject* m_PlayerOptionBankParent = nullptr;
  platform::Grid* m_PlayerOptionGrid = nullptr;
  platform::TweenPosition* m_PlayerOptionSlideIn = nullptr;
  SoapBoxSingleAnswerSlider* m_SingleAnswerSlider = nullptr;
  platform::GameObject* m_SingleAnswerPanel = nullptr;
  std::vector<platform::Sprite*> m_EmojiList;
  CountDownTimer m_PressDownTimer{CONST_EmojiSec};

  // ---- lines, collecting, duels and bonus icons -------------------------------------
  TalkStrategy m_CollectStrategy;
  int m_CollectNumber = 0;
  int m_MoneyNumber = 0;
  int m_FlyingCash = 0;
  // Collected passers-by, until they have paid and gone.
  std::vector<platform::Weak<SoapBoxCustomerAI>> m_CollectedCustomers;
  std::vector<std::string> m_CustomerFollowerList;
  bool m_FollowerIncreased = false;
  platform::Weak<SoapBoxCustomerAI> m_DuelCustomer;
  int m_DuelModeSuccessTimes = 0;
  int m_DuelModeFailTimes = 0;
  bool m_IsDuelModePause = false;
  CountDownTimer m_DuelTimer;
  CountDownTimer m_DuelConnectionTimer;
  bool m_IsDuelConnectionFail = false;
  platform::GameObject* m_EnterDuelObj = nullptr;
  CountDownTimer m_EnterDuleShowTimer{CONST_DuelOfferSec};
  platform::Weak<SoapBoxCustomerAI> m_EnterDuelCandidate;
  std::vector<SoapBoxInteractiveManager> m_Interactives;
  platform::GameObject* m_CollectEffectSample = nullptr;
  platform::GameObject* m_CollectEffectParent = nullptr;
  platform::GameObject* m_PreacherRing = nullptr;

  // ---- skills ----------------------------------------------------------------------
  SkillButtonController* m_SkillButtonController = nullptr;
  SkillAnimationController* m_SkillAnimController = nullptr;
  platform::TweenPosition* m_SkillButtonSlide = nullptr;
  std::string m_CurrentSkill;
  float m_CurrentSkillCoolDownTime = 10.0f;
  CountDownTimer m_CurrentSkillElapsedTimer;
  CountDownTimer m_SkillButtonNotUsedTimer;
  CountDownTimer m_SkillButtonShakeTimer{1.0f};

  // ---- end of session --------------------------------------------------------------
  // Set by SwitchVictory: coins landing afterwards were already counted.
  bool m_IsSessionSettled = false;
  VictoryPanelController* m_VictoryPanelController = nullptr;
  CustomerStatiscsController* m_CustomerStatiscs = nullptr;

  // ---- messages and bubbles --------------------------------------------------------
  MessageQueueController* m_MessageQueue = nullptr;
  platform::GameObject* m_CustomerDialog = nullptr;
  platform::Label* m_CustomerDialogText = nullptr;
  platform::Sprite* m_CustomerDialogSprite = nullptr;
  bool m_CustomerDialogIng = false;
  float m_CustomerDialogEndTime = 0.0f;
  float m_CustomerDialogSec = CONST_CustomerDialogSec;
  float m_CustomerDialogShowRate = CONST_CustomerDialogShowRate;
  int m_CustomerDialogCustomerIndex = -1;
};

}  // namespace zantho
