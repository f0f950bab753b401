/*
 * Maps a language key to a variant list, unloads the bundles named in the manager's local table,
 * then makes that list the active one.
 */
#include "bundles/CheckABVariant.h"

#include "bundles/BundleManager.h"

namespace zantho {

void CheckABVariant::Fields(platform::FieldVisitor& v) { v("m_LanguageKey", m_LanguageKey); }

void CheckABVariant::Methods(platform::MethodList& m) {
  m("CheckVariant", [this] { CheckVariant(); });
}

std::vector<std::string> CheckABVariant::VariantsOf(std::string_view languageKey) {
  if (languageKey == "English") return {"english"};
  if (languageKey == "TraditionalChinese" || languageKey == "TraditionalChineseNetizen") {
    return {"traditionalchinese"};
  }
  return {};
}

void CheckABVariant::CheckVariantByKey(std::string_view languageKey) {
  std::vector<std::string> variants = VariantsOf(languageKey);
  // The loop walks the manager's own table, so UnloadBundle must not add or erase entries there.
  // An unknown key still unloads everything listed and then activates an empty variant list.
  for (const auto& [key, version] : BundleManager::m_LocalBundleTable) BundleManager::UnloadBundle(key);
  BundleManager::SetActiveVariants(std::move(variants));
}

}  // namespace zantho
