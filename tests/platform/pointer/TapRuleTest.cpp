// Where a tap lands: nothing inside a panel faded out to alpha 0 (or fading out) takes it,
// however the panel came to be faded, so the tap reaches what is drawn below.

#include "platform/backends/headless/SceneHarness.h"
#include "platform/backends/pointer/PointerRouter.h"
#include "platform/backends/pointer/TapReach.h"
#include "platform/core/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/widgets/WidgetRegistration.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Both buttons are hit by a tap at the screen's middle, so the two counters tell which one took
// it. They add up over a whole test and are never reset, so a later expectation includes the taps
// before it.
class TapRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterWidgetComponents();
    Screen::SetSize(1280, 720);
    // The street fills the screen; a dialog of higher depth lies over its middle.
    m_Street = &MakeButton("Street", nullptr, 1280, 720, 0);
    m_Street->GetComponent<Button>()->Clicked().Add([this] { ++m_StreetTaps; });
    GameObject& dialog = GameObject::Create("Dialog");
    m_Dialog = &dialog.AddComponent<Panel>();
    m_Dialog->SetDepth(10);
    m_Later = &MakeButton("Later", &dialog, 200, 100, 1);
    m_Later->GetComponent<Button>()->Clicked().Add([this] { ++m_LaterTaps; });
  }

  static GameObject& MakeButton(const char* name, GameObject* parent, float width, float height, int depth) {
    GameObject& object = GameObject::Create(name, parent);
    auto& sprite = object.AddComponent<Sprite>();
    sprite.SetDimensions(width, height);
    sprite.SetDepth(depth);
    object.AddComponent<Button>();
    return object;
  }

  // Sends one full tap through the router. Press and release each get a fresh snapshot and a Step
  // of their own, so the release is judged against the scene as it stands after the press was
  // handled.
  void TapCentre() {
    PointerRouter router;
    const glm::vec2 centre{640.0f, 360.0f};
    router.Down(SceneSnapshot::Take(), centre);
    m_Harness.Step();
    router.Up(SceneSnapshot::Take(), centre);
    m_Harness.Step();
  }

  SceneHarness m_Harness;
  GameObject* m_Street = nullptr;
  GameObject* m_Later = nullptr;
  Panel* m_Dialog = nullptr;
  int m_StreetTaps = 0;
  int m_LaterTaps = 0;
};

TEST_F(TapRuleTest, AShownDialogTakesTheTapAndAFadedOneLetsItThrough) {
  m_Harness.Step();
  TapCentre();
  EXPECT_EQ(m_LaterTaps, 1);
  EXPECT_EQ(m_StreetTaps, 0);
  // The street counts as unreachable although the 200 by 100 button covers only a small part of
  // its 1280 by 720.
  EXPECT_FALSE(ReachOf(SceneSnapshot::Take(), *m_Street).reachable);

  m_Dialog->SetAlpha(0.0f);
  m_Harness.Step();
  TapCentre();
  EXPECT_EQ(m_LaterTaps, 1);
  EXPECT_EQ(m_StreetTaps, 1);
  const SceneSnapshot snapshot = SceneSnapshot::Take();
  EXPECT_FALSE(ReachOf(snapshot, *m_Later).reachable);
  EXPECT_TRUE(ReachOf(snapshot, *m_Street).reachable);
  EXPECT_EQ(ReachableObjects(snapshot), std::vector<GameObject*>{m_Street});
}

TEST_F(TapRuleTest, APanelFadedByItsTweenTakesNoTapEither) {
  auto& fade = m_Dialog->GetGameObject().AddComponent<TweenAlpha>();
  fade.SetFrom(1.0f);
  fade.SetTo(0.0f);
  fade.SetDuration(0.2f);
  fade.PlayForward();
  // Half a second is well past the 0.2 s fade, so alpha rests at exactly 0.
  m_Harness.StepSeconds(0.5f);
  ASSERT_EQ(m_Dialog->Alpha(), 0.0f);
  TapCentre();
  EXPECT_EQ(m_LaterTaps, 0);
  EXPECT_EQ(m_StreetTaps, 1);
}

TEST_F(TapRuleTest, APanelOnItsWayOutTakesNoTapWhileItStillShows) {
  auto& fade = m_Dialog->GetGameObject().AddComponent<TweenAlpha>();
  fade.SetFrom(0.0f);
  fade.SetTo(1.0f);
  fade.SetDuration(0.5f);
  fade.PlayForward();
  m_Harness.StepSeconds(0.2f);
  TapCentre();  // fading in: the dialog is there for the player
  EXPECT_EQ(m_LaterTaps, 1);
  // 0.2 s and 0.5 s together outlast the 0.5 s fade, so the reverse run starts from a fully shown
  // dialog.
  m_Harness.StepSeconds(0.5f);
  fade.PlayReverse();
  m_Harness.Step();
  // Alpha is still above one half here, so the refusal below must come from the direction of the
  // fade and not from how little shows.
  ASSERT_GT(m_Dialog->Alpha(), 0.5f);
  TapCentre();
  EXPECT_EQ(m_LaterTaps, 1);
  EXPECT_EQ(m_StreetTaps, 1);
  m_Harness.Press("Dialog/Later");  // sent straight to it: refused as well
  EXPECT_EQ(m_LaterTaps, 1);
}

TEST_F(TapRuleTest, EventsSentStraightToAControlInAFadedPanelAreRefused) {
  m_Dialog->SetAlpha(0.0f);
  // These events name their target and skip the router's search by position, so the refusal has to
  // happen when they are delivered. Press with release and the bare click are both tried.
  Input::QueuePress(*m_Later, true);
  Input::QueuePress(*m_Later, false);
  Input::QueueClick(*m_Later);
  m_Harness.Step();
  EXPECT_EQ(m_LaterTaps, 0);
  // The same button answers once its panel is half visible, which shows that alpha 0 alone caused
  // the refusal.
  m_Dialog->SetAlpha(0.5f);
  EXPECT_TRUE(m_Harness.Press("Dialog/Later"));
  EXPECT_EQ(m_LaterTaps, 1);
}

}  // namespace
}  // namespace platform
