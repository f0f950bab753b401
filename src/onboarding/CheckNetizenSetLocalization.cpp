/*
 * Turns the control's language key into the current language, preferring the key plus the netizen
 * suffix when the stored flag is 1 and the language table knows that name. The flag is read at
 * each call, so a changed flag counts from the next call on.
 */
#include "onboarding/CheckNetizenSetLocalization.h"

#include "data/ZanthoConstant.h"
#include "platform/core/Fields.h"
#include "platform/services/KeyValueStore.h"
#include "platform/widgets/Localization.h"

namespace zantho {

void CheckNetizenSetLocalization::CheckNetizenSet() {
  std::string language = m_LanguageKey;
  // A flag that was never stored reads as 0 and gives the plain language.
  if (platform::KeyValueStore::Current().GetInt(ZanthoConstant::PrefsKey_NetizenLanguage, 0) == 1) {
    // Only some languages have a netizen variant; the others are selected as they are.
    const std::string netizen = m_LanguageKey + std::string(CONST_NetizenSuffix);
    if (platform::Localization::Table().HasLanguage(netizen)) language = netizen;
  }
  platform::Localization::SetLanguage(language);
}

void CheckNetizenSetLocalization::Fields(platform::FieldVisitor& v) { v("m_LanguageKey", m_LanguageKey); }

void CheckNetizenSetLocalization::Methods(platform::MethodList& m) {
  m("CheckNetizenSet", [this] { CheckNetizenSet(); });
}

}  // namespace zantho
