#pragma once
// The panel in front of the study panel after a purchase: one row per attribute with the
// gain, the count-up from the old to the new value and a shake where it grew, and the new
// total of the attributes.

#include "platform/core/Object.h"
#include "room/StudyPurchase.h"
#include "ui/UiPanelHelper.h"

#include <string_view>
#include <vector>

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace zantho {

class DataUpgradeItemHelper;
class RoomManager;

class UpgradePanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_ClosePath = "ConfirmRegion/CloseButton";
  static constexpr std::string_view CONST_RowsPath = "DataUpgradeRegion/StudyItemListGrid";
  static constexpr std::string_view CONST_TotalPath = "DataRegion/DataValue";

  // The room that its close button tells.
  void Setup(RoomManager& system);
  // Fills the rows and the total, pushes the close button and fades in.
  void ShowPurchase(const StudyPurchase& purchase);
  void Close();
  // The rows in attribute order.
  const std::vector<platform::Weak<DataUpgradeItemHelper>>& Rows() const { return m_UpgradePanelDataVecs; }

  void Methods(platform::MethodList& m) override;

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<RoomManager> m_System;
  platform::Weak<platform::Button> m_Close;
  platform::Weak<platform::Label> m_Total;
  std::vector<platform::Weak<DataUpgradeItemHelper>> m_UpgradePanelDataVecs;
};

}  // namespace zantho
