/*
 * Gives its user access to the parts of the dictionary's list view: the row list, the arrows and
 * the range label. It holds no page state and decides nothing about paging; whoever drives it
 * supplies the rows and the range text.
 */
#pragma once
// The strategy dictionary's list: one page of rows, the range label and the two arrows.

#include "platform/core/Object.h"
#include "ui/UiPanelHelper.h"

#include <string_view>

namespace platform {
class Button;
}

namespace zantho {

class StrategyDictionaryUIHelper;

class StrategyDictionaryPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_StrategiesZonePath = "StrategiesZone";
  static constexpr std::string_view CONST_LeftButtonPath = "LeftButton";
  static constexpr std::string_view CONST_RightButtonPath = "RightButton";

  // This and the two button accessors return null before setup, when the child was not found, or
  // once it is destroyed, so check the result before use.
  StrategyDictionaryUIHelper* List() const { return m_List.Get(); }
  platform::Button* LeftButton() const { return m_LeftButton.Get(); }
  platform::Button* RightButton() const { return m_RightButton.Get(); }
  void SetRangeText(std::string_view text) { m_UIs.SetLabel("RangeText", text); }

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<StrategyDictionaryUIHelper> m_List;
  platform::Weak<platform::Button> m_LeftButton;
  platform::Weak<platform::Button> m_RightButton;
};

}  // namespace zantho
