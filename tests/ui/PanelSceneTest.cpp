// Panels opened and closed through the close-button stack and the back key.

#include "UiTestProbes.h"

#include "platform/backends/headless/SceneHarness.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "ui/SceneFind.h"
#include "ui/UiButtonInvokeChain.h"
#include "ui/UiInvokeButton.h"
#include "ui/UiPanelHelper.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

using platform::Button;

// Panels are driven as a player would, by presses on scene objects, and judged by panel alpha and
// by the static stack in UiButtonInvokeChain. That stack is not part of the harness, so TearDown
// resets it between tests.
class PanelSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetAndRegisterProbes();
    ASSERT_TRUE(m_Harness.LoadScene("TestUiPanels"));
    m_Harness.Step();
  }
  void TearDown() override { ResetProcessState(); }

  // Takes the full object name, "PanelA", whereas Open takes only the suffix, "A", because it
  // builds the name of the open button.
  UiPanelHelper* Panel(std::string_view name) {
    return m_Harness.Get<UiPanelHelper>("UIRoot/" + std::string(name));
  }
  // Null when the helper found no close button; the panel itself has to exist, as its helper is
  // dereferenced.
  Button* Close(std::string_view name) { return Panel(name)->CloseButton(); }
  // Opens by the open buttons, and lets the fade run out.
  void Open(std::string_view name) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on and fails at
    // its own checks.
    ASSERT_TRUE(m_Harness.Press("UIRoot/Open" + std::string(name)));
    m_Harness.StepSeconds(0.5f);
  }
  // Waits like Open does, so alpha can be compared with its end value instead of one from the
  // middle of a fade.
  void Back() {
    m_Harness.PressBackKey();
    m_Harness.StepSeconds(0.5f);
  }

  platform::SceneHarness m_Harness;
};

// Opening pushes each panel's close button, so the stack holds A below B. The back key clicks the
// top button, which closes its panel and leaves the stack, and the next press then reaches A.
TEST_F(PanelSceneTest, BackKeyClosesTheTopPanelFirst) {
  Open("A");
  Open("B");
  EXPECT_FLOAT_EQ(Panel("PanelA")->PanelAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(Panel("PanelB")->PanelAlpha(), 1.0f);
  ASSERT_EQ(UiButtonInvokeChain::Count(), 2u);
  EXPECT_EQ(UiButtonInvokeChain::Top(), Close("PanelB"));

  Back();
  EXPECT_FLOAT_EQ(Panel("PanelB")->PanelAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(Panel("PanelA")->PanelAlpha(), 1.0f);
  EXPECT_EQ(UiButtonInvokeChain::Top(), Close("PanelA"));
  Back();
  EXPECT_FLOAT_EQ(Panel("PanelA")->PanelAlpha(), 0.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  // With an empty stack the back key does nothing.
  Back();
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  // The only error is the scene's panel without its close button.
  EXPECT_EQ(m_Harness.Log().Count(platform::LogLevel::Error), 1);
}

// The stack is left as it was: A fades out, but its button lies below B's and stays there, so the
// count remains 2. Once B is closed, A's button is on top again and takes one more back press to
// remove, although its panel is already hidden.
TEST_F(PanelSceneTest, ClosingALowerPanelByItsButtonLeavesTheStack) {
  Open("A");
  Open("B");
  ASSERT_TRUE(m_Harness.Press("UIRoot/PanelA/Background/Close"));
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Panel("PanelA")->PanelAlpha(), 0.0f);
  ASSERT_EQ(UiButtonInvokeChain::Count(), 2u);

  Back();
  EXPECT_FLOAT_EQ(Panel("PanelB")->PanelAlpha(), 0.0f);
  ASSERT_EQ(UiButtonInvokeChain::Count(), 1u);
  EXPECT_EQ(UiButtonInvokeChain::Top(), Close("PanelA"));
  Back();
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
}

TEST_F(PanelSceneTest, TheInvokerPopsACloseButtonThatDoesNotPopItself) {
  // Pushes through the overload that takes an object and looks up its button. The check against
  // Close("PanelA") below shows that the stack holds that same button.
  UiButtonInvokeChain::PushButton(m_Harness.Find("UIRoot/PanelA/Background/Close"));
  // Shown directly and not by an open button, so its close button has to be pushed by hand.
  Panel("PanelC")->Show(true);
  UiButtonInvokeChain::PushButton(Close("PanelC"));
  m_Harness.StepSeconds(0.5f);
  Back();
  EXPECT_FLOAT_EQ(Panel("PanelC")->PanelAlpha(), 0.0f);
  // Only C's entry has gone; removing more than one per back press would have taken A's as well.
  EXPECT_EQ(UiButtonInvokeChain::Top(), Close("PanelA"));
  // Pushing nothing, or an object without a button, changes nothing.
  UiButtonInvokeChain::PushButton(static_cast<Button*>(nullptr));
  UiButtonInvokeChain::PushButton(m_Harness.Find("UIRoot/Switch"));
  // B's close button was not pushed in this test, so there is nothing to remove and A's entry must
  // survive.
  UiButtonInvokeChain::PopSpecifiedButton(Close("PanelB"));
  EXPECT_EQ(UiButtonInvokeChain::Count(), 1u);
}

// Loading the scene again destroys the button that was pushed, and the stack must not hand out the
// dead entry. The count of 0 at the end shows that it is not left underneath B's either.
TEST_F(PanelSceneTest, ButtonsOfAClosedSceneAreDroppedFromTheStack) {
  Open("A");
  ASSERT_EQ(UiButtonInvokeChain::Count(), 1u);
  ASSERT_TRUE(m_Harness.LoadScene("TestUiPanels"));
  m_Harness.Step();
  EXPECT_EQ(UiButtonInvokeChain::Top(), nullptr);
  Open("B");
  Back();
  EXPECT_FLOAT_EQ(Panel("PanelB")->PanelAlpha(), 0.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
}

TEST_F(PanelSceneTest, PanelHelperFindsItsPartsAndLogsAMissingCloseButton) {
  UiPanelHelper* plain = m_Harness.Get<UiPanelHelper>("UIRoot/Plain");
  ASSERT_NE(plain, nullptr);
  // A missing close button leaves the helper usable: the failed lookup is logged and the pointer
  // stays null.
  EXPECT_EQ(plain->CloseButton(), nullptr);
  EXPECT_TRUE(m_Harness.Log().Contains("ComponentFind() null == trans _Name=Background/NoSuch"));
  EXPECT_EQ(plain->GetTweenAlpha(), nullptr);
  plain->Show(true);  // no tween: nothing, and no error
  m_Harness.Step(5);
  EXPECT_FLOAT_EQ(plain->PanelAlpha(), 1.0f);
  EXPECT_EQ(Panel("PanelA")->Panel(), m_Harness.Get<platform::Panel>("UIRoot/PanelA"));
  EXPECT_EQ(Close("PanelA"), m_Harness.Get<Button>("UIRoot/PanelA/Background/Close"));
}

// Labels are kept as a list for each name, so SetLabel writes to both titles, while sprites keep
// one entry per name. Inactive objects are left out, and the index is a snapshot that changes only
// when ParseUIs runs.
TEST_F(PanelSceneTest, CollectorIndexesActiveWidgetsByObjectName) {
  UiCollector& uis = Panel("PanelA")->UIs();
  EXPECT_EQ(uis.Obj(), m_Harness.Find("UIRoot/PanelA"));
  const auto* titles = uis.GetLabels("Title");
  ASSERT_NE(titles, nullptr);
  ASSERT_EQ(titles->size(), 2u);
  EXPECT_EQ(uis.GetFirstLabel("Title")->Text(), "first");
  uis.SetLabel("Title", "both");
  EXPECT_EQ(m_Harness.Get<platform::Label>("UIRoot/PanelA/Title")->Text(), "both");
  EXPECT_EQ(m_Harness.Get<platform::Label>("UIRoot/PanelA/Body/Title")->Text(), "both");
  // Depth first, the last of a name wins.
  EXPECT_EQ(uis.GetSprite("Icon")->SpriteName(), "Late");
  uis.SetSpriteName("Icon", "Changed");
  EXPECT_EQ(m_Harness.Get<platform::Sprite>("UIRoot/PanelA/Body/Icon")->SpriteName(), "Changed");

  // Started here so that it holds only the lines of the calls below, not those logged while the
  // scene loaded.
  platform::LogCapture log;
  EXPECT_EQ(uis.GetLabels("Hidden"), nullptr);
  EXPECT_EQ(uis.GetSprite("Hidden"), nullptr);
  EXPECT_EQ(uis.GetFirstLabel("Nope"), nullptr);
  uis.SetLabel("Nope", "x");
  // Four calls give five lines: SetLabel logs once through GetLabels and once for the null result,
  // while GetFirstLabel logs only under its own name.
  EXPECT_EQ(log.Lines(), (std::vector<platform::LogLine>{
                             {platform::LogLevel::Warning, "GetLabels() _Key doesn't exist _Key=Hidden"},
                             {platform::LogLevel::Warning, "GetSprite() _Key doesn't exist _Key=Hidden"},
                             {platform::LogLevel::Warning, "GetFirstLabel() _Key doesn't exist _Key=Nope"},
                             {platform::LogLevel::Warning, "GetLabels() _Key doesn't exist _Key=Nope"},
                             {platform::LogLevel::Warning, "null == labels"}}));

  // Activated later: seen once indexed again.
  m_Harness.Find("UIRoot/PanelA/Body/Hidden")->SetActive(true);
  // Activating the object does not reach the index by itself, so the lookup still fails until
  // ParseUIs.
  EXPECT_EQ(uis.GetLabels("Hidden"), nullptr);
  uis.ParseUIs();
  EXPECT_NE(uis.GetLabels("Hidden"), nullptr);

  // A collector without an object has nothing to walk; ParseUIs logs that and returns.
  UiCollector empty;
  log.Clear();
  empty.ParseUIs();
  EXPECT_TRUE(log.Contains("ParseUIs() null == m_Obj"));
}

TEST_F(PanelSceneTest, InvokeButtonClicksTheOtherButton) {
  int clicks = 0;
  // Counts clicks on B's close button, the target of both invoking objects.
  Close("PanelB")->Clicked().Add([&] { ++clicks; });
  ASSERT_TRUE(m_Harness.Press("UIRoot/Forward"));
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(m_Harness.Press("UIRoot/Outside"));
  // Pressing Outside does nothing, not even later: a click left pending here would make the count
  // after the next step 3 instead of 2.
  EXPECT_EQ(clicks, 1);
  auto* outside = m_Harness.Get<UiInvokeButton>("UIRoot/Outside");
  // InvokeButton puts the click off until the next frame, hence the unchanged count before the
  // step; InvokeIt clicks within the call.
  outside->InvokeButton();
  EXPECT_EQ(clicks, 1);
  m_Harness.Step();
  EXPECT_EQ(clicks, 2);
  outside->InvokeIt();
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace zantho

namespace zantho {
namespace {

// A null root gives null in silence, so callers may pass on the result of an earlier failed lookup
// without a second error. A missing child and a child without the component are both errors, told
// apart by "trans" and "component" in the message.
TEST_F(PanelSceneTest, SceneFindLogsWhatIsMissingButNotAMissingRoot) {
  platform::GameObject* root = m_Harness.Find("UIRoot");
  platform::LogCapture log;
  EXPECT_EQ(SceneFind::ObjectFind(root, "PanelA/Background/Close"),
            m_Harness.Find("UIRoot/PanelA/Background/Close"));
  EXPECT_EQ(SceneFind::ComponentFind<Button>(root, "PanelA/Background/Close"), Close("PanelA"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(SceneFind::ObjectFind(nullptr, "PanelA"), nullptr);
  EXPECT_EQ(SceneFind::ComponentFind<Button>(nullptr, "PanelA"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(SceneFind::ObjectFind(root, "PanelA/Nope"), nullptr);
  EXPECT_EQ(SceneFind::ComponentFind<Button>(root, "PanelA/Nope"), nullptr);
  EXPECT_EQ(SceneFind::ComponentFind<Button>(root, "PanelA/Background"), nullptr);
  EXPECT_EQ(log.Lines(),
            (std::vector<platform::LogLine>{
                {platform::LogLevel::Error, "ObjectFind() null == trans _Name=PanelA/Nope"},
                {platform::LogLevel::Error, "ComponentFind() null == trans _Name=PanelA/Nope"},
                {platform::LogLevel::Error, "ComponentFind() null == component _Name=PanelA/Background"}}));
}

}  // namespace
}  // namespace zantho
