// Talk options: the reference listener, choosing a row of lines, making and recycling
// the option buttons, and the refill.

#include "data/ZanthoSkill.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/PlayerOptionOnPress.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxScenePaths.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <string>
#include <utility>

namespace zantho {

namespace {

// The type's name is appended directly, so the dot at the end belongs to the key.
constexpr std::string_view CONST_StrategyTypeKey = "StrategyType.";

}  // namespace

// In a duel the partner is the reference. Otherwise the first existing listener is the starting
// value even if it is not standing by, so null means there are no listeners. Later ones replace it
// when they stand by and their recognition is at least as high: of 30, 50 and 50, all standing by,
// the third is chosen.
SoapBoxCustomerAI* SoapBoxSceneManager::RetrieveMostActiveCustomer() const {
  if (IsInDuelMode()) return m_DuelCustomer.Get();
  SoapBoxCustomerAI* reference = nullptr;
  for (const auto& customer : m_Customers) {
    SoapBoxCustomerAI* ai = customer.Get();
    if (ai == nullptr) continue;
    if (reference == nullptr) {
      reference = ai;
    } else if (ai->IsStanby() && ai->CurrentRecognition() >= reference->CurrentRecognition()) {
      reference = ai;
    }
  }
  return reference;
}

int SoapBoxSceneManager::SearchForAStrtegy(bool findAbove, const SoapBoxCustomerData& reference,
                                           const std::vector<int>& shownIndices) const {
  return SoapBoxCalculation::SearchForAStrategy(findAbove, reference, shownIndices,
                                                m_TalkStrategPoolForThisLevel, m_TalkStrategyBank);
}

// Swaps as many random pairs as there are entries. An empty list skips the loop, so no number is
// drawn from an empty range.
void SoapBoxSceneManager::ShuffleList(std::vector<int>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const int a = platform::Random::Range(0, count);
    const int b = platform::Random::Range(0, count);
    std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
  }
}

// Replaces the whole row: recycles the old buttons, searches one line per place for the reference
// listener, mixes the order and shows the result. Without a listener the row stays empty until a
// later refill.
void SoapBoxSceneManager::ClearAndPickNewButtons() {
  ClearButtons();
  const SoapBoxCustomerAI* reference = RetrieveMostActiveCustomer();
  if (reference == nullptr) {
    platform::Log::Error("null == mostActoveCustomer");
    return;
  }
  // A member keeps its capacity between rows, so picking does not allocate each time.
  std::vector<int>& picked = m_PickedScratch;
  picked.clear();
  for (int i = 0; i < m_MaxButtonNumber; ++i) {
    bool findAbove = false;
    // The first place asks for a line with findAbove and the others without. A row of one button
    // would otherwise get such a line each time, so there a coin toss decides.
    if (i == 0) findAbove = m_MaxButtonNumber != 1 || platform::Random::Range(0, 2) == 0;
    // m_CurrentShownIndice still holds the previous row here, so the search is told of the old
    // lines as well as those picked so far.
    const int pick = SearchForAStrtegy(findAbove, reference->m_Data, m_CurrentShownIndice);
    if (pick < 0) continue;  // no such line in the pool: the row is one short
    picked.push_back(pick);
    m_CurrentShownIndice.push_back(pick);
  }
  // Without this the line found with findAbove would stand first in each row.
  ShuffleList(picked);

  // Rebuilt from the lines really shown; the previous row's entries served the search above and go
  // now.
  m_CurrentShownIndice.clear();
  const int bankSize = static_cast<int>(m_TalkStrategyBank.size());
  for (int index : picked) {
    if (bankSize == 0) break;
    // An index past the end is replaced by the last line: with 40 lines, 41 becomes 39.
    if (index >= bankSize) {
      platform::Log::Warning("index is invalid buttonIndice[i]=" + std::to_string(index));
      index = bankSize - 1;
    }
    InitializeButton(index, m_TalkStrategyBank[static_cast<size_t>(index)], false);
    m_CurrentShownIndice.push_back(index);
  }
  m_PlayerOptionShowTime = platform::GameClock::Time();
  if (m_PlayerOptionGrid != nullptr) m_PlayerOptionGrid->Reposition();
}

// The buttons are hidden and queued for reuse, not destroyed. Each keeps its id and index entry
// until AssignButtonId gives it new ones.
void SoapBoxSceneManager::ClearButtons() {
  for (platform::Button* button : m_Buttons) {
    button->GetGameObject().SetActive(false);
    m_RecycleButtons.push_back(button);
  }
  m_Buttons.clear();
}

// Takes the longest waiting recycled button, or copies the sample when there is none. Returns null
// if no object or no Button component is found. The id counter moves on just before the successful
// return, so a failed call uses up no id.
platform::Button* SoapBoxSceneManager::InitializeButton(int bankIndex, const TalkStrategy& line,
                                                        bool placeFirst) {
  platform::GameObject* gridObject =
      m_PlayerOptionGrid != nullptr ? &m_PlayerOptionGrid->GetGameObject() : nullptr;
  const int id = m_ButtonIDIter;

  platform::GameObject* buttonObj = nullptr;
  bool isNew = false;
  if (!m_RecycleButtons.empty()) {
    buttonObj = &m_RecycleButtons.front()->GetGameObject();
    m_RecycleButtons.erase(m_RecycleButtons.begin());
    buttonObj->SetParent(gridObject, false);
    if (placeFirst) buttonObj->SetSiblingIndex(0);
  } else if (m_PlayerButtonSample != nullptr) {
    buttonObj = &platform::GameObject::Instantiate(*m_PlayerButtonSample, gridObject);
    if (placeFirst) buttonObj->SetSiblingIndex(0);
    isNew = true;
  }
  if (buttonObj == nullptr) {
    platform::Log::Error("InitializeButton() null == newButton");
    return nullptr;
  }
  buttonObj->SetActive(true);
  // The name carries the id as text, which ParseButtonId turns back into a number: "17" gives 17.
  buttonObj->SetName(std::to_string(id));
  auto* button = buttonObj->GetComponent<platform::Button>();
  if (button == nullptr) {
    platform::Log::Error("InitializeButton() null == button");
    return nullptr;
  }
  AssignButtonId(*button, id, bankIndex);
  // A recycled button still has its hold handler; adding another would report each hold twice. The
  // handler receives the name, so it follows the id of the moment.
  if (isNew) {
    if (auto* hold = buttonObj->GetComponent<PlayerOptionOnPress>())
      hold->onHold.Add(*this, [this](std::string_view name) { Handler_PlayerOptionHold(name); });
  }

  platform::GameObject* textObj = buttonObj->Find(soapbox_paths::OptionButtonLabel);
  auto* text = textObj != nullptr ? textObj->GetComponent<platform::Label>() : nullptr;
  // A missing label is logged, but the button stays in the row and can be pressed.
  if (text == nullptr) {
    platform::Log::Error("InitializeButton() null == buttonText");
  } else {
    // Put together in texts the controller keeps, so a new row of options makes none.
    std::string& content = m_OptionTextScratch;
    content.assign(platform::Localization::GetView(line.m_ContentKey));
    // The kind of line is shown in brackets after the text, either through the equipped skill or
    // after a watched advertisement. Lines of undefined kind stay without brackets.
    const bool showKind =
        ZanthoStaticData::PlayerData().EquippedSkillKey == EnumToString(ZanthoSkill::GermanGlasses) ||
        ZanthoStaticData::GetIsWatchedAdvertisementThisTime();
    if (showKind && line.m_Type != SoapBoxStrategy::Undefined) {
      m_OptionKeyScratch.assign(CONST_StrategyTypeKey);
      m_OptionKeyScratch.append(EnumToString(line.m_Type));
      content += '[';
      content += platform::Localization::GetView(m_OptionKeyScratch);
      content += ']';
    }
    text->SetText(content);
  }
  m_Buttons.push_back(button);
  ++m_ButtonIDIter;
  return button;
}

// Makes a separate copy of the sample with just a text. It gets no id or click handler and is not
// added to m_Buttons, so ClearButtons does not recycle it; the caller has to look after it.
platform::Button* SoapBoxSceneManager::InitializeButton_Simple(std::string_view text) {
  if (m_PlayerButtonSample == nullptr) {
    platform::Log::Error("InitializeButton_Simple() null == buttonObj");
    return nullptr;
  }
  platform::GameObject* gridObject =
      m_PlayerOptionGrid != nullptr ? &m_PlayerOptionGrid->GetGameObject() : nullptr;
  platform::GameObject& buttonObj = platform::GameObject::Instantiate(*m_PlayerButtonSample, gridObject);
  buttonObj.SetActive(true);
  auto* button = buttonObj.GetComponent<platform::Button>();
  if (button == nullptr) {
    platform::Log::Error("InitializeButton_Simple() null == button");
    return nullptr;
  }
  platform::GameObject* labelObj = buttonObj.Find(soapbox_paths::OptionButtonLabel);
  auto* label = labelObj != nullptr ? labelObj->GetComponent<platform::Label>() : nullptr;
  if (label == nullptr) {
    platform::Log::Error("InitializeButton_Simple() null == buttonText");
    return nullptr;
  }
  label->SetText(std::string(text));
  return button;
}

void SoapBoxSceneManager::CheckAndAddStrategyButton() {
  const float now = platform::GameClock::Time();
  // The row is not exchanged while an option is selected, since that would recycle the selected
  // button too.
  if (m_SelectedButton != nullptr || now < m_AddNewButtonNextTime) return;
  // The next time is set before the count is checked, so a full row is looked at again after one
  // period and not in the next frame. If even one button is missing, the whole row is replaced.
  m_AddNewButtonNextTime = now + m_AddNewButtonPeriodSec;
  if (static_cast<int>(m_Buttons.size()) >= m_MaxButtonNumber) return;
  ClearAndPickNewButtons();
  if (!IsInDuelMode()) ShowSkillButton(true);
}

void SoapBoxSceneManager::AssignButtonId(platform::Button& button, int id, int bankIndex) {
  // One click handler per button, bound the first time it shows an option, presses the id
  // it shows now; its index entry moves over to the new id. A row of recycled buttons so
  // makes no handler and no entry.
  std::erase_if(m_ButtonIds, [](const ShownButton& shown) { return shown.button.Get() == nullptr; });
  for (ShownButton& shown : m_ButtonIds) {
    if (shown.button.Get() != &button) continue;
    // Extracting the entry lets the same map node take a new key without allocating. A button
    // going from id 5 to 12 loses the entry for 5, so a late press with the old id finds nothing.
    auto entry = m_IndexMap.extract(shown.id);
    shown.id = id;
    if (entry.empty()) {
      m_IndexMap[id] = bankIndex;
    } else {
      entry.key() = id;
      entry.mapped() = bankIndex;
      m_IndexMap.insert(std::move(entry));
    }
    return;
  }
  m_ButtonIds.push_back({platform::Weak<platform::Button>(button), id});
  m_IndexMap[id] = bankIndex;
  // Handlers already on the copied button are removed, so that one click gives one press.
  button.Clicked().Clear();
  button.Clicked().Add(*this, [this, &button] { TryPressPlayerOption(ShownIdOf(button)); });
}

// Asked at the moment of the click, because the id changes each time the button is reused. -1
// means the button was not bound by AssignButtonId.
int SoapBoxSceneManager::ShownIdOf(const platform::Button& button) const {
  for (const ShownButton& shown : m_ButtonIds) {
    if (shown.button.Get() == &button) return shown.id;
  }
  return -1;
}

// Returns -1 for an id without an entry, for example one its button has since exchanged for a
// newer one.
int SoapBoxSceneManager::BankIndexOfButton(int buttonId) const {
  const auto found = m_IndexMap.find(buttonId);
  return found != m_IndexMap.end() ? found->second : -1;
}

platform::Routine SoapBoxSceneManager::WaitForSecondsAndReposition(float seconds, platform::Grid* grid) {
  co_await platform::WaitSeconds(seconds);
  if (grid != nullptr) grid->Reposition();
}

}  // namespace zantho
