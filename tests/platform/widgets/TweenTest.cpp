/*
 * Steps tweens frame by frame and compares what they wrote to the sprite or transform with exact
 * fractions. The alpha tween is set up switched off and started by PlayForward, while the tweens
 * added in single tests run from the moment they are added. With no duration set, one run takes a
 * second, that is eight frames. Finished handlers are called from within a step and may themselves
 * change the tween.
 */
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/ProcessState.h"
#include "platform/time/EngineResets.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/widgets/WidgetRegistration.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Frames of 1/8 s: every factor below is exact in binary.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineResets();
    RegisterWidgetComponents();
    ProcessState::ResetAll();
    m_Harness.SetFrameTime(0.125);
    ASSERT_TRUE(m_Harness.LoadScene("TestUiWidgets"));
    m_Object = &GameObject::Create("Tweened");
    m_Sprite = &m_Object->AddComponent<Sprite>();
    m_Alpha = &m_Object->AddComponent<TweenAlpha>();
    m_Alpha->SetFrom(0.0f);
    m_Alpha->SetTo(1.0f);
    // A tween runs as soon as it is added, so without this the alpha would move before a test
    // calls PlayForward.
    m_Alpha->SetEnabled(false);
  }

  SceneHarness m_Harness;
  // Borrowed from the scene, which owns the objects; not to be used after the object is destroyed.
  GameObject* m_Object = nullptr;
  Sprite* m_Sprite = nullptr;
  TweenAlpha* m_Alpha = nullptr;
};

TEST_F(TweenTest, PlaysForwardThenBackwardAndCallsFinishedEachTime) {
  int finished = 0;
  m_Alpha->Finished().Add([&] { ++finished; });
  m_Alpha->PlayForward();
  // Four frames of 0.125 s are half of the one-second run, hence an alpha of 0.5.
  m_Harness.Step(4);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.5f);
  EXPECT_TRUE(m_Alpha->IsRunning());
  m_Harness.Step(4);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 1.0f);
  EXPECT_FALSE(m_Alpha->IsRunning());
  EXPECT_EQ(finished, 1);
  // Frames after the end must not report it again.
  m_Harness.Step(2);
  EXPECT_EQ(finished, 1);

  m_Alpha->PlayReverse();
  // Two frames back from 1.0 give 0.75, and two frames forward return to 1.0, which counts as a
  // second finish.
  m_Harness.Step(2);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.75f);
  // Turned round half way: it goes back from where it stands.
  m_Alpha->PlayForward();
  m_Harness.Step(2);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 1.0f);
  EXPECT_EQ(finished, 2);
  m_Alpha->PlayReverse();
  m_Harness.Step(8);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.0f);
  EXPECT_FALSE(m_Alpha->IsForward());
  EXPECT_EQ(finished, 3);
}

TEST_F(TweenTest, ResetToBeginningSamplesTheStartAndTheDelayWaitsAgain) {
  // The delay takes the first four frames, during which the start value holds; the next two bring
  // 0.25.
  m_Alpha->SetDelay(0.5f);
  m_Alpha->PlayForward();
  m_Harness.Step(4);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.0f);
  m_Harness.Step(2);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.25f);
  m_Alpha->ResetToBeginning();
  // The start value is written at once, without a step in between.
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.0f);
  m_Harness.Step(4);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.0f);
  m_Harness.Step(1);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.125f);
}

TEST_F(TweenTest, LoopStartsOverAndPingPongTurnsRound) {
  m_Alpha->SetStyle(TweenStyle::Loop);
  m_Alpha->PlayForward();
  // Ten frames are 1.25 s: the loop starts over after the first second and stands at 0.25.
  m_Harness.Step(10);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.25f);
  EXPECT_TRUE(m_Alpha->IsRunning());

  auto& scale = m_Object->AddComponent<TweenScale>();
  scale.SetFrom(glm::vec3(1.0f));
  scale.SetTo(glm::vec3(3.0f));
  scale.SetStyle(TweenStyle::PingPong);
  // After 1.25 s the factor has come back to 0.75, so the scale is 1 + 2 * 0.75 = 2.5. Eight more
  // frames pass the start and climb to 0.25, which gives 1.5.
  m_Harness.Step(10);
  EXPECT_EQ(m_Object->GetTransform().LocalScale(), glm::vec3(2.5f));
  EXPECT_FALSE(scale.IsForward());
  m_Harness.Step(8);
  EXPECT_EQ(m_Object->GetTransform().LocalScale(), glm::vec3(1.5f));
  EXPECT_TRUE(scale.IsForward());
}

TEST_F(TweenTest, PositionRotationAndColourFollowTheirCurves) {
  auto& position = m_Object->AddComponent<TweenPosition>();
  position.SetFrom({0, 0, 0});
  position.SetTo({8, -4, 0});
  auto& rotation = m_Object->AddComponent<TweenRotation>();
  rotation.SetTo({0, 0, 90});
  rotation.SetCurve(TweenCurve::EaseInOut);
  auto& color = m_Object->AddComponent<TweenColor>();
  color.SetTo(Color::Black());
  // Three frames make a share of 0.375: 8 * 0.375 = 3 and -4 * 0.375 = -1.5.
  m_Harness.Step(3);
  EXPECT_EQ(m_Object->GetTransform().LocalPosition(), glm::vec3(3, -1.5f, 0));
  // Eased in and out: behind the linear share early on, at it half way.
  EXPECT_LT(m_Object->GetTransform().LocalEulerAngles().z, 90.0f * 0.375f);
  m_Harness.Step(1);
  EXPECT_EQ(m_Object->GetTransform().LocalPosition(), glm::vec3(4, -2, 0));
  EXPECT_NEAR(m_Object->GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f);
  EXPECT_NEAR(m_Sprite->GetColor().r, 0.5f, 1e-6f);
}

TEST_F(TweenTest, FinishedHandlerMayPlayItBackAndRemoveItself) {
  HandlerId once = 0;
  // PlayReverse is called from inside the step that ended the forward run, so that step must not
  // switch the tween off afterwards. Sixteen frames are eight there and eight back, and the second
  // handler hears both ends.
  once = m_Alpha->Finished().Add([&] {
    m_Alpha->Finished().Remove(once);
    m_Alpha->PlayReverse();
  });
  int finished = 0;
  m_Alpha->Finished().Add([&] { ++finished; });
  m_Alpha->PlayForward();
  m_Harness.Step(16);
  EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0.0f);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(m_Alpha->IsRunning());
}

TEST_F(TweenTest, ATweenOnADestroyedObjectIsNeverSteppedAgain) {
  Weak<TweenAlpha> handle(m_Alpha);
  int finished = 0;
  m_Alpha->Finished().Add([&] { ++finished; });
  m_Alpha->PlayForward();
  m_Harness.Step(2);
  GameObject::Destroy(*m_Object);
  // Ten more frames would carry a living tween past its end and call the handler.
  m_Harness.Step(10);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace platform
