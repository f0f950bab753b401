#pragma once
// Chooses the content variant for an interface language: "English" uses the "english"
// bundles, "TraditionalChinese" and "TraditionalChineseNetizen" the "traditionalchinese"
// ones. The shipped bundles held in memory are released, so the next request for one of
// them loads the chosen variant.

#include "platform/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class CheckABVariant : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

  void CheckVariant() { CheckVariantByKey(m_LanguageKey); }
  static void CheckVariantByKey(std::string_view languageKey);
  // The variants a language key selects, in order of preference (none for unknown keys).
  static std::vector<std::string> VariantsOf(std::string_view languageKey);

 private:
  std::string m_LanguageKey;
};

}  // namespace zantho
