#pragma once
// The room's introduction: one text (the tutorial step's hint, or the welcome once the
// tutorial is over) over a full-screen block that closes the panel when tapped.

#include "ui/UiPanelHelper.h"

#include <string_view>

namespace zantho {

class IntroductionPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_DescriptionLabel = "Description";
  static constexpr std::string_view CONST_BlockPath = "BlockSprite";

  void SetDescription(std::string_view text) { UIs().SetLabel(CONST_DescriptionLabel, text); }
};

}  // namespace zantho
