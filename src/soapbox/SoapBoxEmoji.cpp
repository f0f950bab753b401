// The hold preview: emojis over the listeners say whether the held option pleases them.

#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Sprite.h"
#include "soapbox/SoapBoxButtonId.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CoordinateTools.h"

namespace zantho {

namespace {

// Zero is the only neutral value: a buff of 0.01 already gives the happy face and -0.01 the sad
// one.
const char* EmojiFor(float buff) {
  if (buff > 0.0f) return "emoji_Happy";
  if (buff < 0.0f) return "emoji_Sad";
  return "emoji_Normal";
}

}  // namespace

void SoapBoxSceneManager::Handler_PlayerOptionHold(std::string_view buttonName) {
  // Held through the pause or end panel: the emoji timer stands still, so they would stay up.
  if (m_SelectedButton != nullptr || IsPause()) return;
  // A name that yields a negative id is ignored quietly, while a proper id with no line behind it
  // is logged below.
  const int id = ParseButtonId(buttonName);
  if (id < 0) return;
  const int bankIndex = BankIndexOfButton(id);
  if (bankIndex < 0 || bankIndex >= static_cast<int>(m_TalkStrategyBank.size())) {
    platform::Log::Error("Handler_PlayerOptionHold() false == m_IndexMap.ContainsKey");
    return;
  }
  ShowEmojiForCustomers(m_TalkStrategyBank[static_cast<size_t>(bankIndex)]);
}

void SoapBoxSceneManager::ShowEmojiForCustomers(const TalkStrategy& line) {
  // Every hold restarts the countdown, so holding a second option while emojis are up gives the
  // new ones a full period.
  m_PressDownTimer.Rewind(platform::GameClock::Time());
  m_PressDownTimer.Active(true);
  const SoapBoxCustomerAI* partner = IsInDuelMode() ? m_DuelCustomer.Get() : nullptr;
  // Counts emojis used, not listeners looked at. With five listeners of whom two stand by, slots 0
  // and 1 are filled and the last loop hides slots from 2 on.
  size_t shown = 0;
  for (const auto& customer : m_Customers) {
    // With more listeners than emojis, those later in the list go without one.
    if (shown >= m_EmojiList.size()) break;
    const SoapBoxCustomerAI* ai = customer.Get();
    if (ai == nullptr || !ai->IsStanby()) continue;
    if (IsInDuelMode() && ai != partner) continue;
    const float buff = SoapBoxCalculation::CalculateRecognitionBuff(ai->m_Data, line, false, true);
    platform::Sprite* emoji = m_EmojiList[shown++];
    emoji->SetSpriteName(EmojiFor(buff));
    platform::GameObject* head = ai->HeadObject();
    const glm::vec3 anchor =
        head != nullptr ? head->GetTransform().Position() : ai->GetTransform().Position();
    CoordinateTools::Update2DFrom3DWorldPos(m_WorldCamera, m_UICamera, anchor, &emoji->GetGameObject());
    emoji->GetGameObject().SetActive(true);
  }
  // Without this, emojis left from an earlier hold with more listeners would stay on screen.
  for (size_t i = shown; i < m_EmojiList.size(); ++i) m_EmojiList[i]->GetGameObject().SetActive(false);
}

void SoapBoxSceneManager::CheckEmojiTimer() {
  if (!m_PressDownTimer.IsActive() || !m_PressDownTimer.IsReady(platform::GameClock::Time())) return;
  // Switching the timer off makes the hiding run once per showing instead of on every later check.
  m_PressDownTimer.Active(false);
  for (platform::Sprite* emoji : m_EmojiList) emoji->GetGameObject().SetActive(false);
}

}  // namespace zantho
