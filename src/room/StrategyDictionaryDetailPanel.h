#pragma once
// The detail of one talk line in the strategy dictionary: its text (or "?" for a line
// never used), its basic recognition, and per passer-by kind the bonus it earns.

#include "data/TalkStrategy.h"
#include "ui/UiPanelHelper.h"

#include <string_view>

namespace zantho {

class FollowerListTabHelper;

class StrategyDictionaryDetailPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_TabListPath = "BuffRecognitionBackground/TabList";

  void SetTitle(std::string_view text) { m_UIs.SetLabel("Title", text); }
  // "[00FF00]" and the value above 0, else "[FFFFFF]" and the value.
  void SetBasicRecognition(int32_t value);
  FollowerListTabHelper* Tabs() const;

  // The list and the detail take turns at once, without a fade: one is opaque, the
  // other transparent.
  static void SetOpaque(UiPanelHelper* panel, bool opaque);
};

}  // namespace zantho
