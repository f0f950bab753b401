/*
 * Drives a scripted session as a state machine. FrameStep runs a state's entry once through
 * RunEntry and then feeds Entered; button presses, holds and finished collections also come in
 * through Feed, which asks TutorialLeave whether the current state moves on. A move with a wait is
 * parked in m_PendingMove and carried out by a later FrameStep, and inputs that arrive meanwhile
 * are dropped. The option methods build a pair of buttons, take one press or hold, and clear the
 * pair before the next is shown.
 */
#include "onboarding/SoapBoxSceneManager_Tutorial.h"

#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/AudioSource.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/PlayerOptionOnPress.h"
#include "soapbox/SoapBoxButtonId.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "startup/LoadingSetting.h"
#include "ui/CoordinateTools.h"
#include "ui/UiPanelHelper.h"

#include <string>

namespace zantho {

namespace {

// Stands in the time labels, since no clock runs here to fill them.
constexpr std::string_view CONST_NoTime = "--";
constexpr std::string_view CONST_HeldEmoji = "emoji_Happy";
// The pressed option stays on show this long before the row comes back.
constexpr float CONST_PressedOptionSec = 1.0f;
constexpr float CONST_ShowGridAgainSec = 0.1f;

// State entry times, pending moves and the emoji timer all use this one clock, so their values can
// be compared.
float Now() { return platform::GameClock::Time(); }

void SetText(platform::Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(std::string(text));
}

}  // namespace

void SoapBoxSceneManager_Tutorial::Fields(platform::FieldVisitor& v) {
  SoapBoxSceneManager::Fields(v);
  v("m_GuidePanel", m_GuidePanel);
  v("m_HoldOptionGuidePanel", m_HoldOptionGuidePanel);
  v("m_GuideAllSprites", m_GuideAllSprites);
  v("m_State", m_State);
}

void SoapBoxSceneManager_Tutorial::Methods(platform::MethodList& m) {
  SoapBoxSceneManager::Methods(m);
  // The names are what callers bind to, so they must stay as they are even if a method is renamed.
  // The lambdas hold this and must not be called once the controller is gone.
  m("TryPressGuide", [this] { TryPressGuide(); });
  m("TryPressStartEnterDuel_InTutorial", [this] { TryPressStartEnterDuel_InTutorial(); });
  m("IncrementState", [this] { IncrementState(); });
}

void SoapBoxSceneManager_Tutorial::SceneStartStep() {
  SoapBoxSceneManager::SceneStartStep();
  if (PanelHelper* guide = m_GuidePanel.Get()) {
    // ShowGuidePanel and SwitchGuideSprite look up their label and pictures in this collection, so
    // it has to be filled before either is used.
    m_GuidePanelUIs.SetupObj(&guide->GetGameObject());
  } else {
    platform::Log::Error("null == m_GuidePanel");
  }
  SwitchGuideSprite("");
  LoadingSetting::SetStoryIndex(CONST_StoryIndex);
  // The starting state is not entered through SetState, so its time is set here; otherwise a
  // time-out in that state would be measured from zero.
  m_StateEnteredTime = Now();
}

platform::Routine SoapBoxSceneManager_Tutorial::LateStart(float waitTime) {
  co_await platform::WaitSeconds(waitTime);
  // The normal view is switched on before LateStart2 hides the message line, the same order as in
  // EndTheDuel.
  SwitchToNormalUI();
  co_await platform::WaitFrames(1);
  co_await LateStart2();
}

// Replaces the replay's version, so no playback document is read and no covering panel is laid
// over the scene.
platform::Routine SoapBoxSceneManager_Tutorial::LateStart2() {
  if (m_ReplayPanel != nullptr) m_ReplayPanel->SetActive(false);
  HideMessageLine();
  SetText(m_TimeLabel, CONST_NoTime);
  SetText(m_DuelSecondLabel, CONST_NoTime);
  SetText(m_DuelHundredthLabel, CONST_NoTime);
  // The option row slides in once, as at a session's first frame.
  if (m_PlayerOptionSlideIn != nullptr && !m_IsPlayerOptionTweened) {
    m_IsPlayerOptionTweened = true;
    m_PlayerOptionSlideIn->PlayForward();
  }
  co_return;
}

// The guide speaks in the tutorial, not the message line.
void SoapBoxSceneManager_Tutorial::HideMessageLine() {
  if (m_MessageQueue != nullptr) m_MessageQueue->ShowUI(false);
}

// ---- running the script ------------------------------------------------------------

void SoapBoxSceneManager_Tutorial::FrameStep() {
  CheckEmojiTimer();
  // A due move is made before the step is looked up, so the new state's entry runs in this same
  // frame.
  if (m_PendingMove && Now() >= m_PendingMove->at) {
    // The target is copied out first because the reset destroys the stored move.
    const SoapBoxTutorialState next = m_PendingMove->next;
    m_PendingMove.reset();
    SetState(next);
  }
  const TutorialStep& step = TutorialStepOf(m_State);
  if (!m_EntryDone) {
    // Set before the entry runs, because Feed may change the state at once and clear the flag for
    // the next one. Setting it afterwards would mark that next state as entered and skip its
    // entry.
    m_EntryDone = true;
    RunEntry(step);
    Feed(TutorialInput::Entered);
    return;
  }
  if (step.leaveOn == TutorialInput::CustomerStanding) {
    // A timeOutSec of zero means no time-out. With 10, a state entered at 30 times out from 40 on.
    const bool timedOut = step.timeOutSec > 0.0f && Now() - m_StateEnteredTime >= step.timeOutSec;
    if (CheckFirstCustomerStanding(timedOut)) Feed(TutorialInput::CustomerStanding);
  }
}

void SoapBoxSceneManager_Tutorial::Feed(TutorialInput input) {
  if (m_PendingMove) return;  // the step is already on its way out
  const std::optional<TutorialMove> move = TutorialLeave(m_State, input);
  // An input the current state does not wait for has no effect.
  if (!move) return;
  if (move->afterSec > 0.0f) {
    // An input at time 12 with a wait of 1.5 is carried out by the first frame at or after 13.5.
    m_PendingMove = PendingMove{move->next, Now() + move->afterSec};
  } else {
    SetState(move->next);
  }
}

void SoapBoxSceneManager_Tutorial::IncrementState() {
  // From Exception on there is no further step. Below it the next state is the next number, so the
  // enum's values must follow the script's order without gaps.
  if (m_State >= SoapBoxTutorialState::Exception) return;
  // A parked move would otherwise fire later and overwrite the state chosen here.
  m_PendingMove.reset();
  SetState(static_cast<SoapBoxTutorialState>(static_cast<int32_t>(m_State) + 1));
}

// Records the change and does no entry work itself; FrameStep sees the cleared m_EntryDone and
// runs the entry.
void SoapBoxSceneManager_Tutorial::SetState(SoapBoxTutorialState state) {
  m_State = state;
  m_EntryDone = false;
  m_StateEnteredTime = Now();
}

void SoapBoxSceneManager_Tutorial::RunEntry(const TutorialStep& step) {
  // The act comes first, so the street has changed before the options and the guide appear. A step
  // without an act gets a null pointer and goes straight on.
  if (const Act act = ActOf(step.act)) (this->*act)();
  if (!step.option0.empty()) ShowStrategies(step.option0, step.option1, step.holdOptions);
  // The picture is chosen before the panel opens, so the panel does not show up with the previous
  // one.
  if (!step.picture.empty()) SwitchGuideSprite(step.picture);
  if (!step.guideText.empty()) ShowGuidePanel(step.guideText);
}

// ---- the guide ---------------------------------------------------------------------

void SoapBoxSceneManager_Tutorial::ShowGuidePanel(std::string_view textKey) {
  m_GuidePanelUIs.SetLabel(CONST_DescriptionLabel, platform::Localization::Get(textKey));
  if (PanelHelper* guide = m_GuidePanel.Get()) guide->Show(true);
}

void SoapBoxSceneManager_Tutorial::SwitchGuideSprite(std::string_view name) {
  // Shows the picture with this name and hides the others in the list; a name not in the list
  // hides them all.
  for (const std::string& picture : m_GuideAllSprites) {
    if (platform::Sprite* sprite = m_GuidePanelUIs.GetSprite(picture))
      sprite->GetGameObject().SetActive(picture == name);
  }
}

void SoapBoxSceneManager_Tutorial::TryPressGuide() {
  if (PanelHelper* guide = m_GuidePanel.Get()) guide->Show(false);
  SwitchGuideSprite("");
  Feed(TutorialInput::GuidePressed);
  // Until the options are held: once they are, the step is on its way out.
  if (m_State == SoapBoxTutorialState::WaitShowStrategies3_HoldOption && !m_PendingMove) {
    if (PanelHelper* hold = m_HoldOptionGuidePanel.Get()) hold->Show(true);
  }
}

// ---- options -----------------------------------------------------------------------

void SoapBoxSceneManager_Tutorial::ShowStrategies(std::string_view key0, std::string_view key1, bool hold) {
  // The previous pair is destroyed first, so two pairs are not in the row together.
  ForgetSelectButtons(true);
  const std::string_view keys[2] = {key0, key1};
  platform::Button* made[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    platform::Button* button = InitializeButton_Simple(platform::Localization::Get(keys[i]));
    // A missing button leaves its slot null, and a press on the remaining one is then ignored,
    // because the press handler needs both.
    if (button == nullptr) continue;
    made[i] = button;
    button->GetGameObject().SetName(std::to_string(i));
    if (!hold) {
      // The index is captured by value; the loop variable is gone by the time the button is
      // clicked.
      button->Clicked().Add(*this, [this, i] { TryPressPlayerOptionInShowStrategies(i); });
    } else if (auto* holder = button->GetGameObject().GetComponent<PlayerOptionOnPress>()) {
      holder->SetHoldTimer(CONST_TutorialHoldSec);
      holder->onHold.Add(*this, [this](std::string_view name) { Handler_PlayerOptionHold_Tutorial(name); });
    }
  }
  m_SelectButton0.Reset(made[0]);
  m_SelectButton1.Reset(made[1]);
  if (m_PlayerOptionGrid != nullptr) m_PlayerOptionGrid->Reposition();
}

void SoapBoxSceneManager_Tutorial::ForgetSelectButtons(bool destroy) {
  for (platform::Weak<platform::Button>* remembered : {&m_SelectButton0, &m_SelectButton1}) {
    // Gone rather than hidden: the next pair takes the names "0" and "1" again.
    if (platform::Button* button = remembered->Get(); destroy && button != nullptr)
      platform::GameObject::Destroy(button->GetGameObject());
    remembered->Reset();
  }
}

void SoapBoxSceneManager_Tutorial::TryPressPlayerOptionInShowStrategies(int optionIndex) {
  platform::Button* first = m_SelectButton0.Get();
  platform::Button* second = m_SelectButton1.Get();
  // The references are cleared by the first accepted press, so a second press on the same pair
  // ends here.
  if (first == nullptr || second == nullptr) return;
  if (m_PressAudio != nullptr) m_PressAudio->Play();
  platform::Button* chosen = optionIndex == 0 ? first : second;
  platform::GameObject::Destroy((chosen == first ? second : first)->GetGameObject());
  // The references are dropped without destroying, since the chosen button must outlive this call
  // for its animation and must not be removed by the next ShowStrategies.
  ForgetSelectButtons(false);
  StartRoutine(StartPressedOptionAnimation(platform::Weak<platform::Button>(chosen)));
  Feed(TutorialInput::OptionChosen);
}

platform::Routine SoapBoxSceneManager_Tutorial::StartPressedOptionAnimation(
    platform::Weak<platform::Button> pressed) {
  platform::GameObject* grid = m_PlayerOptionGrid != nullptr ? &m_PlayerOptionGrid->GetGameObject() : nullptr;
  // The button leaves the grid before the grid is switched off; as its child it would vanish with
  // it.
  if (platform::Button* button = pressed.Get())
    button->GetGameObject().SetParent(m_PlayerOptionBankParent, true);
  if (grid != nullptr) grid->SetActive(false);
  co_await platform::WaitSeconds(CONST_PressedOptionSec);
  // Looked up again, as the button may have been destroyed during the wait.
  if (platform::Button* button = pressed.Get()) platform::GameObject::Destroy(button->GetGameObject());
  if (grid != nullptr) grid->SetActive(true);
  co_await platform::WaitSeconds(CONST_ShowGridAgainSec);
  // The row is laid out again 1.1 seconds after the press: one second with the option on show and
  // 0.1 after the grid returns.
  if (m_PlayerOptionGrid != nullptr) {
    m_PlayerOptionGrid->SetAnimateSmoothly(true);
    m_PlayerOptionGrid->Reposition();
  }
}

void SoapBoxSceneManager_Tutorial::Handler_PlayerOptionHold_Tutorial(std::string_view buttonName) {
  // A name that does not give an option number is refused, and the script does not move.
  if (ParseButtonId(buttonName) < 0) return;
  ShowHeldEmoji();
  ForgetSelectButtons(true);
  if (PanelHelper* hold = m_HoldOptionGuidePanel.Get()) hold->Show(false);
  Feed(TutorialInput::OptionHeld);
}

void SoapBoxSceneManager_Tutorial::ShowHeldEmoji() {
  if (m_EmojiList.empty()) return;
  // The first emoji is the one used and the loop below hides the others. Without a listener it
  // appears where it last was.
  platform::Sprite* emoji = m_EmojiList.front();
  emoji->SetSpriteName(std::string(CONST_HeldEmoji));
  if (const SoapBoxCustomerAI* listener = FirstCustomer()) {
    const platform::GameObject* head = listener->HeadObject();
    CoordinateTools::Update2DFrom3DWorldPos(
        m_WorldCamera, m_UICamera,
        head != nullptr ? head->GetTransform().Position() : listener->GetTransform().Position(),
        &emoji->GetGameObject());
  }
  emoji->GetGameObject().SetActive(true);
  for (std::size_t i = 1; i < m_EmojiList.size(); ++i) m_EmojiList[i]->GetGameObject().SetActive(false);
  // Rewound before it is activated, so it counts from this hold and not from an earlier one.
  m_PressDownTimer.Rewind(Now());
  m_PressDownTimer.Active(true);
}

// ---- the duel offer ----------------------------------------------------------------

void SoapBoxSceneManager_Tutorial::TryPressStartEnterDuel_InTutorial() {
  // A press counts while the offer is up; hiding the offer below keeps a repeated press from
  // building a second pair.
  if (!IsDuelOfferShowing()) return;
  if (SoapBoxCustomerAI* partner = FirstCustomer()) {
    m_DuelCustomer.Reset(partner);
    partner->m_IsFollower = true;
  }
  m_EnterDuelObj->SetActive(false);
  // Nothing is fed to the script here. It moves on when one option of this pair is pressed and
  // OptionChosen arrives.
  ShowStrategies(CONST_DuelOption0, CONST_DuelOption1, false);
  SwitchToDuelUI();
}

}  // namespace zantho
