#pragma once
// The trader's panel: the kind and number given up, the kind and number received, an arrow
// pair for each choice and the confirm button. The offer lives in its widgets: the icons'
// sprite names are kind names and the numbers are decimal label texts.

#include "room/FollowerMarketTrade.h"
#include "ui/UiPanelHelper.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Button;
}

namespace zantho {

class FollowerMarketTradePanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ConfirmButtonPath = "Background/ConfirmButton";
  static constexpr std::string_view CONST_SourceIconUpPath = "Background/TradeFrame/SourceIconUp";
  static constexpr std::string_view CONST_SourceIconDownPath = "Background/TradeFrame/SourceIconDown";
  static constexpr std::string_view CONST_SourceNumberUpPath = "Background/TradeFrame/SourceNumberUp";
  static constexpr std::string_view CONST_SourceNumberDownPath = "Background/TradeFrame/SourceNumberDown";
  static constexpr std::string_view CONST_TargetIconUpPath = "Background/TradeFrame/TargetIconUp";
  static constexpr std::string_view CONST_TargetIconDownPath = "Background/TradeFrame/TargetIconDown";
  static constexpr std::string_view CONST_SourceIcon = "SourceIcon";
  static constexpr std::string_view CONST_TargetIcon = "TargetIcon";
  static constexpr std::string_view CONST_SourceNumber = "SourceNumber";
  static constexpr std::string_view CONST_TargetNumber = "TargetNumber";

  platform::Button* GetConfirmButton() const { return m_ConfirmButton.Get(); }
  platform::Button* GetSourceIconUpButton() const { return m_SourceIconUp.Get(); }
  platform::Button* GetSourceIconDownButton() const { return m_SourceIconDown.Get(); }
  platform::Button* GetSourceNumberUpButton() const { return m_SourceNumberUp.Get(); }
  platform::Button* GetSourceNumberDownButton() const { return m_SourceNumberDown.Get(); }
  platform::Button* GetTargetIconUpButton() const { return m_TargetIconUp.Get(); }
  platform::Button* GetTargetIconDownButton() const { return m_TargetIconDown.Get(); }

  // The sprite name; empty when the sprite is missing.
  std::string GetSourceIcon() const;
  std::string GetTargetIcon() const;
  // The label text; empty when the label is missing.
  std::string GetSourceNumber() const;
  std::string GetTargetNumber() const;
  void SetSourceIcon(std::string_view kind) const;
  void SetTargetIcon(std::string_view kind) const;
  void SetSourceNumber(int32_t n) const;
  void SetTargetNumber(int32_t n) const;
  // Both icons and numbers, the confirm button enabled only when both numbers are above 0.
  void UpdateUI(std::string_view sourceIcon, std::string_view targetIcon, int32_t sourceNumber,
                int32_t targetNumber) const;

  // The offer as the widgets show it; a number that is not decimal reads as 0.
  FollowerTradeOffer ReadOffer() const;
  void ShowOffer(const FollowerTradeOffer& offer) const;

 protected:
  void SetupStructure() override;

 private:
  std::string IconOf(std::string_view sprite) const;
  std::string NumberOf(std::string_view label) const;

  platform::Weak<platform::Button> m_ConfirmButton;
  platform::Weak<platform::Button> m_SourceIconUp;
  platform::Weak<platform::Button> m_SourceIconDown;
  platform::Weak<platform::Button> m_SourceNumberUp;
  platform::Weak<platform::Button> m_SourceNumberDown;
  platform::Weak<platform::Button> m_TargetIconUp;
  platform::Weak<platform::Button> m_TargetIconDown;
};

}  // namespace zantho
