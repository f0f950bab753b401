// The consultation's flow: choosing a follower, paying, asking, answering and the end.

#include "consult/ConsultConfirmPanel.h"
#include "consult/ConsultPanelHelper.h"
#include "consult/ConsultResultPanelHelper.h"
#include "consult/ConsultRules.h"
#include "consult/ConsultSceneManager.h"
#include "consult/FollowerSelectionPanelHelper.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "platform/world/AudioSource.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/CustomerDialogHelper.h"
#include "ui/ReplacePlaceholder.h"

#include <algorithm>
#include <cmath>

namespace zantho {
namespace {

// Runs one consultation from picking a follower to the result panel. The TrySelect methods set a
// kind and an index, and RefreshFollower turns them into the current follower. TryConfirmConsult
// takes the money, remembers the follower's starting level and value, and asks the first question.
// FillAnswerButtons then builds the buttons for that question, so it has to run after
// PickCustomerDialog. A press goes through TryPressPlayerOption to StartAfterAnswer, which either
// asks again or ends in TryShowVictoryPanel. While m_IsInConsult is set, selecting and paying are
// refused, which keeps the current follower fixed until the end or TrySuspendConsult.
constexpr float CONST_ParkSec = 1.0f;
constexpr float CONST_ShowGridAgainSec = 0.1f;
constexpr float CONST_GridGlideSec = 1.0f;
constexpr int CONST_ShuffleSwaps = 10;

// Floors toward minus infinity, so 7.9 becomes 7 and -0.5 becomes -1, where a plain cast would
// give 0. It prepares the value for display; the follower keeps its fraction.
int32_t RoundedDown(float value) { return static_cast<int32_t>(std::floor(value)); }

}  // namespace

// ---- choosing -------------------------------------------------------------------

void ConsultSceneManager::TrySelectFollower(std::string_view kind) {
  if (m_IsInConsult) return;
  // A new kind starts at its first follower, while choosing the same kind again keeps the index
  // and just refreshes the view.
  if (kind != m_CurrentSelectFollowerPrefab) m_SelectFollowerIndex = 0;
  m_CurrentSelectFollowerPrefab = std::string(kind);
  RefreshFollower();
}

void ConsultSceneManager::TrySelectLeftFollower() {
  if (m_IsInConsult || m_SelectFollowerIndex <= 0) return;
  --m_SelectFollowerIndex;
  RefreshFollower();
}

void ConsultSceneManager::TrySelectRightFollower() {
  if (m_IsInConsult || m_CurrentSelectFollowerArray == nullptr) return;
  // The index may grow up to size - 1. With three followers, index 1 moves to 2, and at index 2
  // the call returns without a change.
  if (m_SelectFollowerIndex + 1 >= static_cast<int32_t>(m_CurrentSelectFollowerArray->Followers.size()))
    return;
  ++m_SelectFollowerIndex;
  RefreshFollower();
}

// Derives everything on the selection screen from the kind and the index, so callers change those
// two and then call this. The array pointer refers into the player's Pages and is looked up afresh
// here; using find also means that asking for an unknown kind adds no empty page.
void ConsultSceneManager::RefreshFollower() {
  auto& pages = ZanthoStaticData::PlayerData().FollowerData().Pages;
  const auto page = pages.find(m_CurrentSelectFollowerPrefab);
  m_CurrentSelectFollowerArray = page != pages.end() ? &page->second : nullptr;
  // No page yet is an ordinary state (no follower of the kind so far): the list is empty.
  if (m_CurrentSelectFollowerArray == nullptr)
    platform::Log::Info("RefreshFollower() no follower of the kind " + m_CurrentSelectFollowerPrefab);
  const size_t count =
      m_CurrentSelectFollowerArray != nullptr ? m_CurrentSelectFollowerArray->Followers.size() : 0;
  // Clamping comes before the cast because a negative index would turn into a huge unsigned one. A
  // position past the end yields no follower instead of reading outside the list.
  const auto position = static_cast<size_t>(std::max(0, m_SelectFollowerIndex));
  m_CurrentFollowerData = position < count ? m_CurrentSelectFollowerArray->Followers[position] : nullptr;

  ShowFollower(m_CurrentFollowerData);
  if (platform::Button* button = m_ConfirmConsultButton.Get()) button->GetGameObject().SetActive(count > 0);
  // The left arrow needs an index other than 0 and the right one a follower after this one. With
  // three followers, index 0 shows only the right arrow, index 1 both and index 2 only the left.
  if (FollowerSelectionPanelHelper* selection = m_FollowerSelectionPanel.Get())
    selection->ShowArrows(count > 0 && m_SelectFollowerIndex != 0, count > 0 && position + 1 < count);
  RefreshConsultButton();
}

// The button's text and its enabled state both come from the rules in ConsultButtonFor.
// ChooseFollower, TryShowConfirmConsult and Pay read that enabled state back as the permission to
// consult, so it has to be current before they run.
void ConsultSceneManager::RefreshConsultButton() {
  const bool consulted =
      m_CurrentFollowerData != nullptr && ZanthoStaticData::s_HasConsulted.contains(m_CurrentFollowerData);
  const ConsultButtonState state = ConsultButtonFor(m_HasMaxLevelFollower, consulted);
  if (platform::Button* button = m_ConfirmConsultButton.Get()) button->SetInteractive(state.Enabled);
  if (platform::Label* label = m_ConfirmConsultButtonText.Get())
    label->SetText(platform::Localization::Get(state.Key));
}

// Selects by kind and position without arrow presses, and returns true only if that follower is
// reached and the consult button is enabled. For position 2 it steps from 0 to 1 to 2; with just
// two followers it stops at 1 and returns false.
bool ConsultSceneManager::ChooseFollower(std::string_view kind, int32_t position) {
  if (m_IsInConsult) return false;
  TrySelectFollower(kind);
  while (m_SelectFollowerIndex < position && m_CurrentFollowerData != nullptr) {
    const int32_t before = m_SelectFollowerIndex;
    TrySelectRightFollower();
    // An unchanged index means the end of the list was reached; without this exit the loop would
    // never finish.
    if (m_SelectFollowerIndex == before) break;
  }
  const platform::Button* button = m_ConfirmConsultButton.Get();
  return m_SelectFollowerIndex == position && m_CurrentFollowerData != nullptr && button != nullptr &&
         button->IsInteractive();
}

// ---- paying ---------------------------------------------------------------------

void ConsultSceneManager::TryShowConfirmConsult() {
  ConsultConfirmPanel* confirm = m_StartConsultConfirmPanel.Get();
  const platform::Button* button = m_ConfirmConsultButton.Get();
  // An absent button does not block the panel here, but a disabled one does.
  if (confirm == nullptr || m_IsInConsult || (button != nullptr && !button->IsInteractive())) return;
  // Starts from the lowest slider position and then recomputes the cost text, so the panel does
  // not open with the choice left from last time.
  confirm->SetSlider(0.0f, {});
  OnChangeStartConsultScrollBar();
  OpenPanel(confirm, true);
}

void ConsultSceneManager::TryHideConfirmConsult() { ClosePanel(m_StartConsultConfirmPanel.Get()); }

// Recomputes cost, number of questions and marker from the slider, so it can be called again
// whenever the slider or the money changes. Money equal to the cost is enough to confirm.
void ConsultSceneManager::OnChangeStartConsultScrollBar() {
  ConsultConfirmPanel* confirm = m_StartConsultConfirmPanel.Get();
  if (confirm == nullptr) return;
  const ConsultOption option = ConsultOptionFromSlider(confirm->SliderValue());
  std::string text = platform::Localization::Get("Consult.StartConsult.Cost");
  text = ReplacePlaceholder(std::move(text), "(cost)", std::to_string(option.Cost));
  text = ReplacePlaceholder(std::move(text), "(times)", std::to_string(option.Times));
  confirm->SetConfirm(ZanthoStaticData::PlayerData().Money >= option.Cost, std::move(text));
  confirm->SetSpriteBackground(option.Marker);
}

void ConsultSceneManager::TryConfirmConsult() {
  ConsultConfirmPanel* confirm = m_StartConsultConfirmPanel.Get();
  if (m_CurrentFollowerData == nullptr || confirm == nullptr || m_IsInConsult) return;
  // Reads the option from the slider again, so what is charged follows from the same mapping that
  // produced the text on the panel.
  const ConsultOption option = ConsultOptionFromSlider(confirm->SliderValue());
  ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  // The money decides here, not the button's last state: a slider that reported before the
  // money changed must not let the player pay what they do not have.
  if (player.Money < option.Cost) {
    platform::Log::Warning("TryConfirmConsult() money " + std::to_string(player.Money) + " < cost " +
                           std::to_string(option.Cost));
    OnChangeStartConsultScrollBar();
    return;
  }
  TryHideConfirmConsult();
  // The number of questions picks the place: 1 is the room, 2 the cafe and any other number the
  // hotel.
  const std::string& background = option.Times == 1   ? m_BackgroundRoomTexture
                                  : option.Times == 2 ? m_BackgroundCafeTexture
                                                      : m_BackgroundHotelTexture;
  if (platform::Texture* texture = m_BackgroundTex.Get()) texture->SetMainTexture(background);
  player.Money -= option.Cost;
  ShowMoney();
  m_RoundQuestionTimes = option.Times;
  // Saves right after the money is taken, before the first question, so the payment is already
  // stored if the consultation is never finished.
  LoadPlayerData::Save();

  // These starting values must be taken before the first answer changes the follower. The exact
  // value lets TrySuspendConsult restore the fraction, while the rounded one is for the panels.
  m_PreviousLevel = m_CurrentFollowerData->ReligionLevel;
  m_PreviousExactValue = m_CurrentFollowerData->ReligionValue;
  m_PreviousValue = RoundedDown(m_PreviousExactValue);
  if (ConsultPanelHelper* panel = m_ConsultPanel.Get()) panel->ShowReligion(m_PreviousLevel, m_PreviousValue);
  // Marked before RefreshFollower, because that call reads this set to decide the state of the
  // consult button.
  ZanthoStaticData::s_HasConsulted.insert(m_CurrentFollowerData);

  // Builds the character anew, which may add the lasting skull effect. RemoveAllEffects has to
  // follow it so that the consultation begins with no effects around the follower.
  RefreshFollower();
  RemoveAllEffects();
  ShowConsultScreen();
  // PickCustomerDialog chooses from these rows, so they are gathered first. They belong to this
  // follower's kind and serve all questions of the round.
  m_CustomerRelativeConsult.clear();
  for (const ConsultSetting& row : ZanthoStaticData::m_ConsultSetting) {
    if (row.Customer == m_CurrentFollowerData->Prefab) m_CustomerRelativeConsult.push_back(row);
  }
  PickCustomerDialog();
  // Clears the button chosen in the last question of an earlier round; while it is set,
  // TryPressPlayerOption ignores presses.
  m_SelectedButton.Reset();
  m_IsInConsult = true;
  m_CurrentAnswerTimes = 0;
}

// Does in one call what the player does with the slider and the confirm button. The slider is set
// after TryShowConfirmConsult because that resets it to 0. TryConfirmConsult returns nothing, so
// m_IsInConsult tells whether it went through: it stays false if the money was too low.
bool ConsultSceneManager::Pay(int32_t times) {
  ConsultConfirmPanel* confirm = m_StartConsultConfirmPanel.Get();
  const platform::Button* button = m_ConfirmConsultButton.Get();
  if (confirm == nullptr || button == nullptr || !button->IsInteractive() || m_IsInConsult) return false;
  TryShowConfirmConsult();
  confirm->SetSlider(ConsultSliderValue(times), {});
  OnChangeStartConsultScrollBar();
  TryConfirmConsult();
  return m_IsInConsult;
}

// ---- asking ---------------------------------------------------------------------

void ConsultSceneManager::PickCustomerDialog() {
  // The old question is kept before clearing because the pick below takes it into account along
  // with how often questions were shown.
  m_PreviousConsultQuestion = m_CurrentConsultQuestion;
  m_CurrentConsultQuestion.clear();
  const std::vector<size_t> picks = GenerateQuestionIndiceFromShownTimeMap(
      m_CustomerRelativeConsult, m_QuestionShownTimeMap, m_PreviousConsultQuestion);
  if (!picks.empty()) {
    // A pick is the index of a row, and a row pairs one question with one answer. Just the
    // question is taken from it; FillAnswerButtons later collects the rows that share it.
    const size_t pick =
        picks[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(picks.size())))];
    m_CurrentConsultQuestion = m_CustomerRelativeConsult[pick].Question;
  }
  if (m_CurrentConsultQuestion.empty()) {
    platform::Log::Warning("null == m_CurrentConsultQuestion");
    return;
  }
  // A question not counted yet starts at 0 in the map, so its first showing makes it 1.
  ++m_QuestionShownTimeMap[m_CurrentConsultQuestion];
  ShowQuestionBubble(platform::Localization::Get(m_CurrentConsultQuestion));
}

platform::GameObject* ConsultSceneManager::GridObject() const {
  platform::Grid* grid = m_PlayerOptionGridLayout.Get();
  return grid != nullptr ? &grid->GetGameObject() : nullptr;
}

// Replaces the buttons of the last question with those of the current one. Old buttons are hidden
// and moved to the spare list first, so InitializeButton can reuse them at once.
void ConsultSceneManager::FillAnswerButtons() {
  for (const platform::Weak<platform::Button>& button : m_Buttons) {
    if (platform::Button* listed = button.Get()) listed->GetGameObject().SetActive(false);
  }
  m_RecycleButtons.splice(m_RecycleButtons.end(), m_Buttons);

  std::vector<ConsultSetting> rows;
  for (const ConsultSetting& row : m_CustomerRelativeConsult) {
    if (row.Question == m_CurrentConsultQuestion) rows.push_back(row);
  }
  if (rows.empty()) return;
  const int count = static_cast<int>(rows.size());
  // Shuffling before the cut below varies which answers appear as well as their order: with five
  // rows and a limit of three, any three may be shown. A swap of a row with itself is harmless.
  for (int swap = 0; swap < CONST_ShuffleSwaps; ++swap) {
    const auto a = static_cast<size_t>(platform::Random::Range(0, count));
    const auto b = static_cast<size_t>(platform::Random::Range(0, count));
    std::swap(rows[a], rows[b]);
  }
  m_Answers.clear();
  const size_t shown = std::min(static_cast<size_t>(std::max(0, m_RoundAnswerMax)), rows.size());
  for (size_t i = 0; i < shown; ++i) {
    if (InitializeButton(rows[i]) == nullptr) continue;
    // Recorded only once the button exists, since TryPressPlayerOption accepts nothing but the
    // keys in this map.
    m_Answers[rows[i].Answer] = rows[i];
  }
  if (platform::Grid* grid = m_PlayerOptionGridLayout.Get()) grid->Reposition();
}

// Takes the first spare button that still exists, dropping dead references on the way, and creates
// a new one from the sample when none is left. Returns null if no usable button comes out, and the
// caller then skips that answer.
platform::Button* ConsultSceneManager::InitializeButton(const ConsultSetting& row) {
  platform::GameObject* grid = GridObject();
  platform::GameObject* buttonObj = nullptr;
  while (!m_RecycleButtons.empty() && buttonObj == nullptr) {
    platform::Button* spare = m_RecycleButtons.front().Get();
    m_RecycleButtons.pop_front();
    if (spare != nullptr) buttonObj = &spare->GetGameObject();
  }
  if (buttonObj != nullptr) {
    buttonObj->SetParent(grid, false);
  } else {
    buttonObj = platform::GameObject::Instantiate(m_PlayerButtonSample, grid);
  }
  if (buttonObj == nullptr) {
    platform::Log::Error("InitializeButton() null == newButton");
    return nullptr;
  }
  auto* button = buttonObj->GetComponent<platform::Button>();
  if (button == nullptr) {
    platform::Log::Error("InitializeButton() null == button");
    return nullptr;
  }
  platform::GameObject* labelObj = buttonObj->Find(CONST_ButtonLabelPath);
  auto* label = labelObj != nullptr ? labelObj->GetComponent<platform::Label>() : nullptr;
  if (label == nullptr) {
    platform::Log::Error("InitializeButton() null == buttonText");
    // Without a label the button cannot show an answer, so it goes to the back of the spare list
    // and the answer gets no button.
    m_RecycleButtons.emplace_back(button);
    return nullptr;
  }
  buttonObj->SetActive(true);
  // The object's name carries the answer key. TryPressPlayerOption and AnswersOnShow identify a
  // button by it.
  buttonObj->SetName(row.Answer);
  // A reused button still has the handler of its former answer; left in place, one click would
  // report two keys.
  button->Clicked().Clear();
  // The handler needs its own copy of the key, because row refers to an element of a vector that
  // is gone by the time of the click.
  const std::string key = row.Answer;
  button->Clicked().Add(*this, [this, key] { TryPressPlayerOption(key); });
  label->SetText(platform::Localization::Get(row.Answer));
  m_Buttons.emplace_back(button);
  return button;
}

// ---- answering ------------------------------------------------------------------

void ConsultSceneManager::TryPressPlayerOption(const std::string& answerKey) {
  // The click sound comes before the checks, so a press that is then ignored is still heard.
  if (platform::AudioSource* press = m_PressStrategyAudio.Get()) press->Play();
  if (m_SelectedButton || m_CurrentFollowerData == nullptr || !m_IsInConsult) return;
  // Only an answer on show counts, so no press answers a question twice or before it is asked.
  const auto shown = m_Answers.find(answerKey);
  if (shown == m_Answers.end()) return;
  const int32_t value = shown->second.ReligionValue;
  // The full value is added and the fraction kept; the panel shows the rounded-down sum. From 4.5,
  // an answer worth 3 gives 7.5 and shows 7.
  m_CurrentFollowerData->ReligionValue += static_cast<float>(value);
  if (ConsultPanelHelper* panel = m_ConsultPanel.Get())
    panel->ShowReligionValue(RoundedDown(m_CurrentFollowerData->ReligionValue));
  PlayReaction(value);
  ++m_CurrentAnswerTimes;

  for (const platform::Weak<platform::Button>& listed : m_Buttons) {
    platform::Button* button = listed.Get();
    if (button == nullptr) continue;
    // Only the first button with this name becomes the selected one. The others are hidden, while
    // the selected one stays visible for StartAfterAnswer to move.
    if (button->GetGameObject().Name() == answerKey && !m_SelectedButton) {
      m_SelectedButton.Reset(button);
    } else {
      button->GetGameObject().SetActive(false);
    }
  }
  // The handle is kept so that TrySuspendConsult can stop the routine during one of its waits.
  m_AfterAnswerRoutine = StartRoutine(StartAfterAnswer());
}

// Lists keys in button order, and nothing outside a consultation or while an answer is being
// played out. Buttons hidden by themselves or through their parent are left out.
std::vector<std::string> ConsultSceneManager::AnswersOnShow() const {
  std::vector<std::string> keys;
  if (!m_IsInConsult || m_SelectedButton) return keys;
  for (const platform::Weak<platform::Button>& listed : m_Buttons) {
    const platform::Button* button = listed.Get();
    if (button != nullptr && button->GetGameObject().ActiveInHierarchy())
      keys.push_back(button->GetGameObject().Name());
  }
  return keys;
}

bool ConsultSceneManager::Answer(const std::string& answerKey) {
  const std::vector<std::string> keys = AnswersOnShow();
  if (std::find(keys.begin(), keys.end(), answerKey) == keys.end()) return false;
  TryPressPlayerOption(answerKey);
  return true;
}

platform::Routine ConsultSceneManager::StartAfterAnswer() {
  // A local copy keeps pointing at this button across the waits, whatever happens to the member
  // meanwhile.
  platform::Weak<platform::Button> selected = m_SelectedButton;
  // The button leaves the grid before the grid is hidden, otherwise it would vanish with it
  // instead of staying on show for the first second.
  if (platform::Button* button = selected.Get())
    button->GetGameObject().SetParent(m_PlayerButtonBank.Get(), true);
  if (platform::GameObject* grid = GridObject()) grid->SetActive(false);
  co_await platform::WaitSeconds(CONST_ParkSec);

  if (platform::Button* button = selected.Get()) button->GetGameObject().SetActive(false);
  // It must leave the shown list before it joins the spare one, or the next FillAnswerButtons
  // would list it as spare a second time.
  m_Buttons.remove_if(
      [&selected](const platform::Weak<platform::Button>& listed) { return listed == selected.Get(); });
  m_RecycleButtons.push_back(selected);
  if (platform::GameObject* grid = GridObject()) grid->SetActive(true);
  co_await platform::WaitSeconds(CONST_ShowGridAgainSec);

  if (platform::Grid* grid = m_PlayerOptionGridLayout.Get()) {
    grid->SetAnimateSmoothly(true);
    grid->Reposition();
  }
  co_await platform::WaitSeconds(CONST_GridGlideSec);
  // The count already includes this answer. With three questions paid, counts 1 and 2 lead to
  // another question and 3 to the result. Presses stay blocked until the new question is picked.
  if (m_CurrentAnswerTimes < m_RoundQuestionTimes) {
    PickCustomerDialog();
    m_SelectedButton.Reset();
  } else {
    TryShowVictoryPanel();
  }
}

// ---- the end --------------------------------------------------------------------

void ConsultSceneManager::TryShowVictoryPanel() {
  ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  // Needs a current follower. The press that led here has checked for one, and selection is
  // refused during a consultation.
  ZanthoFollowerData& follower = *m_CurrentFollowerData;
  // Reaching the threshold raises the level once and sets the value to 0, so any surplus is
  // dropped. The comparison uses the exact value, not the rounded one on the panel.
  if (follower.ReligionValue >= static_cast<float>(ZanthoFollowerData::CONST_MaxLevelReligionValue)) {
    follower.ReligionValue = 0.0f;
    follower.IncreaseReligionLevel();
    CountLevelUp(follower.ReligionLevel);
    if (player.m_FollowerMaxLevel.GetInt(follower.Prefab) < follower.ReligionLevel)
      player.m_FollowerMaxLevel.TryAdd(follower.Prefab, std::to_string(follower.ReligionLevel));
    platform::Weak<platform::AudioSource>& sound =
        follower.ReligionLevel == ZanthoFollowerData::CONST_MaxReligionLevel ? m_AudioDown : m_AudioUp;
    if (platform::AudioSource* audio = sound.Get()) audio->Play();
  }
  PlayerDataAchievement& achievements = player.m_PlayerDataAchievement;
  const int32_t victories = achievements.GetSpecifiedValue(PlayerDataAchievement::ConsultVictoryTimes);
  // The second finished consultation of the game brings a room item.
  if (victories == 1) ++player.ReadyToReceiveRoomItemNum;
  achievements.SetSpecifiedValue(PlayerDataAchievement::ConsultVictoryTimes, victories + 1);

  HideBubble();
  ResetFace();
  if (ConsultResultPanelHelper* result = m_ConsultResultPanel.Get()) {
    // Compares the state stored at payment with the one after a possible level-up, which is why
    // this follows the level change. The ribbon appears only if the two levels differ.
    result->UpdateReligionValues(m_PreviousLevel, follower.ReligionLevel, m_PreviousValue,
                                 RoundedDown(follower.ReligionValue));
    result->ShowRibbon(follower.ReligionLevel != m_PreviousLevel);
    OpenPanel(result, true);
  }
  m_IsInConsult = false;
  // Saves last, so the level, the counters and any room items earned above are stored together.
  LoadPlayerData::Save();
}

// A level without a counter name is not counted and brings no room item. The increment comes
// first, so a count of 1 below means the first time that level was reached.
void ConsultSceneManager::CountLevelUp(int32_t newLevel) {
  const LevelUpCount count = LevelUpCountFor(newLevel);
  if (count.Counter.empty()) return;
  ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  player.m_PlayerDataAchievement.IncrementSpecifiedValue(count.Counter, 1);
  if (count.RoomItemEveryTime || player.m_PlayerDataAchievement.GetSpecifiedValue(count.Counter) == 1)
    ++player.ReadyToReceiveRoomItemNum;
}

void ConsultSceneManager::TryCloseVictoryPanel() {
  ClosePanel(m_ConsultResultPanel.Get());
  ShowSelectionScreen();
  RefreshFollower();
}

// Ends a consultation early from any point, including during the waits after an answer. The
// follower's value is restored only while a consultation runs, since the stored value belongs to
// the follower who was paid for. The money spent and the mark in s_HasConsulted stay.
void ConsultSceneManager::TrySuspendConsult() {
  platform::Log::Warning("TrySuspendConsult");
  // The value as it was before the first answer, fraction included: abandoning takes back
  // what the answers gave and nothing more.
  if (m_IsInConsult && m_CurrentFollowerData != nullptr)
    m_CurrentFollowerData->ReligionValue = m_PreviousExactValue;
  HideBubble();
  m_IsInConsult = false;
  // A routine left running would later ask another question or open the result panel on the
  // selection screen.
  StopRoutine(m_AfterAnswerRoutine);
  for (const platform::Weak<platform::Button>& listed : m_Buttons) {
    if (platform::Button* button = listed.Get()) button->GetGameObject().SetActive(false);
  }
  if (platform::Button* selected = m_SelectedButton.Get()) selected->GetGameObject().SetActive(false);
  m_RecycleButtons.splice(m_RecycleButtons.end(), m_Buttons);
  if (m_SelectedButton) m_RecycleButtons.push_back(m_SelectedButton);
  m_SelectedButton.Reset();
  // The routine may have been stopped while it had the grid hidden, and nothing else here would
  // show it again.
  if (platform::GameObject* grid = GridObject()) grid->SetActive(true);
  TryClosePausePanel();
  ShowSelectionScreen();
  RefreshFollower();
}

}  // namespace zantho
