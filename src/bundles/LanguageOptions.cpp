/*
 * Shows which interface language is in use and passes each language change on to the content
 * variant choice.
 */
#include "bundles/LanguageOptions.h"

#include "bundles/CheckABVariant.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Localization.h"

#include <string>

namespace zantho {

void LanguageOptions::Start() {
  // The handler added next hears only later changes, so the current language is marked here.
  RefreshMarks(platform::Localization::Language());
  platform::Localization::OnLocalize().Add(*this, [this] { OnChangeLanguage(); });
}

void LanguageOptions::OnChangeLanguage() const {
  const std::string language = platform::Localization::Language();
  CheckABVariant::CheckVariantByKey(language);
  RefreshMarks(language);
}

void LanguageOptions::RefreshMarks(std::string_view language) const {
  for (platform::GameObject* option : GetGameObject().Children()) {
    // Matching by prefix lets "TraditionalChineseNetizen" mark the child "TraditionalChinese".
    if (platform::GameObject* check = option->Find(CONST_CheckName))
      check->SetActive(language.starts_with(option->Name()));
  }
}

}  // namespace zantho
