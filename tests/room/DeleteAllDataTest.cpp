// Deleting all data, from the room's small button or from the title: both empty the store,
// begin a new record and leave none of the old game's replay, victory or consultation
// state in the run.

#include "tests/room/RoomFrameFixture.h"

#include <memory>

namespace zantho::test {
namespace {

// Fills the store, the player and the run's static state with traces of an old game, deletes
// everything through the controls of one scene and checks each trace. The same body runs for both
// ways in, so they are held to clearing the same things. A new piece of state that must not
// outlive a game needs a line among the seeds and another among the checks. The cancel test goes
// as far as the question and expects money, tutorial progress and scene to be unchanged.
struct DeletePath {
  const char* scene;
  const char* open;     // the control that asks
  const char* confirm;  // the panel's confirm button
  const char* sceneAfter;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct;
// without it a failing case would be printed as raw bytes.
void PrintTo(const DeletePath& p, std::ostream* out) { *out << p.scene; }

class DeleteAllDataTest : public RoomFrameFixture, public ::testing::WithParamInterface<DeletePath> {};

TEST_P(DeleteAllDataTest, ANewGameBeginsWithNothingOfTheOldOneLeft) {
  const DeletePath& path = GetParam();
  PassTutorial();
  Store().SetString(ZanthoConstant::PrefsKey_PlayerData, R"({"Money":700})");
  Store().SetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, -1);
  Player().Money = 700;
  AddFollower("OldMan", 3);
  ZanthoStaticData::s_IsSoapBoxReplayActive = true;
  ZanthoStaticData::s_ReplayData = R"({"replay":1})";
  ZanthoStaticData::s_IsSoapBoxVictoryActive = true;
  ZanthoStaticData::s_SoapBoxVictoryData = R"({"victory":1})";
  // An empty record will do, because the check asks only whether the set has been cleared.
  ZanthoStaticData::s_HasConsulted.insert(std::make_shared<ZanthoFollowerData>());
  ZanthoStaticData::s_ConsultPrefabName = "OldMan";
  ZanthoStaticData::s_WightedFollowerNum["OldMan"] = 3;

  // Loaded after the seeding, so the scene starts with the old game's state already in place.
  ASSERT_TRUE(m_Harness.LoadScene(path.scene));
  m_Harness.Step();
  PressAndSettle(path.open);
  ASSERT_TRUE(m_Harness.Press(path.confirm));
  m_Harness.Step();

  EXPECT_FALSE(Store().HasKey(ZanthoConstant::PrefsKey_PlayerData));
  EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 0), 0)
      << "the title leads to the questionnaire";
  EXPECT_FALSE(Store().HasKey(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction));
  EXPECT_EQ(Player().Money, 0);
  EXPECT_EQ(Player().CalculateTotalFollowerNumber(), 0);
  EXPECT_FALSE(ZanthoStaticData::s_IsSoapBoxReplayActive);
  EXPECT_TRUE(ZanthoStaticData::s_ReplayData.empty());
  EXPECT_FALSE(ZanthoStaticData::s_IsSoapBoxVictoryActive);
  EXPECT_TRUE(ZanthoStaticData::s_SoapBoxVictoryData.empty());
  EXPECT_TRUE(ZanthoStaticData::s_HasConsulted.empty());
  EXPECT_TRUE(ZanthoStaticData::s_ConsultPrefabName.empty());
  EXPECT_TRUE(ZanthoStaticData::s_WightedFollowerNum.empty());
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), path.sceneAfter);
}

// On the title's path the scene is the same before and after, so only the room's path shows a
// change of scene. The scene also names the case, and GoogleTest wants these names unique: a
// second path from one scene would need another name.
INSTANTIATE_TEST_SUITE_P(
    Paths, DeleteAllDataTest,
    ::testing::Values(DeletePath{"Room", "UIRoot/Room/RoomRegion/TopZone/ResetDataButton",
                                 "UIRoot/ResetDataConfirmMenu/Background/ConfirmButton", "Title"},
                      DeletePath{"Title", "UIRoot/DeleteDataButton",
                                 "UIRoot/ConfirmPanel/Dialog/ConfirmButton", "Title"}),
    [](const auto& info) { return std::string(info.param.scene); });

using DeleteCancelTest = RoomFrameFixture;

TEST_F(DeleteCancelTest, CancellingTheDeleteKeepsEverything) {
  PassTutorial();
  Player().Money = 700;
  OpenRoom();
  PressAndSettle("UIRoot/Room/RoomRegion/TopZone/ResetDataButton");
  // Seen open first, so that the 0 below means the button closed it and not that it never
  // appeared.
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_ResetDataPanelPath), 1.0f);
  PressAndSettle("UIRoot/ResetDataConfirmMenu/Background/CancelButton");
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_ResetDataPanelPath), 0.0f);
  EXPECT_EQ(Player().Money, 700);
  EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 0), -1);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Room");
}

}  // namespace
}  // namespace zantho::test
