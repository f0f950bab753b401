// The mini-game on its real scene: its timing, its store buttons, the feeding, the tug of
// war and the way out.

#include "CrossPromoFixture.h"

#include "crosspromo/CrossPlayOpenURLs.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/widgets/TweenTypes.h"
#include "startup/LoadingSetting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zantho::test {
namespace {

using State = CrossAdvertisementState;

// Runs the scene once and stops at the times in the table. The stops lie close on both sides of
// the changes at 10, 25 and 29 s, so a change that comes clearly early or late fails in the row
// next to it.
TEST_F(CrossPromoFixture, TheBannerTheEndButtonAndTheWinComeAtTheirTimes) {
  OpenScene();
  EXPECT_EQ(LabelText(CONST_DescriptionPath),
            "Feed the elephant buns and the bard emeralds. Who will grow bigger?");
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/GamePanel"), 0.0f) << "the play area fades in";
  struct Case {
    float atSec;  // since the scene started
    State state;
    bool bannerShown;
    bool countDownShown;
    const char* countDown;  // checked while shown
    bool endShown;
    const char* description;
  };
  const char* intro = "Feed the elephant buns and the bard emeralds. Who will grow bigger?";
  const char* banner = "Like it? Try the full game!";
  const char* win = "Well played! The tug of war is over.";
  // The rows must stay in rising order of time, since the scene can only be stepped forward. The
  // count-down figures match the whole seconds left of 30: at 10.5 s, 19.5 s are left and the
  // label shows 19; at 24.9 s, 5.1 s are left and it shows 5.
  const std::vector<Case> cases{
      {0.5f, State::PlayingGame, false, false, "", false, intro},
      {9.9f, State::PlayingGame, false, false, "", false, intro},
      {10.5f, State::ShownBanner, true, true, "19", false, banner},
      {17.5f, State::ShownBanner, true, true, "12", false, banner},
      {24.9f, State::ShownBanner, true, true, "5", false, banner},
      {25.1f, State::ShownBack, true, false, "", true, banner},
      {28.9f, State::ShownBack, true, false, "", true, banner},
      {29.1f, State::Victory, true, false, "", true, win},
      {40.0f, State::Victory, true, false, "", true, win},
  };
  float now = 0.0f;
  for (const Case& c : cases) {
    // Case times count from the start of the scene, so only the difference is stepped: 0.5 s, then
    // 9.4 s, then 0.6 s to reach 10.5 s.
    m_Harness->StepSeconds(c.atSec - now);
    now = c.atSec;
    SCOPED_TRACE(::testing::Message() << "at " << c.atSec << " s");
    EXPECT_EQ(Manager()->State(), c.state);
    EXPECT_EQ(PanelAlpha(CONST_BannerPath) > 0.0f, c.bannerShown);
    EXPECT_EQ(ActiveAt(CONST_CountDownPath), c.countDownShown);
    if (c.countDownShown) {
      EXPECT_EQ(LabelText(CONST_CountDownPath), c.countDown);
    }
    EXPECT_EQ(ActiveAt(CONST_EndButtonPath), c.endShown);
    EXPECT_EQ(LabelText(CONST_DescriptionPath), c.description);
  }
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/GamePanel"), 1.0f);
  // The label is hidden by now, but its text can still be read, which shows the value the count
  // ended on.
  EXPECT_EQ(LabelText(CONST_CountDownPath), "0") << "the count-down stops at nothing left";
  // The win takes the play away.
  EXPECT_FALSE(ActiveAt(CONST_GiveElephantPath));
  EXPECT_FALSE(ActiveAt(CONST_GiveBardPath));
  EXPECT_FALSE(ActiveAt(CONST_SamplePath)) << "no item is offered once the play is won";
}

TEST_F(CrossPromoFixture, TheEndButtonCannotBePressedBeforeItsTime) {
  OpenScene();
  m_Harness->StepSeconds(24.0f);
  // Press() reports whether the button took the press. At 24 s the button is still hidden, so the
  // press must fail and the scene must stay.
  EXPECT_FALSE(m_Harness->Press(CONST_EndButtonPath));
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "TarnwickCrossAdvertisement");
}

// The store buttons sit in the banner, which takes no taps before it shows; the operation
// they call is the same at any time.
TEST_F(CrossPromoFixture, AStorePressAtSecondThreeShowsTheEndButtonAndTheTimingGoesOn) {
  OpenScene();
  m_Harness->StepSeconds(3.0f);
  // The result of the press is not checked here; the two checks after it show that nothing came of
  // it.
  m_Harness->Press(CONST_IosStorePath);
  EXPECT_FALSE(ActiveAt(CONST_EndButtonPath)) << "the faded banner's buttons are out of reach";
  EXPECT_TRUE(platform::Device::OpenedUrls().empty());
  // Calls the operation directly, because at this time no press can reach it through the banner.
  Manager()->TryPressStoreButton();
  EXPECT_TRUE(m_Harness->Log().Contains("TryPressStoreButton"));
  EXPECT_TRUE(ActiveAt(CONST_EndButtonPath));
  // The store operation shows the end button without moving the state on, so the timed changes
  // still follow.
  EXPECT_EQ(Manager()->State(), State::PlayingGame);
  // 3 s and 7.5 s make 10.5 s, just past the banner's time.
  m_Harness->StepSeconds(7.5f);
  EXPECT_EQ(Manager()->State(), State::ShownBanner) << "the banner still comes at 10 s";
  EXPECT_GT(PanelAlpha(CONST_BannerPath), 0.0f);
  EXPECT_TRUE(ActiveAt(CONST_EndButtonPath));
}

TEST_F(CrossPromoFixture, AStoreButtonOpensItsStoreAndLetsThePlayerLeaveAtOnce) {
  struct Case {
    const char* button;
    std::string_view url;
  };
  for (const Case& c : {Case{CONST_IosStorePath, CrossPlayOpenURLs::CONST_DefaultAppStoreURL},
                        Case{CONST_AndroidStorePath, CrossPlayOpenURLs::CONST_DefaultPlayMarketURL}}) {
    SCOPED_TRACE(c.button);
    // The opened addresses are compared as a whole list below, so the second button needs a start
    // without the first one's entry.
    ResetProcessState();
    OpenScene();
    // 12 s lies between the banner at 10 s and the timed end button at 25 s, so an end button seen
    // after the press can only come from the press.
    m_Harness->StepSeconds(12.0f);
    EXPECT_FALSE(ActiveAt(CONST_EndButtonPath));
    ASSERT_TRUE(m_Harness->Press(c.button));
    EXPECT_EQ(platform::Device::OpenedUrls(), std::vector<std::string>{std::string(c.url)});
    EXPECT_TRUE(m_Harness->Log().Contains("TryPressStoreButton"));
    EXPECT_TRUE(ActiveAt(CONST_EndButtonPath));
    EXPECT_FALSE(ActiveAt(CONST_CountDownPath));
    // The state is still the banner's, so leaving depends on the end button being shown and not on
    // the later state.
    EXPECT_EQ(Manager()->State(), State::ShownBanner);
    ASSERT_TRUE(m_Harness->Press(CONST_EndButtonPath)) << "the player may leave before 25 s";
    // The scene change takes effect in the frame after the press.
    m_Harness->Step();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Loading");
  }
}

TEST_F(CrossPromoFixture, LeavingGoesToTheTargetThroughLoadingOrToTheStartUpWithoutOne) {
  struct Case {
    const char* target;
    const char* next;
  };
  for (const Case& c : {Case{"Room", "Room"}, Case{"", "Download"}}) {
    SCOPED_TRACE(std::string("target \"") + c.target + "\"");
    ResetProcessState();
    // Set after the reset, which could clear it, and before the scene opens, so that it is in
    // place from the first frame.
    LoadingSetting::s_CrossAdvertisementTarget = c.target;
    OpenScene();
    m_Harness->StepSeconds(26.0f);
    ASSERT_TRUE(m_Harness->Press(CONST_EndButtonPath));
    m_Harness->Step();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Loading");
    // The loading scene is the active one in both cases; this name holds where it leads next, and
    // an empty target turns into "Download".
    EXPECT_EQ(LoadingSetting::s_SceneName, c.next);
  }
  // The loading scene then leads on to the room.
  ResetProcessState();
  LoadingSetting::s_CrossAdvertisementTarget = "Room";
  OpenScene();
  m_Harness->StepSeconds(26.0f);
  ASSERT_TRUE(m_Harness->Press(CONST_EndButtonPath));
  // Long enough for the loading scene to run and hand over to the room, where the cases above stop
  // after one frame.
  m_Harness->StepSeconds(2.0f);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Room");
}

// Steps on until the item on offer is `item`; false when it never came in the play time.
bool WaitForItem(platform::SceneHarness& harness, const TarnwickCrossAdvertisementManager& manager,
                 std::string_view item) {
  // The offer is checked before each wait, so an item already on offer costs no time. Five waits
  // of 5 s are 25 s at most, which from the scene's start still ends before the win at 29 s.
  for (int draw = 0; draw < 5 && manager.CurrentGivingSamplekey() != item; ++draw) harness.StepSeconds(5.0f);
  return manager.CurrentGivingSamplekey() == item;
}

// Runs the same steps for both units with the roles swapped, so neither the item nor the button
// can be tied to one unit by accident.
TEST_F(CrossPromoFixture, EachUnitEatsOnlyItsOwnItemAndStopsGrowingAt120) {
  struct Case {
    std::string_view item;
    const char* giveButton;
    const char* fed;
    const char* other;
    const char* wrongButton;
  };
  for (const Case& c : {Case{TarnwickCrossAdvertisementManager::CONST_Bun, CONST_GiveElephantPath,
                             CONST_ElephantPath, CONST_BardPath, CONST_GiveBardPath},
                        Case{TarnwickCrossAdvertisementManager::CONST_Emerald, CONST_GiveBardPath,
                             CONST_BardPath, CONST_ElephantPath, CONST_GiveElephantPath}}) {
    SCOPED_TRACE(std::string(c.item));
    ResetProcessState();
    OpenScene();
    EXPECT_FLOAT_EQ(UnitSize(c.fed), 80.0f);
    ASSERT_TRUE(WaitForItem(*m_Harness, *Manager(), c.item));
    EXPECT_EQ(m_Harness->Get<platform::Sprite>(CONST_SamplePath)->SpriteName(), c.item);
    // The wrong button does take the press; what must not happen is that its unit grows.
    ASSERT_TRUE(m_Harness->Press(c.wrongButton));
    EXPECT_FLOAT_EQ(UnitSize(c.other), 80.0f) << "the other unit does not want this item";

    ASSERT_TRUE(m_Harness->Press(c.giveButton));
    // One item adds one to the size: 80 becomes 81.
    EXPECT_FLOAT_EQ(UnitSize(c.fed), 81.0f);
    // The item flies from the offer to the unit, and is gone when it arrives.
    const auto* flying = m_Harness->Get<platform::Sprite>(CONST_MovingSamplePath);
    EXPECT_TRUE(ActiveAt(CONST_MovingSamplePath));
    EXPECT_EQ(flying->SpriteName(), c.item);
    const auto* flight = m_Harness->Get<platform::TweenPosition>(CONST_MovingSamplePath);
    const platform::GameObject* unit = m_Harness->Find(c.fed);
    // The moving sample is a child of the field, while the unit sits one level deeper, under the
    // units' centre. Adding the parent's position to the unit's own brings both into the field's
    // coordinates.
    const glm::vec3 unitInField =
        unit->Parent()->GetTransform().LocalPosition() + unit->GetTransform().LocalPosition();
    EXPECT_NEAR(flight->To().x, unitInField.x, 1.0f);
    m_Harness->StepSeconds(0.5f);
    EXPECT_FALSE(ActiveAt(CONST_MovingSamplePath));

    // With the first press this makes 50, ten more than the 40 that lead from 80 to 120, so the
    // limit itself is put to the test.
    for (int i = 0; i < 49; ++i) ASSERT_TRUE(m_Harness->Press(c.giveButton));
    EXPECT_FLOAT_EQ(UnitSize(c.fed), 120.0f);
    EXPECT_FLOAT_EQ(m_Harness->Get<platform::Sprite>(c.fed)->Height(), 120.0f);
    EXPECT_FLOAT_EQ(UnitSize(c.other), 80.0f);
  }
}

TEST_F(CrossPromoFixture, EqualUnitsOnlyJitterAndALeadDrawsTheRopeFurtherAsTimeRuns) {
  OpenScene();
  float furthest = 0.0f;
  for (int frame = 0; frame < 300; ++frame) {
    m_Harness->Step();
    // The jitter goes both ways, so the distance from the middle is what counts.
    furthest = std::max(furthest, std::fabs(CentreX()));
  }
  // The jitter may reach a tenth of the full drift of 160, which is 16; the 0.01 allows for
  // rounding.
  EXPECT_LE(furthest, 0.1f * 160.0f + 0.01f);

  ASSERT_TRUE(WaitForItem(*m_Harness, *Manager(), TarnwickCrossAdvertisementManager::CONST_Bun));
  ASSERT_TRUE(m_Harness->Press(CONST_GiveElephantPath));
  ASSERT_FLOAT_EQ(UnitSize(CONST_ElephantPath), 81.0f);
  std::vector<float> drift;
  // Nothing is fed between the samples, so the lead stays at 81 to 80 and any further drift comes
  // from the time alone.
  for (int i = 0; i < 3; ++i) {
    m_Harness->StepSeconds(4.0f);
    drift.push_back(CentreX());
  }
  EXPECT_GT(drift[0], 0.0f) << "the larger elephant pulls right";
  EXPECT_GT(drift[1], drift[0]);
  EXPECT_GT(drift[2], drift[1]);
  EXPECT_LE(drift[2], 160.0f);
}

// A frame of 2.5 s (a hitch) moves the rope to where the pull heads, never past it.
TEST_F(CrossPromoFixture, ALongFrameLeavesTheRopeAtThePullNotBeyondIt) {
  OpenScene();
  m_Harness->StepSeconds(1.0f);  // the play area has faded in
  ASSERT_TRUE(WaitForItem(*m_Harness, *Manager(), TarnwickCrossAdvertisementManager::CONST_Bun));
  ASSERT_TRUE(m_Harness->Press(CONST_GiveElephantPath));
  ASSERT_FLOAT_EQ(UnitSize(CONST_ElephantPath), 81.0f);
  // Gives the rope time to start moving, while it still trails behind the pull.
  m_Harness->StepSeconds(3.0f);
  const float before = Manager()->CurrentUnitRatio();
  // Above one second the frame time would be more than the whole way to the target. Without a
  // limit, a rope at 0.2 with a pull of 0.4 would move 2.5 times the gap of 0.2 and land at 0.7.
  m_Harness->SetFrameTime(2.5);
  m_Harness->Step();
  // Worked out after the long frame, so it includes the time that frame took. The pull is the
  // share of the play that has passed: with 15 of 30 s left it is 0.5.
  const float pull = (CrossAdvertisementManagerBase::CONST_TotalSec - Manager()->LeftSec()) /
                     CrossAdvertisementManagerBase::CONST_TotalSec;
  EXPECT_GT(Manager()->CurrentUnitRatio(), before);
  EXPECT_LE(Manager()->CurrentUnitRatio(), pull + 1e-4f);
}

}  // namespace
}  // namespace zantho::test
