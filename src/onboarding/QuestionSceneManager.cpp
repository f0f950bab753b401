/*
 * Runs a short quiz whose pace is set by Update. The story holds it back until
 * Handler_EndConversation clears m_IsStory; after that Update shows a question once no button is
 * left, none is selected and the period has passed. A press scores the answer, moves
 * m_CurrentIndex on and starts a routine that removes the old buttons and, at its very end, clears
 * m_SelectedButton, which lets Update go on. The last answer also settles the language and plays
 * the closing fade, and TryGoTutorial then changes the scene when it is called.
 */
#include "onboarding/QuestionSceneManager.h"

#include "data/ZanthoConstant.h"
#include "onboarding/CheckNetizenSetLocalization.h"
#include "platform/core/Fields.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/AudioSource.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"
#include "startup/story/ConversationManager_Zantho.h"
#include "startup/story/ConversationTables.h"
#include "ui/SceneFind.h"

#include <algorithm>

namespace zantho {
namespace {

constexpr float CONST_ParkSec = 1.0f;
constexpr float CONST_ShowGridAgainSec = 0.1f;
constexpr float CONST_GridGlideSec = 1.0f;

// A sound whose source is missing is skipped silently, so the quiz does not depend on its audio.
void Play(const platform::Weak<platform::AudioSource>& audio) {
  if (platform::AudioSource* source = audio.Get()) source->Play();
}

}  // namespace

void QuestionSceneManager::Fields(platform::FieldVisitor& v) {
  v("m_UIRoot", m_UIRoot);
  v("m_PlayStoryIndex", m_PlayStoryIndex);
  v("m_PlayerOptionTween", m_PlayerOptionTween);
  v("m_PlayerOptionGrid", m_PlayerOptionGrid);
  v("m_PlayerButtonTemplate", m_PlayerButtonTemplate);
  v("m_PlayerOptionBankParent", m_PlayerOptionBankParent);
  v("m_CustomerDialog", m_CustomerDialog);
  v("m_StoryLabel", m_StoryLabel);
  v("m_FinishTweenAlpha", m_FinishTweenAlpha);
  v("m_PressAudio", m_PressAudio);
  v("m_UpAudio", m_UpAudio);
}

void QuestionSceneManager::Methods(platform::MethodList& m) {
  m("TryGoTutorial", [this] { TryGoTutorial(); });
}

void QuestionSceneManager::OnCreate() {
  if (platform::Localization::Language() == ZanthoConstant::PrefsKey_Language_English) {
    // Start checks this flag and opens no conversation while the scene change is under way.
    // m_IsStory then stays true, which keeps Update idle as well.
    m_Leaving = true;
    TryGoTutorial();
    return;
  }
  m_StoryPanel.Reset(SceneFind::ObjectFind(m_UIRoot.Get(), CONST_StoryPanelPath));
}

void QuestionSceneManager::Start() {
  if (m_Leaving) return;
  if (platform::GameObject* dialog = m_CustomerDialog.Get())
    m_CustomerDialogLabel.Reset(dialog->GetComponentInChildren<platform::Label>());
  auto& conversation = GetGameObject().AddComponent<ConversationManager_Zantho>();
  // Both receivers are attached before the conversation is activated below, so neither its first
  // text nor its end can be missed.
  conversation.onSetContnet.Add(*this, [this](std::string_view key) { SetContent(key); });
  conversation.onEndConversation.Add(*this, [this] { Handler_EndConversation(); });
  ConversationTables::LoadConversationData(conversation);
  if (!conversation.CanPlay(m_PlayStoryIndex)) {
    // Without its story the questionnaire still asks its questions.
    platform::Log::Warning("QuestionSceneManager no story " + std::to_string(m_PlayStoryIndex) +
                           " to play: asking the questions");
    Handler_EndConversation();
    return;
  }
  conversation.ActiveConversation(m_PlayStoryIndex);
}

void QuestionSceneManager::SetContent(std::string_view key) {
  if (platform::Label* label = m_StoryLabel.Get()) label->SetText(platform::Localization::Get(key));
}

// Start calls this directly when the story cannot be played, so it must not rely on a conversation
// having run.
void QuestionSceneManager::Handler_EndConversation() {
  m_IsStory = false;
  if (platform::GameObject* panel = m_StoryPanel.Get()) panel->SetActive(false);
}

void QuestionSceneManager::Update() {
  // The selection is tested besides the buttons because the routine empties m_Buttons well before
  // it ends. Without that test the next question could appear while the grid is still gliding.
  if (m_IsStory || m_SelectedButton != nullptr || !m_Buttons.empty()) return;
  const float now = platform::GameClock::UnscaledTime();
  if (now < m_AddNewButtonNextTime) return;
  // A question shown at 10 seconds sets the next time to 13, so however fast it is answered the
  // following one does not come sooner.
  m_AddNewButtonNextTime = now + m_AddNewButtonPeriodSec;
  ShowCurrentQuestion();
}

platform::GameObject* QuestionSceneManager::GridObject() const {
  platform::Grid* grid = m_PlayerOptionGrid.Get();
  return grid != nullptr ? &grid->GetGameObject() : nullptr;
}

void QuestionSceneManager::ShowCurrentQuestion() {
  // With the quiz over and its buttons gone, Update still calls this once a period, and this bound
  // turns those calls into nothing. The index also selects the row of m_OptionTable, which
  // therefore needs one row for each question.
  if (m_CurrentIndex >= static_cast<int>(m_QuestionTable.size())) return;
  const auto question = static_cast<size_t>(m_CurrentIndex);
  if (platform::Label* label = m_CustomerDialogLabel.Get())
    label->SetText(platform::Localization::Get(m_QuestionTable[question]));
  if (platform::GameObject* dialog = m_CustomerDialog.Get())
    dialog->GetTransform().SetLocalPosition(CONST_CustomerDialogInitPos);

  const std::vector<std::string>& options = m_OptionTable[question];
  for (size_t i = 0; i < options.size(); ++i) {
    platform::Button* button = InitializeButton_Simple(platform::Localization::Get(options[i]));
    // A failed option is left out and the rest are still offered. If all fail, m_Buttons stays
    // empty and Update tries the same question again a period later.
    if (button == nullptr) continue;
    // The option's own index goes into both the handler and the object's name, as its place in
    // m_Buttons can differ: if option 1 fails, options 0, 2 and 3 sit at places 0, 1 and 2.
    const int index = static_cast<int>(i);
    button->Clicked().Add(*this, [this, index] { TryPressPlayerOption(index); });
    button->GetGameObject().SetName(std::to_string(index));
    m_Buttons.push_back(button);
  }

  if (platform::Grid* grid = m_PlayerOptionGrid.Get()) grid->Reposition();
  // The option panel slides in for the first question only; later questions find it already in
  // place.
  if (!m_IsPlayerOptionTweened) {
    if (platform::TweenPosition* slideIn = m_PlayerOptionTween.Get()) slideIn->PlayForward();
    m_IsPlayerOptionTweened = true;
  }
}

platform::Button* QuestionSceneManager::InitializeButton_Simple(std::string_view text) {
  platform::GameObject* buttonObj = platform::GameObject::Instantiate(m_PlayerButtonTemplate, GridObject());
  if (buttonObj == nullptr) {
    platform::Log::Error("InitializeButton_Simple() null == buttonObj");
    return nullptr;
  }
  buttonObj->SetActive(true);
  auto* button = buttonObj->GetComponent<platform::Button>();
  platform::GameObject* labelObj = buttonObj->Find(CONST_ButtonLabelPath);
  auto* label = labelObj != nullptr ? labelObj->GetComponent<platform::Label>() : nullptr;
  if (button == nullptr || label == nullptr) {
    platform::Log::Error(button == nullptr ? "InitializeButton_Simple() null == button"
                                           : "InitializeButton_Simple() null == buttonText");
    // The copy is already a child of the grid and would take up a cell there, so it is removed
    // before giving up.
    platform::GameObject::Destroy(*buttonObj);
    return nullptr;
  }
  label->SetText(std::string(text));
  return button;
}

void QuestionSceneManager::TryPressPlayerOption(int index) {
  // From an accepted press until the routine ends, further presses are ignored, so the score and
  // the index move once per question.
  if (m_SelectedButton != nullptr) return;
  const std::string name = std::to_string(index);
  const auto chosen = std::find_if(m_Buttons.begin(), m_Buttons.end(), [&name](platform::Button* button) {
    return button->GetGameObject().Name() == name;
  });
  // Only an option on show can be chosen, so no press counts twice for one question.
  if (chosen == m_Buttons.end()) {
    platform::Log::Warning("TryPressPlayerOption() no option " + name + " on show");
    return;
  }
  Play(m_PressAudio);
  const auto question = static_cast<size_t>(m_CurrentIndex);
  // Answers are zero-based option indices. With the table {2, 3}, pressing option 2 and then
  // option 3 brings m_CorrectTimes to 2. This must come before m_CurrentIndex moves on.
  if (question < m_AnswerTable.size() && index == m_AnswerTable[question]) ++m_CorrectTimes;

  m_SelectedButton = *chosen;
  for (platform::Button* button : m_Buttons) {
    if (button != m_SelectedButton) button->GetGameObject().SetActive(false);
  }
  // The routine dereferences m_SelectedButton in its first statement, so the choice is stored
  // before it starts.
  StartRoutine(StartSelectedButtonAnimation());

  ++m_CurrentIndex;
  // After the first of two questions the index is 1 and the method ends here; after the second it
  // is 2 and the closing steps run at once, alongside the button routine.
  if (m_CurrentIndex < static_cast<int>(m_QuestionTable.size())) return;
  ApplyAnswersToLanguage();
  Play(m_UpAudio);
  if (platform::TweenAlpha* fade = m_FinishTweenAlpha.Get()) fade->PlayForward();
}

void QuestionSceneManager::ApplyAnswersToLanguage() {
  const std::string language = platform::Localization::Language();
  if (m_CorrectTimes >= static_cast<int>(m_QuestionTable.size())) {
    // Written out at once: a phone may end the app before the next save.
    platform::KeyValueStore::Current().SetIntNow(ZanthoConstant::PrefsKey_NetizenLanguage, 1);
    // Other languages stay as they are here; for them the stored flag alone carries the result,
    // and CheckNetizenSetLocalization reads it when a language is chosen.
    if (language == ZanthoConstant::PrefsKey_Language_TraditionalChinese)
      platform::Localization::SetLanguage(ZanthoConstant::PrefsKey_Language_TraditionalChineseNetizen);
    return;
  }
  const std::string_view suffix = CheckNetizenSetLocalization::CONST_NetizenSuffix;
  // A miss strips the suffix from the current language, so a name X followed by Netizen becomes X.
  // A name without the suffix is left alone, and nothing is written to the store.
  const size_t at = language.find(suffix);
  if (at == std::string::npos) return;
  std::string plain = language;
  plain.erase(at, suffix.size());
  platform::Localization::SetLanguage(plain);
}

platform::Routine QuestionSceneManager::StartSelectedButtonAnimation() {
  // The chosen button leaves the grid first, since hiding the grid in the next step would hide its
  // children too.
  m_SelectedButton->GetGameObject().SetParent(m_PlayerOptionBankParent.Get(), true);
  if (platform::GameObject* grid = GridObject()) grid->SetActive(false);
  if (platform::GameObject* dialog = m_CustomerDialog.Get())
    dialog->GetTransform().SetLocalPosition(CONST_CustomerDialogOffPos);
  co_await platform::WaitSeconds(CONST_ParkSec);

  // The chosen button is still listed in m_Buttons, so this loop destroys it together with the
  // hidden ones.
  for (platform::Button* button : m_Buttons) platform::GameObject::Destroy(button->GetGameObject());
  m_Buttons.clear();
  if (platform::GameObject* grid = GridObject()) grid->SetActive(true);
  co_await platform::WaitSeconds(CONST_ShowGridAgainSec);

  if (platform::Grid* grid = m_PlayerOptionGrid.Get()) {
    grid->SetAnimateSmoothly(true);
    grid->Reposition();
  }
  co_await platform::WaitSeconds(CONST_GridGlideSec);
  // The next set of options appears in its cells rather than gliding in.
  if (platform::Grid* grid = m_PlayerOptionGrid.Get()) grid->SetAnimateSmoothly(false);
  // Cleared last to hold Update off through all three waits, 1 + 0.1 + 1 = 2.1 seconds.
  m_SelectedButton = nullptr;
}

void QuestionSceneManager::TryGoTutorial() { LoadingSetting::ChangeSceneBySceneName(CONST_SceneTutorial); }

}  // namespace zantho
