// The tutorial's steps in the room, as a table: what each stored step shows and hides,
// where the guide points, which hint the introduction carries and what is stored next.

#include "room/GuidePanel.h"
#include "tests/room/RoomFrameFixture.h"

#include <array>

namespace zantho::test {
namespace {

constexpr std::array<const char*, 4> kMarks{"Money", "Desk", "Bookshelf", "Bed"};

enum Shown { H, S };  // hidden, shown (every region is shown in the scene itself)

struct StepCase {
  int status;
  Shown consult, bed, desk, bookshelf, wardrobe;
  const char* mark;  // "" for no guide
  const char* text;
  int stored;  // the store after the visit's start
  bool over;
  bool consultShortcut;
};
void PrintTo(const StepCase& c, std::ostream* out) { *out << "step " << c.status; }

class TutorialStepTest : public RoomFrameFixture, public ::testing::WithParamInterface<StepCase> {
 protected:
  float MarkAlpha(const char* mark) const {
    const platform::Widget* widget =
        m_Harness.Get<platform::Widget>(std::string(CONST_GuidePanelPath) + "/" + mark);
    return widget != nullptr ? widget->Alpha() : -1.0f;
  }
};

TEST_P(TutorialStepTest, TheStepShowsItsRegionsPointsItsMarkAndStoresTheNextStep) {
  const StepCase& c = GetParam();
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, c.status);
  OpenRoom();
  const std::string background = "UIRoot/Room/RoomRegion/Background/";
  EXPECT_EQ(Active("UIRoot/Room/RoomRegion/ButtomZone/Grid/GoToConsult"), c.consult == S);
  EXPECT_EQ(Active(background + "Bed"), c.bed == S);
  EXPECT_EQ(Active(background + "Computer"), c.desk == S);
  EXPECT_EQ(Active(background + "BookShelf"), c.bookshelf == S);
  EXPECT_EQ(Active(background + "Wardrobe"), c.wardrobe == S);
  EXPECT_TRUE(Active(background + "DoorDummy")) << "the way out is always there";
  for (const char* mark : kMarks)
    EXPECT_FLOAT_EQ(MarkAlpha(mark), std::string(mark) == c.mark ? 1.0f : 0.0f) << mark;
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_EQ(PanelAlpha(CONST_GuidePanelPath) > 0.0f, *c.mark != '\0');
  EXPECT_EQ(LabelText(std::string(CONST_IntroductionPanelPath) + "/Background/Description"), Text(c.text));
  EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle), c.stored);
  EXPECT_EQ(Room()->CheckIsOverTutorial(), c.over);
  EXPECT_EQ(Room()->IsGoToConsultInSkillPanelOpenedByTutorial(), c.consultShortcut);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialStepTest,
    ::testing::Values(
        StepCase{0, H, H, H, H, H, "Money", "Room.Introduction.GoToSoapBox", 1, false, false},
        StepCase{1, H, H, S, H, S, "Desk", "Room.Introduction.RaiseAttribute", 2, false, false},
        StepCase{2, H, H, S, H, S, "", "Room.Introduction.WaitCollectFollower", 2, false, false},
        StepCase{3, H, H, S, S, S, "Bookshelf", "Room.Introduction.CollectFollower", 4, false, false},
        // -1 is stored, but this visit still runs as a tutorial one.
        StepCase{4, S, S, S, S, S, "Bed", "Room.Introduction.GoConsult", -1, false, true},
        StepCase{-1, S, S, S, S, S, "", "Room.Introduction", -1, true, true},
        StepCase{9, S, S, S, S, S, "", "Room.Introduction", 9, true, true}));

// The guide fades out once its mark has been shown long enough to read, so a tutorial
// visit is a clear room again: messages come and the double back key asks to leave.
using GuidePanelTest = RoomFrameFixture;

TEST_F(GuidePanelTest, TheGuideStopsKeepingTheRoomBusyOnceItsMarkIsRead) {
  OpenRoom();
  Room()->QueueEvent("news", "", true);
  m_Harness.StepSeconds(1.0f);
  EXPECT_FALSE(Room()->IsInClearRoom()) << "the guide is showing";
  EXPECT_EQ(m_Harness.Find(CONST_EventPanelPath), nullptr);
  m_Harness.StepSeconds(GuidePanel::CONST_ReadSec + CONST_FadeSec);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_GuidePanelPath), 0.0f) << "faded out";
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_EventPanelPath), 1.0f) << "the queued message comes";
  ASSERT_TRUE(m_Harness.Press("UIRoot/EventMessagePanel/Background/CloseButton"));
  m_Harness.StepSeconds(CONST_FadeSec);
  ASSERT_TRUE(Room()->IsInClearRoom());
  m_Harness.PressBackKey();
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_LeaveGamePanelPath), 1.0f);
}

}  // namespace
}  // namespace zantho::test
