/*
 * Starts the consultation scene and drives its frames. Start looks up the panels and controls,
 * binds the clicks, settles which follower to show and brings up the selection screen. Update then
 * follows m_IsInConsult: outside a consultation it serves the back key and the idle animation,
 * during one it adds answer buttons on a timer. Panels are held as weak references and tested
 * before use, so a layout without one loses just what that panel does. Most panels open and close
 * through OpenPanel and ClosePanel, which also tell UiButtonInvokeChain about their close buttons.
 */
#include "consult/ConsultSceneManager.h"

#include "consult/ConsultConfirmPanel.h"
#include "consult/ConsultFollowerInfoPanel.h"
#include "consult/ConsultPanelHelper.h"
#include "consult/ConsultResultPanelHelper.h"
#include "consult/FollowerSelectionPanelHelper.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/CustomerDialogHelper.h"
#include "startup/SceneNames.h"
#include "ui/OnEscapeInvokeUiButtons.h"
#include "ui/SceneFind.h"
#include "ui/UiButtonInvokeChain.h"

namespace zantho {
namespace {

// The introduction was shown on an earlier visit.
constexpr int32_t CONST_IntroductionShown = -1;
// Stages 0 to 3 of the tutorial keep the follower information closed.
constexpr uint32_t CONST_LastTutorialStageWithoutInfo = 3;

// Accepts null, so callers can pass the result of a lookup straight in; a button the layout lacks
// is simply not bound.
void BindClick(platform::Button* button, platform::Object& owner, std::function<void()> handler) {
  if (button != nullptr) button->Clicked().Add(owner, std::move(handler));
}

}  // namespace

// Gives up the class's own reference to the flame template. The pointer is shared, so another
// holder would still keep the data alive.
void ConsultSceneManager::ResetStatics() { s_FlamesParticleEffect.reset(); }

// Each member is offered to the visitor under a text name. The text does not follow when a member
// is renamed, and has to agree with the names used in the scene file.
void ConsultSceneManager::Fields(platform::FieldVisitor& v) {
  v("m_WorldCamera", m_WorldCamera);
  v("m_UICamera", m_UICamera);
  v("m_BackgroundRoomTexture", m_BackgroundRoomTexture);
  v("m_BackgroundCafeTexture", m_BackgroundCafeTexture);
  v("m_BackgroundHotelTexture", m_BackgroundHotelTexture);
  v("m_CloseTexture", m_CloseTexture);
  v("m_BackgroundTex", m_BackgroundTex);
  v("m_UIRoot", m_UIRoot);
  v("m_CharacterParent", m_CharacterParent);
  v("m_PlayerButtonSample", m_PlayerButtonSample);
  v("m_PlayerButtonBank", m_PlayerButtonBank);
  v("m_PressStrategyAudio", m_PressStrategyAudio);
  v("m_EffectParent", m_EffectParent);
  v("m_MonsterFollower", m_MonsterFollower);
}

// Makes the handlers callable by text name, beside the direct bindings in BindControls. Only
// TrySelectFollower and TryPressPlayerOption take an argument; the latter needs a std::string, so
// its view is copied into one.
void ConsultSceneManager::Methods(platform::MethodList& m) {
  m("TrySelectFollower", [this](std::string_view kind) { TrySelectFollower(kind); });
  m("TrySelectLeftFollower", [this] { TrySelectLeftFollower(); });
  m("TrySelectRightFollower", [this] { TrySelectRightFollower(); });
  m("TryShowConfirmConsult", [this] { TryShowConfirmConsult(); });
  m("TryHideConfirmConsult", [this] { TryHideConfirmConsult(); });
  m("OnChangeStartConsultScrollBar", [this] { OnChangeStartConsultScrollBar(); });
  m("TryConfirmConsult", [this] { TryConfirmConsult(); });
  m("TryPressPlayerOption", [this](std::string_view key) { TryPressPlayerOption(std::string(key)); });
  m("TryShowPausePanel", [this] { TryShowPausePanel(); });
  m("TryClosePausePanel", [this] { TryClosePausePanel(); });
  m("TrySuspendConsult", [this] { TrySuspendConsult(); });
  m("TryCloseVictoryPanel", [this] { TryCloseVictoryPanel(); });
  m("TryShowFollowerInfoPanel", [this] { TryShowFollowerInfoPanel(); });
  m("TryCloseFollowerInfoPanel", [this] { TryCloseFollowerInfoPanel(); });
  m("TryShowInstructionPanel", [this] { TryShowInstructionPanel(); });
  m("TryHideInstructionPanel", [this] { TryHideInstructionPanel(); });
  m("TryGoRoom", [this] { TryGoRoom(); });
}

// The order matters: BindControls reads the references that SetupStructure fills, and the
// follower's name and the question table are settled before RefreshFollower is called.
void ConsultSceneManager::Start() {
  SetupStructure();
  BindControls();
  // A name left in the static data wins over the one already in the member. If both are empty, the
  // first customer name is taken, and with no customers the name stays empty.
  if (!ZanthoStaticData::s_ConsultPrefabName.empty())
    m_CurrentSelectFollowerPrefab = ZanthoStaticData::s_ConsultPrefabName;
  if (m_CurrentSelectFollowerPrefab.empty() && !ZanthoStaticData::CustomerNames().empty())
    m_CurrentSelectFollowerPrefab = ZanthoStaticData::CustomerNames().front();
  ZanthoStaticData::TryGetCustomerTemplate();
  // The table is static and loaded only while empty, so a later visit to the scene uses the rows
  // already there.
  if (ZanthoStaticData::m_ConsultSetting.empty()) ConsultSetting::LoadConsultSetting();
  m_HasMaxLevelFollower = ZanthoStaticData::PlayerData().HasOneMaxLevelFollower();

  ShowMoney();
  ShowSelectionScreen();
  RefreshFollower();
  CheckIntroduction();
  StartRoutine(StartCheckLoadVariantEffect());
}

// Without the interface root the method logs and returns early, so the audio sources and the back
// key further down are not looked up either.
void ConsultSceneManager::SetupStructure() {
  const platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) {
    platform::Log::Error("ConsultSceneManager null == m_UIRoot");
    return;
  }
  m_StartConsultConfirmPanel.Reset(
      SceneFind::ComponentFind<ConsultConfirmPanel>(root, CONST_ConfirmPanelPath));
  m_IntroductionPanel.Reset(SceneFind::ComponentFind<PanelHelper>(root, CONST_IntroductionPanelPath));
  m_IntroductionText.Reset(SceneFind::ComponentFind<platform::Label>(root, CONST_IntroductionTextPath));
  m_MoneyValueLabel.Reset(SceneFind::ComponentFind<platform::Label>(root, CONST_MoneyValuePath));
  m_FollowerInfoButton.Reset(SceneFind::ObjectFind(root, CONST_FollowerInfoButtonPath));
  m_ConfirmConsultButton.Reset(
      SceneFind::ComponentFind<platform::Button>(root, CONST_ConfirmConsultButtonPath));
  m_ConfirmConsultButtonText.Reset(
      SceneFind::ComponentFind<platform::Label>(root, CONST_ConfirmConsultButtonTextPath));
  m_ConsultPanel.Reset(SceneFind::ComponentFind<ConsultPanelHelper>(root, CONST_ConsultPanelPath));
  m_FollowerSelectionPanel.Reset(
      SceneFind::ComponentFind<FollowerSelectionPanelHelper>(root, CONST_FollowerSelectionPanelPath));
  m_BasicPanel.Reset(SceneFind::ComponentFind<PanelHelper>(root, CONST_BasicPanelPath));
  m_PausePanel.Reset(SceneFind::ComponentFind<PanelHelper>(root, CONST_PausePanelPath));
  m_FollowerInfoPanel.Reset(
      SceneFind::ComponentFind<ConsultFollowerInfoPanel>(root, CONST_FollowerInfoPanelPath));
  m_CustomerDialog.Reset(SceneFind::ComponentFind<CustomerDialogHelper>(root, CONST_CustomerDialogPath));
  m_PlayerOptionGridLayout.Reset(SceneFind::ComponentFind<platform::Grid>(root, CONST_PlayerOptionGridPath));
  m_ConsultResultPanel.Reset(SceneFind::ComponentFind<ConsultResultPanelHelper>(root, CONST_ResultPanelPath));

  // The level effect is optional in a layout; its sparks are found by number.
  m_ReligionLevelEffect.Reset(root->Find(CONST_ReligionLevelEffectPath));
  if (platform::GameObject* effect = m_ReligionLevelEffect.Get()) {
    // The count ends at the first gap: with Electricity0, Electricity1 and Electricity3 in the
    // layout, two sparks are kept. Each starts switched off.
    for (int i = 0;; ++i) {
      platform::GameObject* spark = effect->Find(std::string(CONST_ElectricityPrefix) + std::to_string(i));
      if (spark == nullptr) break;
      spark->SetActive(false);
      m_ReligionLevelElectricityObj.emplace_back(spark);
    }
  }

  // From here the lookups start at the controller's own object, no longer at the interface root.
  const platform::GameObject* self = &GetGameObject();
  m_AudioUp.Reset(SceneFind::ComponentFind<platform::AudioSource>(self, CONST_AudioUpPath));
  m_AudioDown.Reset(SceneFind::ComponentFind<platform::AudioSource>(self, CONST_AudioDownPath));
  m_AudioFlame.Reset(SceneFind::ComponentFind<platform::AudioSource>(self, CONST_AudioFlamePath));
  m_BackKey.Reset(SceneFind::ComponentFind<OnEscapeInvokeUiButtons>(self, CONST_BackKeyPath));
  HideBubble();
}

// Needs the references from SetupStructure. The handlers capture this, and the manager is passed
// along as owner of each binding.
void ConsultSceneManager::BindControls() {
  const platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) return;
  BindClick(m_ConfirmConsultButton.Get(), *this, [this] { TryShowConfirmConsult(); });
  if (FollowerSelectionPanelHelper* selection = m_FollowerSelectionPanel.Get()) {
    // The arrows are given as objects, not buttons, so the button component is fetched here, with
    // null passed on when the arrow itself is absent.
    platform::GameObject* left = selection->ControllerLeft();
    platform::GameObject* right = selection->ControllerRight();
    BindClick(left != nullptr ? left->GetComponent<platform::Button>() : nullptr, *this,
              [this] { TrySelectLeftFollower(); });
    BindClick(right != nullptr ? right->GetComponent<platform::Button>() : nullptr, *this,
              [this] { TrySelectRightFollower(); });
  }
  if (ConsultConfirmPanel* confirm = m_StartConsultConfirmPanel.Get()) {
    BindClick(confirm->ConfirmButton(), *this, [this] { TryConfirmConsult(); });
    BindClick(confirm->CloseButton(), *this, [this] { TryHideConfirmConsult(); });
    if (platform::ScrollBar* slider = confirm->Slider())
      slider->Changed().Add(*this, [this] { OnChangeStartConsultScrollBar(); });
  }
  // These buttons are needed only for their click, so they are looked up on the spot and no
  // reference is kept.
  BindClick(SceneFind::ComponentFind<platform::Button>(root, CONST_BackButtonPath), *this,
            [this] { TryGoRoom(); });
  // The same object is also held in m_FollowerInfoButton, which CheckIntroduction uses to hide it.
  BindClick(SceneFind::ComponentFind<platform::Button>(root, CONST_FollowerInfoButtonPath), *this,
            [this] { TryShowFollowerInfoPanel(); });
  BindClick(SceneFind::ComponentFind<platform::Button>(root, CONST_InstructionButtonPath), *this,
            [this] { TryShowInstructionPanel(); });
  BindClick(SceneFind::ComponentFind<platform::Button>(root, CONST_PauseButtonPath), *this,
            [this] { TryShowPausePanel(); });
  BindClick(SceneFind::ComponentFind<platform::Button>(root, CONST_SuspendButtonPath), *this,
            [this] { TrySuspendConsult(); });
  // Each panel supplies its own close button. It is the same button that OpenPanel pushes and
  // ClosePanel pops, so a tap on it runs the handler that takes it off the chain.
  if (PanelHelper* pause = m_PausePanel.Get())
    BindClick(pause->CloseButton(), *this, [this] { TryClosePausePanel(); });
  if (PanelHelper* intro = m_IntroductionPanel.Get())
    BindClick(intro->CloseButton(), *this, [this] { TryHideInstructionPanel(); });
  if (ConsultFollowerInfoPanel* info = m_FollowerInfoPanel.Get())
    BindClick(info->CloseButton(), *this, [this] { TryCloseFollowerInfoPanel(); });
  if (ConsultResultPanelHelper* result = m_ConsultResultPanel.Get())
    BindClick(result->CloseButton(), *this, [this] { TryCloseVictoryPanel(); });
}

// A stored 0 means the introduction was never shown: its text is set, the panel opens and -1 is
// stored. On later visits -1 only sets the text, ready for the instruction button. With other
// values the label keeps the text it has.
void ConsultSceneManager::CheckIntroduction() {
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  const int32_t introduction = store.GetInt(ZanthoConstant::PrefsKey_ConsultTutorial, 0);
  if (introduction == 0 || introduction == CONST_IntroductionShown) {
    if (platform::Label* text = m_IntroductionText.Get())
      text->SetText(platform::Localization::Get("Consult.Introduction"));
  }
  if (introduction == 0) {
    // Opened without pushing the close button on the chain, unlike TryShowInstructionPanel, which
    // opens the same panel.
    OpenPanel(m_IntroductionPanel.Get(), false);
    // Written out at once: a phone may end the app before the next save.
    store.SetIntNow(ZanthoConstant::PrefsKey_ConsultTutorial, CONST_IntroductionShown);
  }
  const int32_t tutorial = store.GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 0);
  platform::Log::Info("m_TutorialStatus" + std::to_string(tutorial));
  // The cast makes one comparison cover the range 0 to 3. A negative value turns into a huge one,
  // -1 into 4294967295, and so leaves the button as it is.
  if (static_cast<uint32_t>(tutorial) <= CONST_LastTutorialStageWithoutInfo) {
    if (platform::GameObject* button = m_FollowerInfoButton.Get()) button->SetActive(false);
  }
}

// Writes the amount as it is now. The label does not follow later changes, so this has to be
// called again after the money changes.
void ConsultSceneManager::ShowMoney() {
  if (platform::Label* label = m_MoneyValueLabel.Get())
    label->SetText(std::to_string(ZanthoStaticData::PlayerData().Money));
}

// Counterpart of ShowConsultScreen: the selection and basic panels are shown and the consult panel
// hidden, so each of the two methods has to set all three.
void ConsultSceneManager::ShowSelectionScreen() {
  if (platform::Texture* background = m_BackgroundTex.Get()) background->SetMainTexture(m_CloseTexture);
  if (FollowerSelectionPanelHelper* selection = m_FollowerSelectionPanel.Get()) selection->Show(true);
  if (PanelHelper* basic = m_BasicPanel.Get()) basic->Show(true);
  if (ConsultPanelHelper* consult = m_ConsultPanel.Get()) consult->Show(false);
  // Asked again here, though Start has done so, because a consultation that has just ended may
  // have raised a follower's level.
  m_HasMaxLevelFollower = ZanthoStaticData::PlayerData().HasOneMaxLevelFollower();
}

// The level effect is switched off here, and ShowSelectionScreen does not switch it back on. The
// background is left alone as well.
void ConsultSceneManager::ShowConsultScreen() {
  if (platform::GameObject* effect = m_ReligionLevelEffect.Get()) effect->SetActive(false);
  if (FollowerSelectionPanelHelper* selection = m_FollowerSelectionPanel.Get()) selection->Show(false);
  if (PanelHelper* basic = m_BasicPanel.Get()) basic->Show(false);
  if (ConsultPanelHelper* consult = m_ConsultPanel.Get()) consult->Show(true);
}

// A null panel is allowed, so handlers can pass a weak reference's Get() directly. pushClose
// decides whether the close button joins the chain.
void ConsultSceneManager::OpenPanel(PanelHelper* panel, bool pushClose) {
  if (panel == nullptr) return;
  panel->Show(true);
  if (pushClose) UiButtonInvokeChain::PushButton(panel->CloseButton());
}

void ConsultSceneManager::ClosePanel(PanelHelper* panel) {
  if (panel == nullptr) return;
  // Names the panel's own button instead of taking whichever was pushed last, so panels need not
  // be closed in the reverse order of opening.
  UiButtonInvokeChain::PopSpecifiedButton(panel->CloseButton());
  panel->Show(false);
}

void ConsultSceneManager::TryShowPausePanel() { OpenPanel(m_PausePanel.Get(), true); }
void ConsultSceneManager::TryClosePausePanel() { ClosePanel(m_PausePanel.Get()); }
void ConsultSceneManager::TryShowInstructionPanel() { OpenPanel(m_IntroductionPanel.Get(), true); }
void ConsultSceneManager::TryHideInstructionPanel() { ClosePanel(m_IntroductionPanel.Get()); }

// Refreshed before it is opened, so the panel comes up with the present player data. The null test
// cannot be left to OpenPanel, since Refresh is called on the panel first.
void ConsultSceneManager::TryShowFollowerInfoPanel() {
  ConsultFollowerInfoPanel* info = m_FollowerInfoPanel.Get();
  if (info == nullptr) return;
  info->Refresh(ZanthoStaticData::PlayerData(), ZanthoStaticData::CustomerNames(),
                ZanthoStaticData::GetIsWatchedAdvertisementThisTime());
  OpenPanel(info, true);
}

void ConsultSceneManager::TryCloseFollowerInfoPanel() { ClosePanel(m_FollowerInfoPanel.Get()); }

// The back button lies below the basic panel, which ShowConsultScreen hides; taps therefore come
// from the selection screen.
void ConsultSceneManager::TryGoRoom() { platform::SceneManager::LoadScene(CONST_SceneRoom); }

// Judged by alpha, so a panel that is partly transparent already counts as shown. A layout without
// the panel gives false.
bool ConsultSceneManager::IsResultShown() const {
  const ConsultResultPanelHelper* result = m_ConsultResultPanel.Get();
  return result != nullptr && result->PanelAlpha() > 0.0f;
}

void ConsultSceneManager::UpdateBackKey() {
  OnEscapeInvokeUiButtons* backKey = m_BackKey.Get();
  if (backKey == nullptr) return;
  // A panel absent from the layout counts as not visible, so the three tests can be joined without
  // separate null checks.
  auto visible = [](const PanelHelper* panel) { return panel != nullptr && panel->PanelAlpha() > 0.0f; };
  backKey->SetEnabled(visible(m_StartConsultConfirmPanel.Get()) || visible(m_IntroductionPanel.Get()) ||
                      visible(m_PausePanel.Get()));
}

// The two modes exclude each other: outside a consultation the method returns before the answer
// timer is looked at.
void ConsultSceneManager::Update() {
  if (!m_IsInConsult) {
    UpdateBackKey();
    PlayLevel7Idle();
    return;
  }
  // While an answer is selected no button is added, so the choice on show stays unchanged until
  // the selection is cleared.
  if (m_CurrentFollowerData == nullptr || m_SelectedButton) return;
  const float now = platform::GameClock::Time();
  if (!m_AddNewButtonTimer.IsReady(now)) return;
  // The interval is set anew each time the timer fires, so a changed m_AddNewButtonPeriodSec
  // counts from the next period on.
  m_AddNewButtonTimer.SetIntervalSec(m_AddNewButtonPeriodSec);
  // Rewound even when the answers are already full, so the check below runs once per period and
  // not in every frame.
  m_AddNewButtonTimer.Rewind(now);
  // With a maximum of 3, two buttons on show lead to a fill and three do not. The size is cast so
  // that both sides of the comparison are signed.
  if (static_cast<int32_t>(m_Buttons.size()) < m_RoundAnswerMax) FillAnswerButtons();
}

}  // namespace zantho
