// The back key in the room: through the close-button stack while a panel is open; in
// the clear room a toast on one press and the leave-game panel on two quick presses.

#include "tests/room/RoomFrameFixture.h"
#include "ui/UiButtonInvokeChain.h"

namespace zantho::test {
namespace {

// Drives an opened room with back-key presses and judges the result by panel alpha, the toast's
// active flag, the depth of UiButtonInvokeChain and the active scene. SetUp runs before each test
// and leaves it in the room with the tutorial passed. The harness clock separates a double press
// from two single ones, so the seconds stepped between presses are part of what is tested. An
// alpha is read only after the fade has been stepped through.
constexpr const char* kToast = "UIRoot/ToastMessage";
constexpr const char* kLeaveConfirm = "UIRoot/LeaveGameConfirmPanel/Background/ConfirmButton";

class BackKeyTest : public RoomFrameFixture {
 protected:
  void SetUp() override {
    RoomFrameFixture::SetUp();
    PassTutorial();
    OpenRoom();
  }
};

TEST_F(BackKeyTest, OnePressInTheClearRoomShowsTheToastAndNoSecondWithinFiveSeconds) {
  m_Harness.PressBackKey();
  EXPECT_TRUE(Active(kToast));
  EXPECT_EQ(LabelText("UIRoot/ToastMessage/Text"), Text("SoapBox.OneEscapeLeave"));
  m_Harness.StepSeconds(3.5f);
  EXPECT_FALSE(Active(kToast)) << "the toast hides itself";
  m_Harness.PressBackKey();
  EXPECT_FALSE(Active(kToast)) << "locked out for 5 s";
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_LeaveGamePanelPath), 0.0f) << "presses 3.5 s apart are no double press";
  // This makes 5.5 s since the first press but only 2.0 s since the refused one, so a refused
  // press must not start the 5 s again.
  m_Harness.StepSeconds(2.0f);
  m_Harness.PressBackKey();
  EXPECT_TRUE(Active(kToast));
}

TEST_F(BackKeyTest, TwoQuickPressesOpenTheLeaveGamePanelWhichTheBackKeyClosesAgain) {
  const std::size_t before = UiButtonInvokeChain::Count();
  m_Harness.PressBackKey();
  // A gap of 0.3 s still pairs with the first press, while the 3.5 s in the test above does not.
  m_Harness.StepSeconds(0.3f);
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_LeaveGamePanelPath), 1.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), before + 1);
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_LeaveGamePanelPath), 0.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), before);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Room");
}

TEST_F(BackKeyTest, LeavingTheGameGoesToTheTitle) {
  Room()->TryShowLeaveGameConfirm();
  m_Harness.StepSeconds(CONST_FadeSec);
  ASSERT_TRUE(m_Harness.Press(kLeaveConfirm));
  m_Harness.Step();
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Title");
}

TEST_F(BackKeyTest, WithAPanelOpenThePressClosesItAndShowsNoToast) {
  PressAndSettle(CONST_DoorPath);
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_TravelPanelPath), 0.0f);
  EXPECT_FALSE(Active(kToast));
}

TEST_F(BackKeyTest, TheStackClosesTheLastOpenedPanelFirst) {
  Room()->TryShowInstructionPanel();
  // Opened second, so its entry lies above the instruction panel's and has to go first.
  Room()->TryShowResetDataConfirmMenu();
  m_Harness.StepSeconds(CONST_FadeSec);
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_ResetDataPanelPath), 0.0f);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_IntroductionPanelPath), 1.0f);
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_IntroductionPanelPath), 0.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  EXPECT_FALSE(Active(kToast)) << "each press closed a panel";
}

TEST_F(BackKeyTest, ClosingAPanelByItsOwnButtonUnderAnotherLeavesTheStackAsItIs) {
  Room()->TryShowInstructionPanel();
  Room()->TryShowResetDataConfirmMenu();
  m_Harness.StepSeconds(CONST_FadeSec);
  // Hides the lower panel while its entry is not on top. The count stays at 2, so that entry
  // remains in the stack and the delete panel's keeps its place above it.
  Room()->TryHideInstructionPanel();
  EXPECT_EQ(UiButtonInvokeChain::Count(), 2u);
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_ResetDataPanelPath), 0.0f) << "the top entry is still the delete panel's";
}

}  // namespace
}  // namespace zantho::test
