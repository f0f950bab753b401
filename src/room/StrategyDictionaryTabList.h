#pragma once
// The detail's own tab strip: the tabs under "ScrollList/Grid", named after the kinds,
// each with its label "Label".

#include "platform/core/Behaviour.h"
#include "room/KindNumberTabs.h"
#include "ui/UiCollector.h"

#include <map>
#include <string>
#include <string_view>

namespace zantho {

class StrategyDictionaryTabList : public platform::Behaviour, public KindNumberTabs {
 public:
  static constexpr std::string_view CONST_GridPath = "ScrollList/Grid";

  void RefreshNumber(std::string_view kind, int n) override;

 protected:
  void OnCreate() override;

 private:
  std::map<std::string, UiCollector, std::less<>> m_UIs;
};

}  // namespace zantho
