// The room's start and its idle frame: what the start finds and loads, and the highlight
// that fades one piece of furniture in about every 11 s while no panel is open.

#include "platform/widgets/Widget.h"
#include "tests/room/RoomFrameFixture.h"

#include <array>

namespace zantho::test {
namespace {

// Runs the real Room scene and checks that its start finds its objects and loads the skill table,
// and that the idle highlight comes and goes on time and stays away while a panel is open.
// LitSelects counts the overlays whose alpha is above zero, and the timing tests step the clock
// and read that count. The panel test steps the length of a fade before it asks again whether the
// room is clear.
constexpr std::array<const char*, 4> kSelects{
    "UIRoot/Room/RoomRegion/Background/BookShelf/BookShelfSelect",
    "UIRoot/Room/RoomRegion/Background/Computer/ComputerSelect",
    "UIRoot/Room/RoomRegion/Background/Wardrobe/WardrobeSelect",
    "UIRoot/Room/RoomRegion/Background/DoorDummy/DoorSelect",
};

class RoomStartTest : public RoomFrameFixture {
 protected:
  // How many highlight overlays are visible now.
  int LitSelects() const {
    int lit = 0;
    for (const char* path : kSelects) {
      // A path that finds no widget counts as unlit, so these paths have to match the scene.
      const platform::Widget* overlay = m_Harness.Get<platform::Widget>(path);
      if (overlay != nullptr && overlay->Alpha() > 0.0f) ++lit;
    }
    return lit;
  }
};

TEST_F(RoomStartTest, StartFindsEveryObjectLoadsTheSkillsAndTakesPartInTheClearRoomTest) {
  PassTutorial();
  // Emptied first, so that the RapKing found below can only have come from the start.
  ZanthoStaticData::m_SkillSetting.clear();
  OpenRoom();
  EXPECT_FALSE(m_Harness.Log().ContainsPrefix("null ==")) << "every lookup of the frame finds its object";
  EXPECT_FALSE(m_Harness.Log().ContainsPrefix("ComponentFind()"));
  EXPECT_TRUE(ZanthoStaticData::m_SkillSetting.contains("RapKing"));
  EXPECT_TRUE(Room()->IsInClearRoom());
  for (void (RoomManager::*open)() :
       {&RoomManager::TryShowGoToSoapBoxConfirm, &RoomManager::TryShowInstructionPanel,
        &RoomManager::TryShowLeaveGameConfirm, &RoomManager::TryShowResetDataConfirmMenu}) {
    (Room()->*open)();
    m_Harness.StepSeconds(CONST_FadeSec);
    EXPECT_FALSE(Room()->IsInClearRoom());
    m_Harness.PressBackKey();
    m_Harness.StepSeconds(CONST_FadeSec);
    EXPECT_TRUE(Room()->IsInClearRoom());
  }
}

TEST_F(RoomStartTest, AMissingBackKeyBehaviourIsLoggedAndTheRoomRunsWithout) {
  PassTutorial();
  ASSERT_TRUE(m_Harness.LoadScene("Room"));
  // The rename has to fall between loading the scene and the first step, because the start looks
  // the object up.
  m_Harness.Find("UIRoot/RoomManager/OnEscapeShowToast")->SetName("Renamed");
  m_Harness.Step(2);
  EXPECT_TRUE(m_Harness.Log().Contains("null == onEscapeShowToast"));
  m_Harness.PressBackKey();
  // 0.3 s keeps the second press within the time of a double press.
  m_Harness.StepSeconds(0.3f);
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_LeaveGamePanelPath), 1.0f) << "the double press still works";
}

TEST_F(RoomStartTest, TheClearRoomHighlightsOnePieceAboutEveryElevenSeconds) {
  PassTutorial();
  OpenRoom();
  m_Harness.StepSeconds(9.5f);
  EXPECT_EQ(LitSelects(), 0);
  m_Harness.StepSeconds(1.0f);
  EXPECT_EQ(LitSelects(), 1);
  m_Harness.StepSeconds(2.0f);
  EXPECT_EQ(LitSelects(), 0) << "faded out again after 1 s";
  // Sampling once a second can catch the same highlight twice, hence a range: 24 s hold about two
  // rounds of 11 s, and up to six lit samples are accepted.
  int shown = 0;
  for (int i = 0; i < 24; ++i) {
    m_Harness.StepSeconds(1.0f);
    shown += LitSelects() > 0 ? 1 : 0;
  }
  EXPECT_GE(shown, 2) << "two more highlights in 24 s";
  EXPECT_LE(shown, 6);
}

TEST_F(RoomStartTest, NothingIsHighlightedWhileAPanelIsOpen) {
  PassTutorial();
  OpenRoom();
  PressAndSettle(CONST_DoorPath);
  // 30 s would hold at least two highlights in a clear room.
  for (int i = 0; i < 30; ++i) {
    m_Harness.StepSeconds(1.0f);
    ASSERT_EQ(LitSelects(), 0) << "after " << i + 1 << " s";
  }
}

}  // namespace
}  // namespace zantho::test
