#pragma once
// The room's study area on the real Room scene: paths of its panels and the record seeded
// as a returning player's, in English.

#include "platform/widgets/Button.h"
#include "platform/widgets/Localization.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "progress/ZanthoPlayerData.h"
#include "tests/room/RoomFixture.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace zantho::test {

inline constexpr const char* CONST_Desk = "UIRoot/Room/RoomRegion/Background/Computer";
inline constexpr const char* CONST_Wardrobe = "UIRoot/Room/RoomRegion/Background/Wardrobe";
inline constexpr const char* CONST_StudyPanel = "UIRoot/StudyPanel";
inline constexpr const char* CONST_StudyGrid =
    "UIRoot/StudyPanel/StudyItemRegion/StudyItemScrollList/StudyItemListGrid";
inline constexpr const char* CONST_Question =
    "UIRoot/StudyPanel/StudyConfirmRegion/StudyConfirmItemsParent/Description";
inline constexpr const char* CONST_BuyButton =
    "UIRoot/StudyPanel/StudyConfirmRegion/StudyConfirmItemsParent/StudyBuyButton";
inline constexpr const char* CONST_UpgradePanel = "UIRoot/UpgradePanel";
inline constexpr const char* CONST_UpgradeClose = "UIRoot/UpgradePanel/ConfirmRegion/CloseButton";
inline constexpr const char* CONST_PlayerDataPanel = "UIRoot/PlayerDataPanel";
inline constexpr const char* CONST_RadarParent = "PlayerDataCamera/PlayerDataMeshParent";

class StudyFixture : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    PassTutorial();
    platform::Localization::SetLanguage("English");
    // Not just back from a session: the stock stays as seeded.
    Player().VisitedSoapBox = false;
  }

  static void SeedStock(std::initializer_list<std::pair<const char*, int>> stock) {
    Player().m_StudyAmount.clear();
    for (const auto& [key, units] : stock) Player().m_StudyAmount[key] = units;
  }
  static int Units(const std::string& key) {
    const auto found = Player().m_StudyAmount.find(key);
    return found != Player().m_StudyAmount.end() ? found->second : -1;
  }
  std::string Row(const std::string& key) const { return std::string(CONST_StudyGrid) + "/" + key; }
  std::size_t RowCount() const {
    const platform::GameObject* grid = m_Harness.Find(CONST_StudyGrid);
    return grid != nullptr ? grid->Children().size() : 0;
  }

  // Opens the study panel at the desk and lets it fade in.
  void OpenStudy() {
    ASSERT_TRUE(m_Harness.Press(CONST_Desk));
    m_Harness.StepSeconds(0.5f);
  }
  void Select(const std::string& key) { ASSERT_TRUE(m_Harness.Press(Row(key))); }
  // Buys the selected item and closes the upgrade panel in front of the study panel.
  void BuyAndClose() {
    ASSERT_TRUE(m_Harness.Press(CONST_BuyButton));
    m_Harness.StepSeconds(0.5f);
    ASSERT_TRUE(m_Harness.Press(CONST_UpgradeClose));
    m_Harness.StepSeconds(0.5f);
  }
};

}  // namespace zantho::test
