#pragma once
// The study shop at the desk: the list of study items in stock, the selected item's
// description and gains on the radar chart, the purchase question and the buy button.
// Prices and gains rise by a tenth with each purchase of the visit.

#include "data/OrderedDictionary.h"
#include "platform/core/Object.h"
#include "room/StudyPurchase.h"
#include "ui/UiPanelHelper.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Button;
class GameObject;
class Grid;
class Label;
class UiRect;
class Widget;
}  // namespace platform

namespace zantho {

class PlayerDataMeshGenerator;
class RoomManager;
class RoomStudyListUIHelper;
struct ZanthoStudySetting;

class StudyPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_BackPath = "Back";
  static constexpr std::string_view CONST_GridPath = "StudyItemRegion/StudyItemScrollList/StudyItemListGrid";
  static constexpr std::string_view CONST_RadarFramePath = "DescriptionRegion/PlayerDataBackground";
  static constexpr std::string_view CONST_DescriptionPath = "DescriptionRegion/StudyItemDescription";
  static constexpr std::string_view CONST_NoSelectPath = "StudyConfirmRegion/NoSelectString";
  static constexpr std::string_view CONST_ConfirmPath = "StudyConfirmRegion/StudyConfirmItemsParent";
  static constexpr std::string_view CONST_QuestionPath =
      "StudyConfirmRegion/StudyConfirmItemsParent/Description";
  static constexpr std::string_view CONST_BuyPath =
      "StudyConfirmRegion/StudyConfirmItemsParent/StudyBuyButton";
  // Each study item's picture is "Study/" followed by its key.
  static constexpr std::string_view CONST_StudyPicturePrefix = "Study/";
  // The study panel is dimmed to this while the upgrade panel is in front of it.
  static constexpr float CONST_DimmedAlpha = 0.9f;

  // The room whose stock, money and sounds it uses, and the chart it draws on.
  void Setup(RoomManager& system, PlayerDataMeshGenerator* radar);
  // Fills the list, pushes the back button and fades in.
  void Open();
  void Close();
  // Adds rows for stocked items of the table that have none yet, then shows every row's
  // name and units.
  void RefreshStudyList();
  void PressStudyItem(std::string_view index);
  // Nothing when the purchase is not possible (nothing selected, no unit, too little money).
  std::optional<StudyPurchase> TryConfirmBuyStudyItem();
  void SetPanelAlpha(float alpha);

  platform::Widget* RadarFrame() const { return m_RadarFrame.Get(); }
  float StudyItemPurchaseRatio() const { return m_StudyItemPurchaseRatio; }
  const std::string& SelectStudyItemKey() const { return m_SelectStudyItemKey; }
  RoomStudyListUIHelper* Row(std::string_view key) const;
  std::size_t RowCount() const { return m_StudyList.size(); }

  void Fields(platform::FieldVisitor& v) override;
  // The panel's buttons are the room's controls.
  void Methods(platform::MethodList& m) override;

 protected:
  void SetupStructure() override;

 private:
  // A row for the item at that table index; null (logged) when the template has no row.
  RoomStudyListUIHelper* MakeRow(RoomManager& system, const std::string& key, int index,
                                 platform::GameObject& grid);
  void UpdateStudyConfirmQuestionDescription(const ZanthoStudySetting& item);
  void DrawGains(const ZanthoStudySetting& item);

  std::string m_RowTemplate = "Room/StudyListItem";

  platform::Weak<RoomManager> m_System;
  platform::Weak<PlayerDataMeshGenerator> m_Radar;
  platform::Weak<platform::Button> m_Back;
  platform::Weak<platform::Grid> m_Grid;
  platform::Weak<platform::Widget> m_RadarFrame;
  platform::Weak<platform::Label> m_Description;
  platform::Weak<platform::GameObject> m_NoSelectString;
  platform::Weak<platform::UiRect> m_ConfirmItems;
  platform::Weak<platform::Label> m_Question;
  platform::Weak<platform::GameObject> m_BuyButton;

  float m_StudyItemPurchaseRatio = 1.0f;
  std::string m_SelectStudyItemKey;
  OrderedDictionary<std::string, platform::Weak<RoomStudyListUIHelper>> m_StudyList;
};

}  // namespace zantho
