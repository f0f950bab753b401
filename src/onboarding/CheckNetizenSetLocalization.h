#pragma once
// On a language control: selects its language, or that language's netizen variant for a
// player who answered the questionnaire right ("NetizenLanguage" is 1).

#include "platform/core/Behaviour.h"

#include <string>
#include <string_view>

namespace zantho {

class CheckNetizenSetLocalization : public platform::Behaviour {
 public:
  // The netizen variant of a language is its name followed by this.
  static constexpr std::string_view CONST_NetizenSuffix = "Netizen";

  void CheckNetizenSet();

  void SetLanguageKey(std::string key) { m_LanguageKey = std::move(key); }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 private:
  std::string m_LanguageKey;
};

}  // namespace zantho
