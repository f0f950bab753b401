// The single and double back-key behaviours and their time windows, in frames of 1/8 s.

#include "UiTestProbes.h"

#include "platform/backends/headless/SceneHarness.h"
#include "platform/services/Device.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

// Time runs in frames of 0.125 s, which floats hold exactly, so hit times can be compared with ==
// and no tolerance.
class BackKeySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetAndRegisterProbes();
    m_Harness.SetFrameTime(0.125);
    ASSERT_TRUE(m_Harness.LoadScene("TestUiBackKey"));
    m_Harness.Step();
    m_Counter = m_Harness.Get<test::UiTestCounter>("UIRoot/Counter");
    ASSERT_NE(m_Counter, nullptr);
  }
  // Steps until `seconds` after the previous press, and presses there.
  void PressAfter(float seconds) {
    // One frame is held back because PressBackKey itself runs a frame; 2.0 s becomes 1.875 s of
    // steps plus the press.
    m_Harness.StepSeconds(seconds - static_cast<float>(m_Harness.FrameTime()));
    m_Harness.PressBackKey();
  }
  std::vector<float> HitTimes(std::string_view what) const {
    std::vector<float> times;
    for (const auto& hit : m_Counter->m_Hits) {
      if (hit.what == what) times.push_back(hit.time - m_First);
    }
    return times;
  }
  // Call this before HitTimes: the clock is read after the press, so the frame that handled it
  // becomes time 0.
  void FirstPress() {
    m_Harness.PressBackKey();
    m_First = platform::GameClock::Time();
  }

  platform::SceneHarness m_Harness;
  test::UiTestCounter* m_Counter = nullptr;
  float m_First = 0.0f;
};

// The presses fall at 0, 2 and 6 s. The ignored one at 2 does not extend the lockout, or it would
// last until 7 and swallow the press at 6.
TEST_F(BackKeySceneTest, SinglePressCountsAtOnceThenLocksOutForFiveSeconds) {
  FirstPress();
  PressAfter(2.0f);
  PressAfter(4.0f);
  EXPECT_EQ(HitTimes("single"), (std::vector<float>{0.0f, 6.0f}));
}

// The press at 1.5 s is too late to pair with the one at 0, but it opens a window of its own that
// the press at 2.0 completes.
TEST_F(BackKeySceneTest, DoublePressWithinTheWindowFiresAndQuits) {
  FirstPress();
  PressAfter(1.5f);
  EXPECT_TRUE(HitTimes("double").empty());
  EXPECT_FALSE(platform::Device::QuitRequested());
  PressAfter(0.5f);
  EXPECT_EQ(HitTimes("double"), (std::vector<float>{2.0f}));
  EXPECT_TRUE(platform::Device::QuitRequested());
  // Further presses inside the same window fire again.
  PressAfter(0.25f);
  EXPECT_EQ(HitTimes("double"), (std::vector<float>{2.0f, 2.25f}));
  // After the window a press starts a new one.
  PressAfter(1.0f);
  EXPECT_EQ(HitTimes("double").size(), 2u);
}

TEST_F(BackKeySceneTest, LeaveGameQuitsOnOnePress) {
  // With the double-press object switched off, only Leave can cause the quit seen below.
  m_Harness.Find("UIRoot/DoubleLeave")->SetActive(false);
  m_Harness.Step();
  FirstPress();
  EXPECT_FALSE(platform::Device::QuitRequested());
  m_Harness.Find("UIRoot/Leave")->SetActive(true);
  m_Harness.Step();
  m_Harness.PressBackKey();
  EXPECT_TRUE(platform::Device::QuitRequested());
  EXPECT_TRUE(m_Harness.Log().Contains("Application.Quit()"));
}

}  // namespace
}  // namespace zantho
