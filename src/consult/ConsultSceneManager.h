#pragma once
// The controller of the scene "Consult": the player picks a follower, pays for one to three
// questions and answers each question the follower asks; good answers raise its religion
// value, and a full value raises its level when the consultation ends. Each panel is its own
// behaviour (found by path when the scene starts) that the controller calls.
//
// The definitions are split by concern:
//   ConsultSceneManager.cpp          scene start, lookups and bindings, the frame step, panels
//   ConsultSceneManagerFlow.cpp      choosing, paying, questions, answers, the end
//   ConsultSceneManagerStage.cpp     the follower on show, its bubble, reactions and effects

#include "data/ConsultSetting.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/services/Json.h"
#include "progress/ZanthoFollowerData.h"
#include "ui/CountDownTimer.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <list>
#include <map>
#include <memory>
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
class Texture;
}  // namespace platform

namespace zantho {

class ConsultConfirmPanel;
class ConsultFollowerInfoPanel;
class ConsultPanelHelper;
class ConsultResultPanelHelper;
class CustomerDialogHelper;
class FollowerSelectionPanelHelper;
class OnEscapeInvokeUiButtons;
class PanelHelper;
class SoapBoxCutomerFaceMaterialHelper;
struct SoapBoxCustomerData;

class ConsultSceneManager : public platform::Behaviour {
 public:
  // Below the interface root.
  static constexpr std::string_view CONST_ConfirmPanelPath = "ConsultConfirmPanel";
  static constexpr std::string_view CONST_IntroductionPanelPath = "IntroductionPanel";
  static constexpr std::string_view CONST_IntroductionTextPath = "IntroductionPanel/Description";
  static constexpr std::string_view CONST_MoneyValuePath =
      "BasicPanel/Region/TopZone/MoneyBackground/MoneyValue";
  static constexpr std::string_view CONST_BackButtonPath = "BasicPanel/Region/TopZone/BackButton";
  static constexpr std::string_view CONST_FollowerInfoButtonPath =
      "BasicPanel/Region/ButtomZone/Grid/FollowerInfoButton";
  static constexpr std::string_view CONST_InstructionButtonPath =
      "BasicPanel/Region/ButtomZone/Grid/InstructionButton";
  static constexpr std::string_view CONST_ConfirmConsultButtonPath = "FollowerSelectionPanel/Control/Button";
  static constexpr std::string_view CONST_ConfirmConsultButtonTextPath =
      "FollowerSelectionPanel/Control/Button/Text";
  static constexpr std::string_view CONST_ConsultPanelPath = "ConsultPanel";
  static constexpr std::string_view CONST_PauseButtonPath = "ConsultPanel/PauseButton";
  static constexpr std::string_view CONST_FollowerSelectionPanelPath = "FollowerSelectionPanel";
  static constexpr std::string_view CONST_BasicPanelPath = "BasicPanel";
  static constexpr std::string_view CONST_PausePanelPath = "PausePanel";
  static constexpr std::string_view CONST_SuspendButtonPath = "PausePanel/Window/SuspendButton";
  static constexpr std::string_view CONST_FollowerInfoPanelPath = "FollowerInfoPanel";
  static constexpr std::string_view CONST_CustomerDialogPath = "CustomerDialog";
  static constexpr std::string_view CONST_PlayerOptionGridPath =
      "ConsultPanel/PlayerOptionScrollView/PlayerOptionGrid";
  static constexpr std::string_view CONST_ResultPanelPath = "ConsultResultPanel";
  static constexpr std::string_view CONST_ReligionLevelEffectPath =
      "FollowerSelectionPanel/ReligionLevelEffectParent";
  static constexpr std::string_view CONST_ReligionLevelEffectPicturePath = "EffectSprite";
  static constexpr std::string_view CONST_ElectricityPrefix = "Electricity";
  // Below the controller's own object.
  static constexpr std::string_view CONST_AudioUpPath = "CustomerUpAudio";
  static constexpr std::string_view CONST_AudioDownPath = "CustomerDownAudio";
  static constexpr std::string_view CONST_AudioFlamePath = "CustomerFlameAudio";
  static constexpr std::string_view CONST_BackKeyPath = "BackKey";
  // Below a character and an answer button.
  static constexpr std::string_view CONST_HeadDummyName = "HeadDummy";
  static constexpr std::string_view CONST_ButtonLabelPath = "Label";

  static constexpr std::string_view CONST_CharacterDirectory = "Characters/";
  static constexpr std::string_view CONST_EffectDirectory = "Effects/";
  static constexpr std::string_view CONST_CrowEffect = "CrowParticleEffect";
  static constexpr std::string_view CONST_HeartEffect = "HeartParticleEffect";
  static constexpr std::string_view CONST_SkullEffect = "SkullParticleEffect";
  static constexpr float CONST_CrowEffectSec = 2.0f;
  static constexpr float CONST_HeartEffectSec = 1.5f;
  static constexpr float CONST_FlameEffectSec = 3.0f;
  static constexpr float CONST_Level7AnimationSec = 5.0f;
  static constexpr glm::vec3 s_AboveHeadPosition{0.0f, 2.0f, 0.0f};
  static constexpr glm::vec3 s_CrowMoveShiftHeadPosition{-0.5f, 0.0f, 0.0f};
  // Off a 16:9 screen for a bubble up to 720 wide.
  static constexpr glm::vec3 CONST_CustomerDialogInitPos{1000.0f, 300.0f, 0.0f};
  static constexpr float CONST_BubbleShift = 0.4f;

  // Handlers of the scene's controls.
  void TrySelectFollower(std::string_view kind);
  void TrySelectLeftFollower();
  void TrySelectRightFollower();
  void TryShowConfirmConsult();
  void TryHideConfirmConsult();
  void OnChangeStartConsultScrollBar();
  void TryConfirmConsult();
  void TryPressPlayerOption(const std::string& answerKey);
  void TryShowPausePanel();
  void TryClosePausePanel();
  void TrySuspendConsult();
  void TryCloseVictoryPanel();
  void TryShowFollowerInfoPanel();
  void TryCloseFollowerInfoPanel();
  void TryShowInstructionPanel();
  void TryHideInstructionPanel();
  void TryGoRoom();

  // A consultation played from outside the screen (a simple player): each does what the
  // player's taps would, and answers whether it could.
  // Shows the follower at `position` of `kind`; true when it may be consulted now.
  bool ChooseFollower(std::string_view kind, int32_t position);
  // Sets the slider to `times` questions and confirms; true when the consultation started.
  bool Pay(int32_t times);
  // The answer keys on the buttons that can be pressed now (none while one is chosen).
  std::vector<std::string> AnswersOnShow() const;
  // Presses an answer on show; false when `answerKey` is not one of them.
  bool Answer(const std::string& answerKey);
  bool IsInConsult() const { return m_IsInConsult; }
  bool IsResultShown() const;

  // What the scene shows, read by tests.
  const std::shared_ptr<ZanthoFollowerData>& CurrentFollower() const { return m_CurrentFollowerData; }
  const std::string& CurrentSelectFollowerPrefab() const { return m_CurrentSelectFollowerPrefab; }
  const std::string& CurrentQuestion() const { return m_CurrentConsultQuestion; }
  int32_t RoundQuestionTimes() const { return m_RoundQuestionTimes; }
  platform::GameObject* Character() const { return m_Character.Get(); }
  size_t EffectCount() const;

  static void ResetStatics();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // ConsultSceneManager.cpp
  void SetupStructure();
  void BindControls();
  void CheckIntroduction();
  void ShowMoney();
  void ShowSelectionScreen();
  void ShowConsultScreen();
  void OpenPanel(PanelHelper* panel, bool pushClose);
  void ClosePanel(PanelHelper* panel);
  void UpdateBackKey();

  // ConsultSceneManagerFlow.cpp
  void RefreshFollower();
  void RefreshConsultButton();
  void PickCustomerDialog();
  void FillAnswerButtons();
  platform::Button* InitializeButton(const ConsultSetting& row);
  platform::Routine StartAfterAnswer();
  void TryShowVictoryPanel();
  void CountLevelUp(int32_t newLevel);
  platform::GameObject* GridObject() const;

  // ConsultSceneManagerStage.cpp
  void ShowFollower(const std::shared_ptr<ZanthoFollowerData>& follower);
  void LoadCustomer(const ZanthoFollowerData& follower);
  void ShowDescription(const ZanthoFollowerData* follower);
  void ShowReligionLevelEffect(const ZanthoFollowerData* follower);
  void ShowQuestionBubble(const std::string& text);
  void HideBubble();
  void PlayReaction(int32_t religionValue);
  void ResetFace();
  void PlayLevel7Idle();
  platform::GameObject* ShowEffect(std::string_view name, const glm::vec3& offset, float lifetimeSec);
  platform::GameObject* ShowFlameEffect();
  void ListEffect(platform::GameObject& effect, float lifetimeSec);
  void RemoveAllEffects();
  platform::Routine StartDestroyEffect(platform::Weak<platform::GameObject> effect, float lifetimeSec);
  platform::Routine StartCheckLoadVariantEffect();
  const SoapBoxCustomerData* TemplateOf(std::string_view kind) const;

  // Set in the scene file.
  platform::Weak<platform::Camera> m_WorldCamera;
  platform::Weak<platform::Camera> m_UICamera;
  std::string m_BackgroundRoomTexture;
  std::string m_BackgroundCafeTexture;
  std::string m_BackgroundHotelTexture;
  std::string m_CloseTexture;
  platform::Weak<platform::Texture> m_BackgroundTex;
  platform::Weak<platform::GameObject> m_UIRoot;
  platform::Weak<platform::GameObject> m_CharacterParent;
  std::string m_PlayerButtonSample;  // template resource path
  platform::Weak<platform::GameObject> m_PlayerButtonBank;
  platform::Weak<platform::AudioSource> m_PressStrategyAudio;
  platform::Weak<platform::GameObject> m_EffectParent;
  std::string m_MonsterFollower;  // template resource path

  // Found when the scene starts.
  platform::Weak<ConsultConfirmPanel> m_StartConsultConfirmPanel;
  platform::Weak<PanelHelper> m_IntroductionPanel;
  platform::Weak<platform::Label> m_IntroductionText;
  platform::Weak<platform::Label> m_MoneyValueLabel;
  platform::Weak<platform::GameObject> m_FollowerInfoButton;
  platform::Weak<platform::Button> m_ConfirmConsultButton;
  platform::Weak<platform::Label> m_ConfirmConsultButtonText;
  platform::Weak<ConsultPanelHelper> m_ConsultPanel;
  platform::Weak<FollowerSelectionPanelHelper> m_FollowerSelectionPanel;
  platform::Weak<PanelHelper> m_BasicPanel;
  platform::Weak<PanelHelper> m_PausePanel;
  platform::Weak<ConsultFollowerInfoPanel> m_FollowerInfoPanel;
  platform::Weak<CustomerDialogHelper> m_CustomerDialog;
  platform::Weak<platform::Grid> m_PlayerOptionGridLayout;
  platform::Weak<ConsultResultPanelHelper> m_ConsultResultPanel;
  platform::Weak<platform::GameObject> m_ReligionLevelEffect;
  std::vector<platform::Weak<platform::GameObject>> m_ReligionLevelElectricityObj;
  platform::Weak<platform::AudioSource> m_AudioUp;
  platform::Weak<platform::AudioSource> m_AudioDown;
  platform::Weak<platform::AudioSource> m_AudioFlame;
  platform::Weak<OnEscapeInvokeUiButtons> m_BackKey;

  // The follower on show.
  std::string m_CurrentSelectFollowerPrefab;
  int32_t m_SelectFollowerIndex = 0;
  ZanthoFollowerArray* m_CurrentSelectFollowerArray = nullptr;
  std::shared_ptr<ZanthoFollowerData> m_CurrentFollowerData;
  bool m_HasMaxLevelFollower = false;
  platform::Weak<platform::GameObject> m_Character;
  platform::Weak<platform::GameObject> m_HeadDummy;
  platform::Weak<platform::Animator> m_Animator;
  platform::Weak<SoapBoxCutomerFaceMaterialHelper> m_FaceController;
  CountDownTimer m_Level7AnimationTimer{CONST_Level7AnimationSec};
  std::vector<platform::Weak<platform::GameObject>> m_EffectObjs;

  // The consultation.
  std::vector<ConsultSetting> m_CustomerRelativeConsult;
  std::map<std::string, int32_t, std::less<>> m_QuestionShownTimeMap;
  std::string m_CurrentConsultQuestion;
  std::string m_PreviousConsultQuestion;
  std::map<std::string, ConsultSetting, std::less<>> m_Answers;
  int32_t m_RoundAnswerMax = 3;
  CountDownTimer m_AddNewButtonTimer;
  float m_AddNewButtonPeriodSec = 3.0f;
  int32_t m_RoundQuestionTimes = 0;
  int32_t m_CurrentAnswerTimes = 0;
  int32_t m_PreviousLevel = 0;
  int32_t m_PreviousValue = 0;
  // The value as it was, fraction and all, for an abandoned consultation to give back.
  float m_PreviousExactValue = 0.0f;
  bool m_IsInConsult = false;
  platform::Weak<platform::Button> m_SelectedButton;
  platform::RoutineId m_AfterAnswerRoutine = 0;
  std::list<platform::Weak<platform::Button>> m_RecycleButtons;
  std::list<platform::Weak<platform::Button>> m_Buttons;

  // The flame effect's template, from the effect bundle; shared by every visit.
  inline static std::shared_ptr<const platform::Json> s_FlamesParticleEffect;
};

}  // namespace zantho
