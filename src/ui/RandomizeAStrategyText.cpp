/*
 * Chooses a variant number at start, then builds the label's text from the prefix, that number and
 * the quote marks, with a one-frame wait before the first refresh. The quote marks are kept in
 * ZanthoStaticData, so they are shared state, and a language change runs the same refresh again
 * with the number unchanged.
 */
#include "ui/RandomizeAStrategyText.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Random.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"

#include <string>

namespace zantho {

void RandomizeAStrategyText::Fields(platform::FieldVisitor& v) {
  v("m_Prefix", m_Prefix);
  v("m_Count", m_Count);
}

void RandomizeAStrategyText::OnCreate() {
  m_Label.Reset(GetGameObject().GetComponent<platform::Label>());
  CheckQuote();
}

void RandomizeAStrategyText::Start() {
  if (m_Count > 0) {
    if (s_SpeifiedIndex != -1) {
      randomIndex = s_SpeifiedIndex;
      // The request is used up by the first label that starts with a positive m_Count; later ones
      // pick at random again.
      s_SpeifiedIndex = -1;
    } else {
      RandomizeAKey();
    }
    platform::Localization::OnLocalize().Add(*this, [this] { UpdateLocalize(); });
  }
  StartRoutine(StartRefreshNextFrame());
}

platform::Routine RandomizeAStrategyText::StartRefreshNextFrame() {
  co_await platform::WaitFrames(1);
  UpdateLocalize();
}

int RandomizeAStrategyText::RandomizeAKey() {
  // The range leaves out its upper end: with m_Count 3 it gives 0 to 2, and adding 1 makes that 1
  // to 3, matching the key numbers.
  randomIndex = platform::Random::Range(0, m_Count) + 1;
  return randomIndex;
}

void RandomizeAStrategyText::CheckQuote() {
  const bool english = platform::Localization::Language() == ZanthoConstant::PrefsKey_Language_English;
  ZanthoStaticData::s_StringPrefixQuote = english ? "\"" : "『";
  ZanthoStaticData::s_StringPostfixQuote = english ? "\"" : "』";
}

void RandomizeAStrategyText::UpdateLocalize() {
  // Done before the label check, so the shared quote marks follow the language even when there is
  // no label.
  CheckQuote();
  platform::Label* label = m_Label.Get();
  if (label == nullptr) return;
  label->SetText(ZanthoStaticData::s_StringPrefixQuote +
                 platform::Localization::Get(m_Prefix + std::to_string(randomIndex)) +
                 ZanthoStaticData::s_StringPostfixQuote);
}

}  // namespace zantho
