#pragma once
// The room with followers: seeds a kind's followers by their levels (and values), opens
// panels and lets their fades finish, and reads the follower panel's rows.

#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "room/FollowerListUIHelper.h"
#include "room/FollowerPanel.h"
#include "tests/room/RoomFixture.h"
#include "ui/UiButtonInvokeChain.h"

#include <string>
#include <string_view>
#include <vector>

namespace zantho::test {

inline constexpr const char* CONST_FollowerPanelPath = "UIRoot/FollowerPanel";
inline constexpr const char* CONST_FollowerButtonPath =
    "UIRoot/Room/RoomRegion/ButtomZone/Grid/FollowerButton";
inline constexpr const char* CONST_FollowerInfoButtonPath =
    "UIRoot/Room/RoomRegion/ButtomZone/Grid/FollowerInfoButton";
inline constexpr const char* CONST_FollowerInfoPanelPath = "UIRoot/FollowerInfoPanel";
inline constexpr const char* CONST_MerchantPath = "UIRoot/Room/RoomRegion/Background/FollowerMarketMerchant";
inline constexpr const char* CONST_IdolParentPath = "UIRoot/Room/RoomRegion/Background/FollowerIdolParent";

class FollowerFixture : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    platform::Localization::SetLanguage("English");
  }

  // One follower per level, in this order, with the values given (0 for those left out).
  static void AddFollowers(std::string_view kind, const std::vector<int>& levels,
                           const std::vector<float>& values = {}) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      ZanthoFollowerData follower;
      follower.Prefab = std::string(kind);
      follower.ReligionLevel = levels[i];
      follower.ReligionValue = i < values.size() ? values[i] : 0.0f;
      follower.FollowerName = std::string(kind) + " " + std::to_string(i);
      Player().AddFollower(std::move(follower));
    }
  }
  static std::vector<int> Levels(std::string_view kind) {
    std::vector<int> levels;
    const auto& pages = Player().FollowerData().Pages;
    if (const auto page = pages.find(std::string(kind)); page != pages.end()) {
      for (const ZanthoFollowerRef& follower : page->second.Followers)
        levels.push_back(follower->ReligionLevel);
    }
    return levels;
  }

  // Presses the control and lets the panel it opens fade in (or out).
  void PressAndSettle(std::string_view path) {
    ASSERT_TRUE(m_Harness.Press(path)) << path;
    m_Harness.StepSeconds(CONST_FadeSec);
  }
  FollowerPanel* Panel() const { return m_Harness.Get<FollowerPanel>(CONST_FollowerPanelPath); }
  FollowerListUIHelper* List() const { return Panel() != nullptr ? Panel()->List() : nullptr; }

  // What the shown rows say, in list order: "<kind sprite>:<level>".
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> rows;
    const FollowerListUIHelper* list = List();
    if (list == nullptr) return rows;
    for (const UiCollector& row : list->Rows()) {
      if (row.Obj() == nullptr || !row.Obj()->ActiveSelf()) continue;
      const platform::Sprite* sprite = row.GetSprite(FollowerListUIHelper::CONST_RowKindIcon);
      const platform::Label* label = row.GetFirstLabel(FollowerListUIHelper::CONST_RowLabel);
      rows.push_back((sprite != nullptr ? sprite->SpriteName() : "?") + ":" +
                     (label != nullptr ? label->Text() : "?"));
    }
    return rows;
  }
};

}  // namespace zantho::test
