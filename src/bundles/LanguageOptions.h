#pragma once
// A row of interface-language controls: each child is named after its language and holds
// the mark "Check" shown on the language in use (the netizen variant counts as the language
// it is a way of writing). When the language changes, the marks follow and so does the
// content variant. The room's configuration panel and the title both carry one.

#include "platform/core/Behaviour.h"

#include <string_view>

namespace zantho {

class LanguageOptions : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_CheckName = "Check";

  // Shows the mark of `language` and hides the others.
  void RefreshMarks(std::string_view language) const;

 protected:
  void Start() override;

 private:
  void OnChangeLanguage() const;
};

}  // namespace zantho
