#pragma once
// The panel on show during a consultation: the consulted follower's level and value.

#include "ui/UiPanelHelper.h"

#include <cstdint>
#include <string_view>

namespace platform {
class Label;
}

namespace zantho {

class ConsultPanelHelper : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ReligionLevelPath = "ReligionLevel/Text";
  static constexpr std::string_view CONST_ReligionValuePath = "ReligionValue/Text";

  void ShowReligion(int32_t level, int32_t value);
  void ShowReligionValue(int32_t value);

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::Label> m_ReligionLevel;
  platform::Weak<platform::Label> m_ReligionValue;
};

}  // namespace zantho
