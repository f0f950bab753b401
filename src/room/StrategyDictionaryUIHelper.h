#pragma once
// The rows of one dictionary page, on "StrategyDictionaryPanel/StrategiesZone": rows are
// made from the row template as the page needs them and kept for the next pages; a row
// is named after its line's content key, which the row hands to the room when pressed.

#include "platform/core/Behaviour.h"
#include "room/StrategyDictionaryPage.h"
#include "ui/UiCollector.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Grid;
}

namespace zantho {

class StrategyDictionaryUIHelper : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_GridPath = "ScrollList/Grid";
  static constexpr std::string_view CONST_InvalidName = "Invalid";

  void RefreshData(const std::vector<StrategyDictionaryItem>& items);

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void OnCreate() override;

 private:
  // The template file of a row (resources/scenes/<path>.scene.json).
  std::string m_Template;
  platform::Weak<platform::Grid> m_Grid;
  std::vector<UiCollector> m_UIs;
};

}  // namespace zantho
