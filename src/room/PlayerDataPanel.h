#pragma once
// The player's attributes at the wardrobe: each value in brackets at its corner of the
// radar frame, the chart drawn over the frame, and the achievement line (filled by the
// achievements). Its back button closes it.

#include "platform/core/Object.h"
#include "ui/UiPanelHelper.h"

#include <string_view>
#include <vector>

namespace platform {
class Button;
class Widget;
}  // namespace platform

namespace zantho {

class ZanthoPlayerData;

class PlayerDataPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_BackPath = "Back";
  static constexpr std::string_view CONST_RadarFramePath = "PlayerDataBackground";
  // Every axis keeps at least this much, so a new player's chart is a small shape.
  static constexpr float CONST_MinimumRatio = 0.1f;

  // The chart's axes: each value over the larger of the largest value and the limit, plus 0.1.
  static std::vector<float> AttributeRatios(const ZanthoPlayerData& record);
  // Writes "(value)" under each attribute's name in the frame.
  void RefreshValues(const ZanthoPlayerData& record);
  // Pushes the back button and fades in.
  void Open();
  void TryHidePlayerDataPanel();
  platform::Widget* RadarFrame() const { return m_RadarFrame.Get(); }

  void Methods(platform::MethodList& m) override;

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::Button> m_Back;
  platform::Weak<platform::Widget> m_RadarFrame;
};

}  // namespace zantho
