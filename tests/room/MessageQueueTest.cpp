// Room messages: queued while a panel is open, shown one at a time once the room is
// clear, each with its picture and its sound, on a panel made from its template on first use.

#include "room/EventMessagePanel.h"
#include "tests/room/RoomFrameFixture.h"

#include <algorithm>

namespace zantho::test {
namespace {

// Checks how room messages wait and replace each other. QueueEvent holds a message until no panel
// is open, then the room takes it off the queue and fades in the message panel, while
// ShowEventPanel shows one without queueing. The panel itself counts as open until it has faded
// out, and that is what keeps the next message back.
constexpr const char* kEventTitle = "UIRoot/EventMessagePanel/Background/Title";
constexpr const char* kEventClose = "UIRoot/EventMessagePanel/Background/CloseButton";
constexpr const char* kCupPicture = "UIRoot/EventMessagePanel/ItemParent/Cup";

class MessageQueueTest : public RoomFrameFixture {
 protected:
  void SetUp() override {
    RoomFrameFixture::SetUp();
    PassTutorial();
  }
  long Played(const char* clip) const {
    // The local keeps begin() and end() on one and the same vector.
    const std::vector<std::string> clips = PlayedClips();
    return std::count(clips.begin(), clips.end(), clip);
  }
};

TEST_F(MessageQueueTest, TwoMessagesQueuedBehindAPanelAppearOneAfterTheOther) {
  OpenRoom();
  PressAndSettle(CONST_DoorPath);
  Room()->QueueEvent("first news", "Cup", true);
  Room()->QueueEvent("second news", "", false);
  m_Harness.StepSeconds(2.0f);
  EXPECT_EQ(m_Harness.Find(CONST_EventPanelPath), nullptr) << "nothing is shown over an open panel";
  EXPECT_EQ(Room()->EventQueue().size(), 2u);

  PressAndSettle(CONST_TravelClosePath);
  // The travel panel is already closed, so this fade belongs to the message panel coming in.
  m_Harness.StepSeconds(CONST_FadeSec);
  ASSERT_NE(m_Harness.Find(CONST_EventPanelPath), nullptr) << "made from its template once the room is clear";
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_EventPanelPath), 1.0f);
  EXPECT_EQ(LabelText(kEventTitle), "first news");
  EXPECT_TRUE(Active(kCupPicture));
  EXPECT_EQ(Played("success"), 1);
  // A message leaves the queue when it is shown, not when it is closed.
  EXPECT_EQ(Room()->EventQueue().size(), 1u);

  m_Harness.StepSeconds(5.0f);
  EXPECT_EQ(LabelText(kEventTitle), "first news") << "the second waits until the first is closed";
  // The last argument of QueueEvent picks the clip: true played "success" for the first message,
  // and false will play "down" for the second.
  EXPECT_EQ(Played("down"), 0);

  ASSERT_TRUE(m_Harness.Press(kEventClose));
  // The picture goes with the press itself, before any time is stepped.
  EXPECT_FALSE(Active(kCupPicture));
  // One fade takes the first message out and another brings the second in.
  m_Harness.StepSeconds(2 * CONST_FadeSec);
  EXPECT_EQ(LabelText(kEventTitle), "second news");
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_EventPanelPath), 1.0f);
  EXPECT_FALSE(Active(kCupPicture)) << "a message without an item shows no picture";
  EXPECT_EQ(Played("down"), 1);
  EXPECT_TRUE(Room()->EventQueue().empty());
  EXPECT_EQ(m_Harness.Find("UIRoot")->GetComponentsInChildren<EventMessagePanel>(true).size(), 1u)
      << "one panel, made once";
}

TEST_F(MessageQueueTest, TheMessagePanelKeepsTheRoomBusyUntilItHasFadedOut) {
  OpenRoom();
  // An item name without a picture must not stop the message from showing.
  Room()->ShowEventPanel("at once", "NoSuchItem", true);
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_FALSE(Room()->IsInClearRoom());
  EXPECT_EQ(LabelText(kEventTitle), "at once");
  ASSERT_TRUE(m_Harness.Press(kEventClose));
  EXPECT_FALSE(Room()->IsInClearRoom()) << "still fading out";
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_TRUE(Room()->IsInClearRoom());
}

}  // namespace
}  // namespace zantho::test
