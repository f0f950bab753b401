// The forbidden marks on the real room: each mark event makes its mark over its object,
// stores it and says so; a mark is never made twice; a passed examination keeps them away;
// stored marks come back at the next visit, one whose object the room lacks is skipped;
// a tap on a mark opens the remove-forbidden panel, which leads to the examination.

#include "platform/core/SceneManager.h"
#include "platform/world/BoxCollider.h"
#include "room/RoomForbiddenMarks.h"
#include "tests/room/RoomEventsFixture.h"

#include <algorithm>

namespace zantho::test {
namespace {

std::string MarkPath(const ForbiddenMarkSetting& setting) {
  return "UIRoot/" + std::string(setting.Path) + "/Forbidden";
}

class ForbiddenMarkTest : public RoomEventsFixture,
                          public ::testing::WithParamInterface<ForbiddenMarkSetting> {};

TEST_P(ForbiddenMarkTest, TheEventMakesItsMarkStoresItAndSaysSo) {
  const ForbiddenMarkSetting& setting = GetParam();
  ForceEvent(setting.Event);
  OpenRoomAndSettle();
  platform::GameObject* mark = m_Harness.Find(MarkPath(setting));
  ASSERT_NE(mark, nullptr) << setting.Path;
  std::vector<int> depths;
  for (const platform::Widget* widget : mark->GetComponentsInChildren<platform::Widget>(true))
    depths.push_back(widget->Depth());
  EXPECT_EQ(depths, (std::vector<int>{setting.InitDepth, setting.InitDepth + 1}));
  const platform::BoxCollider* box = mark->GetComponent<platform::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_GE(box->Size().x, setting.Width);
  EXPECT_GE(box->Size().y, setting.Height);
  EXPECT_EQ(box->Size().z, 0.0f);

  const std::optional<platform::Json> stored = StoredRecord();
  ASSERT_TRUE(stored.has_value()) << "saved at once";
  const platform::Json& marks = (*stored)["m_CurrentForbiddens"];
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]["Path"], std::string(setting.Path));
  EXPECT_EQ(marks[0]["ColliderSize"]["x"], setting.Width);
  EXPECT_EQ(marks[0]["ColliderSize"]["y"], setting.Height);
  EXPECT_EQ(marks[0]["InitDepth"], setting.InitDepth);
  EXPECT_EQ(ShownMessage(), Text(setting.MessageKey));
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"down"});
}

// A second visit with the same event: the stored mark comes back and no second one is made.
TEST_P(ForbiddenMarkTest, AnActiveMarkIsNeverMadeTwice) {
  const ForbiddenMarkSetting& setting = GetParam();
  Player().m_CurrentForbiddens.push_back(setting.Data());
  ForceEvent(setting.Event);
  OpenRoomAndSettle();
  EXPECT_TRUE(LogHas("It's active forbidden, skip this time"));
  EXPECT_EQ(LogHas("true == IsDuplicated"), setting.LogsDuplicated);
  EXPECT_EQ(Player().m_CurrentForbiddens.size(), 1u);
  EXPECT_FALSE(StoredRecord().has_value()) << "nothing to save";
  const platform::GameObject* covered = m_Harness.Find("UIRoot/" + std::string(setting.Path));
  ASSERT_NE(covered, nullptr);
  EXPECT_EQ(std::count_if(covered->Children().begin(), covered->Children().end(),
                          [](const platform::GameObject* child) { return child->Name() == "Forbidden"; }),
            1)
      << "one mark over the object";
  EXPECT_TRUE(ShownMessage().empty());
}

TEST_P(ForbiddenMarkTest, APassedExaminationKeepsNewMarksAwayUntilTheNextSession) {
  const ForbiddenMarkSetting& setting = GetParam();
  Player().JustClearForbidden = true;
  ForceEvent(setting.Event);
  OpenRoomAndSettle();
  EXPECT_EQ(m_Harness.Find(MarkPath(setting)), nullptr);
  EXPECT_TRUE(Player().m_CurrentForbiddens.empty());
  EXPECT_EQ(LogHas("JustClearForbidden"), setting.LogsJustClearForbidden);
  EXPECT_TRUE(ShownMessage().empty());
}

INSTANTIATE_TEST_SUITE_P(FourMarks, ForbiddenMarkTest, ::testing::ValuesIn(CONST_ForbiddenMarkSettings),
                         [](const auto& info) {
                           return "Event" + std::to_string(static_cast<int>(info.param.Event));
                         });

using StoredForbiddenMarkTest = RoomEventsFixture;

// A record from an older layout may name an object this room does not have: the other
// marks still come back, the missing one is left out with a warning and the record keeps it.
TEST_F(StoredForbiddenMarkTest, AMarkWhoseObjectIsGoneIsSkippedAndTheOthersComeBack) {
  Player().m_CurrentForbiddens.push_back(
      ForbiddenData{"Room/RoomRegion/Background/OldComputer", {105, 105}, 6});
  Player().m_CurrentForbiddens.push_back(CONST_ForbiddenMarkSettings[3].Data());
  Player().m_CurrentForbiddens.push_back(CONST_ForbiddenMarkSettings[1].Data());
  ForceEvent(RoomEvent::NothingHappen);
  OpenRoomAndSettle();
  EXPECT_TRUE(
      LogHas("InitializeExistForbidden() no object at Room/RoomRegion/Background/OldComputer: the mark "
             "is skipped"));
  EXPECT_NE(m_Harness.Find(MarkPath(CONST_ForbiddenMarkSettings[3])), nullptr);
  EXPECT_NE(m_Harness.Find(MarkPath(CONST_ForbiddenMarkSettings[1])), nullptr);
  EXPECT_EQ(Room()->ForbiddenMarks().InScene().size(), 2u);
  EXPECT_EQ(Player().m_CurrentForbiddens.size(), 3u) << "kept until the examination clears them";
  EXPECT_EQ(ShownMessage(), Text("Room.Message.NothingHappen")) << "the room goes on";
}

TEST_F(StoredForbiddenMarkTest, ATapOnAMarkOpensThePanelWhoseConfirmLeadsToTheExamination) {
  Player().m_CurrentForbiddens.push_back(CONST_ForbiddenMarkSettings[3].Data());
  OpenQuietRoom();
  EXPECT_FALSE(Active(std::string(CONST_RemoveForbiddenPanelPath) + "/Background/WatchAdvertisement"))
      << "hidden from the start";
  PressAndSettle(MarkPath(CONST_ForbiddenMarkSettings[3]));
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_RemoveForbiddenPanelPath), 1.0f);
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/PlayerDataPanel"), 0.0f) << "the wardrobe under the mark stays shut";
  EXPECT_FALSE(Room()->IsInClearRoom());
  PressAndSettle(std::string(CONST_RemoveForbiddenPanelPath) + "/Background/CloseButton");
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_RemoveForbiddenPanelPath), 0.0f);

  PressAndSettle(MarkPath(CONST_ForbiddenMarkSettings[3]));
  ASSERT_TRUE(m_Harness.Press(std::string(CONST_RemoveForbiddenPanelPath) + "/Background/ConfirmButton"));
  m_Harness.Step(2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "StrategyExamination");
}

}  // namespace
}  // namespace zantho::test
