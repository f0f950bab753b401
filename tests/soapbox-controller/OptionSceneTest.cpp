// Talk options: the row, pressing, refilling, the single-option slider and the hold preview.

#include "SessionFixture.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Sprite.h"

#include <algorithm>

namespace zantho::test {
namespace {

// The object that takes the slide when a row holds a single option. Rows of two are pressed
// through CONST_GridPath instead.
constexpr const char* CONST_SliderPath =
    "UIRoot/PlayerOptionBankParent/PlayerOptionScrollView/SingleAnswerController/Parent";

class OptionSceneTest : public SessionFixture {
 protected:
  // The base SetUp resets process state, so it runs first and the extra time is set after it. A
  // plain round lasts 70 seconds; 300 more make 370, which keeps the end of the round away from
  // the waits in these tests.
  void SetUp() override {
    SessionFixture::SetUp();
    ZanthoStaticData::s_SoapBoxSceneExtraSec = 300;
  }
  // The options on show, as bank indices, with the row complete and no button moving.
  std::vector<int> WaitForRow() {
    // EXPECT is used because a fatal ASSERT needs a function returning void. If no full row
    // appears within 8 seconds, the failure is recorded and the indices shown at that moment are
    // still returned, so the result can be shorter than a full row.
    EXPECT_TRUE(StepUntil(
        [&] {
          // The session supplies the row size, as it is two for an ordinary player and one for a
          // thinker.
          return static_cast<int>(Session().ShownButtons().size()) == Session().MaxButtonNumber() &&
                 !Session().IsButtonAnimating();
        },
        8.0f));
    return Session().CurrentShownIndice();
  }
  // Counts active faces over six fixed scene slots, all of which must exist in the scene. Each
  // bool adds 0 or 1, so five faces on show give 5.
  int ShownEmojis() {
    int shown = 0;
    for (int i = 0; i < 6; ++i) {
      shown +=
          m_Harness.Find("UIRoot/PlayerOptionBankParent/EmojiOnCustomer" + std::to_string(i))->ActiveSelf();
    }
    return shown;
  }
};

// With two options on show, one positive buff means the other is zero or negative for the same
// listener.
TEST_F(OptionSceneTest, EveryRowHoldsExactlyOneLineTheReferenceListenerLikes) {
  Open();
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const std::vector<int> shown = WaitForRow();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
    const SoapBoxCustomerAI* reference = Session().RetrieveMostActiveCustomer();
    ASSERT_NE(reference, nullptr);
    const int liked = static_cast<int>(std::count_if(shown.begin(), shown.end(), [&](int index) {
      return SoapBoxCalculation::CalculateRecognitionBuff(
                 reference->m_Data, Session().TalkStrategyBank()[static_cast<size_t>(index)], false, false) >
             0.0f;
    }));
    EXPECT_EQ(liked, 1);
    const std::vector<int> before = shown;
    PressOption();
    const std::vector<int> next = WaitForRow();
    // Neither line of the old row may return in the next one, including the line that was not
    // pressed. Only neighbouring rows are compared, so a line may come back two rows later.
    for (int index : next) EXPECT_EQ(std::count(before.begin(), before.end(), index), 0);
  }
}

TEST_F(OptionSceneTest, APressRecordsTheLineAndTheRowIsRefilledAfterTheAnimation) {
  Open();
  WaitForRow();
  // The names are kept as strings because the shown buttons are replaced by the refill, and the
  // last loop compares the new row with both old names.
  const std::string pressedName = Session().ShownButtons()[0]->GetGameObject().Name();
  const int bankIndex = PressOption();
  ASSERT_GE(bankIndex, 0);
  const TalkStrategy& line = Session().TalkStrategyBank()[static_cast<size_t>(bankIndex)];
  EXPECT_EQ(Player().m_UsedStrategyList, std::vector<std::string>{line.m_ContentKey});
  EXPECT_EQ(Session().PressOptionElapsedSecs().size(), 1u);
  EXPECT_TRUE(Session().IsButtonAnimating());
  // The other option is hidden at once; a second press while the button moves is ignored.
  const std::string otherName = Session().ShownButtons()[1]->GetGameObject().Name();
  EXPECT_FALSE(Session().ShownButtons()[1]->GetGameObject().ActiveSelf());
  // The hidden button is bypassed by calling the session directly with the number that forms its
  // name, so it is the session's own guard against a moving button that is tested.
  Session().TryPressPlayerOption(std::stoi(otherName));
  EXPECT_EQ(Session().PressOptionElapsedSecs().size(), 1u);
  // 2.3 seconds is enough for the press animation to finish; the refill may take longer, hence the
  // separate wait for the row.
  m_Harness.StepSeconds(2.3f);
  EXPECT_FALSE(Session().IsButtonAnimating());
  WaitForRow();
  for (const platform::Button* button : Session().ShownButtons()) {
    EXPECT_NE(button->GetGameObject().Name(), pressedName);
    EXPECT_NE(button->GetGameObject().Name(), otherName);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
  }
}

TEST_F(OptionSceneTest, ASlowAnswerSlowsTheClockButTheFlagsChangeOnlyWhenLeaving) {
  Open();
  WaitForRow();
  // The delay starts once the row is complete, so the answer comes at least 3.2 seconds after the
  // options could be read.
  m_Harness.StepSeconds(3.2f);
  PressOption();
  // 0.5 is the same scale a thinker's round opens with, yet the player's flag stays false until
  // TryGoRoom settles it.
  EXPECT_FLOAT_EQ(Session().ElapsedTimeScale(), 0.5f);
  EXPECT_FALSE(Player().IsThinker);
  Session().TryGoRoom();
  EXPECT_TRUE(Player().IsThinker);
  EXPECT_FALSE(Player().IsExpert);
}

// Three answers, each half a second after its row is complete, leave the clock at full speed. As
// with the slow answer, the flag is read after TryGoRoom.
TEST_F(OptionSceneTest, QuickAnswersMakeAnExpert) {
  Open();
  for (int i = 0; i < 3; ++i) {
    WaitForRow();
    m_Harness.StepSeconds(0.5f);
    PressOption();
  }
  EXPECT_FLOAT_EQ(Session().ElapsedTimeScale(), 1.0f);
  Session().TryGoRoom();
  EXPECT_TRUE(Player().IsExpert);
  EXPECT_FALSE(Player().IsThinker);
}

TEST_F(OptionSceneTest, SlidingRightSaysTheSingleOptionAndSlidingLeftThrowsItAway) {
  // Being a thinker reduces the row to one option, which is what brings the slider into use.
  Player().IsThinker = true;
  Open();
  WaitForRow();
  ASSERT_EQ(Session().ShownButtons().size(), 1u);
  // The pointer is placed before the hold so that the slide has a known start: 700 to 560 is 140
  // to the left. The button then animates as after a press, but no answer time and no used line
  // are recorded.
  m_Harness.MovePointer({700.0f, 200.0f});
  m_Harness.Step();
  ASSERT_TRUE(m_Harness.Hold(CONST_SliderPath));
  m_Harness.MovePointer({560.0f, 200.0f});
  m_Harness.Step();
  ASSERT_TRUE(m_Harness.Release(CONST_SliderPath, false));
  EXPECT_TRUE(Session().IsButtonAnimating());
  EXPECT_TRUE(Session().PressOptionElapsedSecs().empty());
  EXPECT_TRUE(Player().m_UsedStrategyList.empty());

  WaitForRow();
  ASSERT_TRUE(m_Harness.Hold(CONST_SliderPath));
  // The pointer was left at 560, so this slide goes 200 to the right and counts as saying the
  // line.
  m_Harness.MovePointer({760.0f, 200.0f});
  m_Harness.Step();
  ASSERT_TRUE(m_Harness.Release(CONST_SliderPath, false));
  EXPECT_EQ(Session().PressOptionElapsedSecs().size(), 1u);
  EXPECT_EQ(Player().m_UsedStrategyList.size(), 1u);

  // A short slide does nothing.
  WaitForRow();
  ASSERT_TRUE(m_Harness.Hold(CONST_SliderPath));
  // From 760 to 730 is only 30 to the left, too little to throw the option away; the count of 1
  // below is still the one from the previous slide.
  m_Harness.MovePointer({730.0f, 200.0f});
  m_Harness.Step();
  ASSERT_TRUE(m_Harness.Release(CONST_SliderPath, false));
  EXPECT_FALSE(Session().IsButtonAnimating());
  EXPECT_EQ(Session().PressOptionElapsedSecs().size(), 1u);
}

TEST_F(OptionSceneTest, HoldingAnOptionShowsEmojisOverTheStandingListenersForASecond) {
  Open();
  BringCustomers(6);
  const std::vector<SoapBoxCustomerAI*> present = Present();
  // Five of at least six passers-by are made to stand, so the sixth slot can show that someone who
  // is merely present gets no face.
  for (size_t i = 0; i < 5; ++i) Stand(*present[i], 20.0f);
  const std::vector<int> row = WaitForRow();
  const std::string path = std::string(CONST_GridPath) + Session().ShownButtons()[0]->GetGameObject().Name();
  ASSERT_TRUE(m_Harness.Hold(path));
  // The two waits bracket the hold time: nothing after 0.9 seconds, faces after 1.1. A further 1.1
  // seconds clears them although the option is still held.
  m_Harness.StepSeconds(0.9f);
  EXPECT_EQ(ShownEmojis(), 0);
  m_Harness.StepSeconds(0.2f);
  ASSERT_EQ(ShownEmojis(), 5);
  EXPECT_FALSE(m_Harness.Find("UIRoot/PlayerOptionBankParent/EmojiOnCustomer5")->ActiveSelf());
  // Each face says what the held line does to that listener.
  const TalkStrategy& held = Session().TalkStrategyBank()[static_cast<size_t>(row[0])];
  for (size_t i = 0; i < 5; ++i) {
    const float buff = SoapBoxCalculation::CalculateRecognitionBuff(present[i]->m_Data, held, false, true);
    // A buff of exactly 0 is neither happy nor sad and gives emoji_Normal. Slot i belongs to
    // present[i], so the order of the list matters here.
    const char* expected = buff > 0 ? "emoji_Happy" : (buff < 0 ? "emoji_Sad" : "emoji_Normal");
    EXPECT_EQ(
        m_Harness.Get<platform::Sprite>("UIRoot/PlayerOptionBankParent/EmojiOnCustomer" + std::to_string(i))
            ->SpriteName(),
        expected);
  }
  m_Harness.StepSeconds(1.1f);
  EXPECT_EQ(ShownEmojis(), 0);
  ASSERT_TRUE(m_Harness.Release(path, false));
}

TEST_F(OptionSceneTest, AHeldOptionHiddenBeforeItsHoldTimeShowsNoPreviewWhenItComesBack) {
  Open();
  // A standing listener is needed for a face to appear at all; without one the zero counts below
  // would prove nothing.
  Stand(*Present().at(0), 20.0f);
  WaitForRow();
  const std::string held = Session().ShownButtons()[0]->GetGameObject().Name();
  ASSERT_TRUE(m_Harness.Hold(std::string(CONST_GridPath) + held));
  // Half a second is well short of the hold time of about one second, so the preview is still
  // pending when the other option is pressed.
  m_Harness.StepSeconds(0.5f);
  // A second finger says the other option, which hides the held one; its release is lost.
  PressOption(1);
  ASSERT_FALSE(m_Harness.Find(std::string(CONST_GridPath) + held)->ActiveSelf());
  m_Harness.StepSeconds(2.3f);
  WaitForRow();
  ASSERT_EQ(Session().ShownButtons().size(), 2u);
  // 90 frames are 1.5 seconds, longer than the hold time. Every frame is checked because a preview
  // lasts only about a second and could be missed by a single look at the end.
  for (int frame = 0; frame < 90; ++frame) {
    m_Harness.Step();
    ASSERT_EQ(ShownEmojis(), 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace zantho::test
