// The skill button and the skill banner of the session scene, driven headless.

#include "platform/widgets/Localization.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/widgets/UiRect.h"
#include "soapbox/SkillAnimationController.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SkillTexts.h"
#include "tests/soapbox-controller/SessionFixture.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

// No skill is equipped, so the session leaves the two alone and the tests drive them.
class SkillButtonSceneTest : public test::SessionFixture {
 protected:
  // Texts are loaded before the scene opens, and the two controllers are fetched after it because
  // they belong to the opened scene. A null controller ends the setup here, before a test can use
  // it.
  void SetUp() override {
    SessionFixture::SetUp();
    ASSERT_TRUE(platform::Localization::LoadShipped());
    Open();
    m_Button = m_Harness.Get<SkillButtonController>("UIRoot/SkillButtonZone");
    m_Banner = m_Harness.Get<SkillAnimationController>("UIRoot/SkillAnimationZone");
    ASSERT_NE(m_Button, nullptr);
    ASSERT_NE(m_Banner, nullptr);
  }

  SkillButtonController* m_Button = nullptr;
  SkillAnimationController* m_Banner = nullptr;
};

TEST_F(SkillButtonSceneTest, WithoutASkillTheButtonStaysAsItIs) {
  m_Button->ShowUI(true);
  m_Button->EnableUI();
  m_Button->StartCountTimer(1.0f);
  // Twice the timer's length, so a fill still at 0 means that the timer never started, not that it
  // is unfinished.
  m_Harness.StepSeconds(2.0f);
  EXPECT_FALSE(m_Harness.Get<platform::TweenPosition>("UIRoot/SkillButtonZone")->IsRunning());
  EXPECT_EQ(m_Button->FillAmount(), 0.0f);
  EXPECT_FALSE(m_Button->IsReady());
}

TEST_F(SkillButtonSceneTest, TheCoolDownFillsTheButtonAndThenEnablesIt) {
  // Set by hand because no skill is equipped; without it the button ignores these calls.
  m_Button->HasSkill = true;
  m_Button->ShowActiveButton(true);
  m_Button->StartCountTimer(4.0f);
  m_Button->DisableUI();
  EXPECT_FLOAT_EQ(m_Button->Alpha(), SkillButtonController::CONST_DisabledAlpha);
  EXPECT_FALSE(m_Button->ButtonInteractive());
  m_Harness.StepSeconds(2.0f);
  // 2 of 4 seconds is half. The tolerance allows for time advancing in whole frames.
  EXPECT_NEAR(m_Button->FillAmount(), 0.5f, 0.02f);
  EXPECT_FALSE(m_Button->IsReady());
  // Brings the total to 4.1 seconds, just past the end of the cool-down.
  m_Harness.StepSeconds(2.1f);
  EXPECT_TRUE(m_Button->IsReady());
  EXPECT_TRUE(m_Button->ButtonInteractive());
  EXPECT_FLOAT_EQ(m_Button->Alpha(), 1.0f);
  EXPECT_FALSE(m_Button->IsActiveButtonShown());
  EXPECT_FALSE(m_Button->IsCounting());
  const std::string ready = platform::Localization::Get(SkillTexts::LOCALIZEKEY_ActiveButton);
  // Text equal to its key would mean that no translation was found, and the comparison below would
  // then prove little.
  EXPECT_NE(ready, SkillTexts::LOCALIZEKEY_ActiveButton);
  EXPECT_EQ(m_Button->ButtonText(), ready);
}

TEST_F(SkillButtonSceneTest, TheNudgeRotatesAndIsStraightenedAgain) {
  m_Button->HasSkill = true;
  m_Button->StartButtonRotation();
  m_Harness.StepSeconds(0.05f);
  // Held by reference, so the later check reads the rotation as it is after the button is
  // straightened.
  auto& rotation = m_Harness.Find("UIRoot/SkillButtonZone/SkillButton")->GetTransform();
  EXPECT_TRUE(m_Button->IsRotating());
  EXPECT_NE(rotation.LocalRotation(), glm::quat(1, 0, 0, 0));
  m_Button->RestoreButtonRotation();
  m_Harness.Step();
  EXPECT_FALSE(m_Button->IsRotating());
  EXPECT_EQ(rotation.LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(SkillButtonSceneTest, TheBannerHidesItselfAfterTwoSeconds) {
  m_Banner->SetSkillName("Comedian");
  m_Banner->SetSkillCall("Here's a good one!");
  m_Banner->ShowUI(true, true);
  auto* fade = m_Harness.Get<platform::TweenAlpha>("UIRoot/SkillAnimationZone");
  m_Harness.StepSeconds(1.0f);
  EXPECT_TRUE(m_Banner->IsShown());
  EXPECT_FLOAT_EQ(m_Harness.Get<platform::UiRect>("UIRoot/SkillAnimationZone")->Alpha(), 1.0f);
  EXPECT_EQ(m_Harness.Find("UIRoot/SkillAnimationZone/Background")->GetTransform().LocalPosition().x, 0.0f);
  // At 2.1 seconds the banner already counts as hidden, but its fade is only starting to run
  // backwards. The alpha is therefore checked half a second later.
  m_Harness.StepSeconds(1.1f);
  EXPECT_FALSE(m_Banner->IsShown());
  EXPECT_FALSE(fade->IsForward());
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(m_Harness.Get<platform::UiRect>("UIRoot/SkillAnimationZone")->Alpha(), 0.0f);
  // Hiding the banner keeps its texts.
  EXPECT_EQ(m_Banner->SkillName(), "Comedian");
  EXPECT_EQ(m_Banner->SkillCall(), "Here's a good one!");
}

TEST_F(SkillButtonSceneTest, ShownWithoutTheTimerTheBannerStays) {
  m_Banner->ShowUI(true, false);
  // Longer than the two seconds after which a timed banner hides.
  m_Harness.StepSeconds(3.0f);
  EXPECT_TRUE(m_Banner->IsShown());
}

}  // namespace
}  // namespace zantho
