#pragma once

#include <string_view>

namespace zantho {

class UiInfrastructure {
 public:
  // Makes the toolkit's localisation use the language (kept under "Language").
  static void SetUiLocalization(std::string_view language);
};

}  // namespace zantho
