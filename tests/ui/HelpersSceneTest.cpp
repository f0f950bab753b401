// Timers, text helpers and links as the scenes carry them.

#include "UiTestProbes.h"

#include "platform/backends/headless/SceneHarness.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Resources.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TweenTypes.h"
#include "ui/UiTextHelpers.h"
#include "ui/UiTextNewLine.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

using platform::Device;

// Language, platform name, clipboard and installed packages are reached through static calls, not
// through the harness, so what one test sets there could reach the next without the reset in
// TearDown.
class HelpersSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetAndRegisterProbes();
    // One key in two languages, loaded before the scene so that its widgets start with a known
    // table.
    ASSERT_TRUE(platform::Localization::LoadCsv("KEY,English,TraditionalChinese\nA,a,b\n"));
    m_Harness.SetFrameTime(0.125);
    ASSERT_TRUE(m_Harness.LoadScene("TestUiHelpers"));
    m_Harness.Step();
  }
  // Runs while m_Harness and its scene still exist, since fixture members are destroyed after
  // TearDown.
  void TearDown() override { ResetProcessState(); }

  platform::SceneHarness m_Harness;
};

TEST_F(HelpersSceneTest, TweenTimerWaitsForItsPanelThenBlinksEveryInterval) {
  auto* tween = m_Harness.Get<platform::TweenAlpha>("UIRoot/Blink");
  auto* sprite = m_Harness.Get<platform::Sprite>("UIRoot/Blink");
  // Three seconds is longer than the 2 s interval, so it is the unseen panel and not the timer
  // that holds the tween back.
  m_Harness.StepSeconds(3.0f);
  EXPECT_FALSE(tween->IsRunning());
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);

  // The interval ran on meanwhile: the first visible frame plays at once.
  m_Harness.Get<platform::Panel>("UIRoot/Watched")->SetAlpha(1.0f);
  m_Harness.Step();
  EXPECT_TRUE(tween->IsRunning());
  EXPECT_TRUE(tween->IsForward());
  // Forwards for 0.5 s (four frames), then back once it has finished.
  m_Harness.Step(6);
  // Six frames after the start, the four forward frames are over and the tween is part of the way
  // back, so alpha lies strictly between its ends.
  EXPECT_TRUE(tween->IsRunning());
  EXPECT_FALSE(tween->IsForward());
  EXPECT_GT(sprite->Alpha(), 0.0f);
  EXPECT_LT(sprite->Alpha(), 1.0f);
  // Fourteen frames after the start both directions have run out, and the next interval is not yet
  // due.
  m_Harness.Step(8);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
  EXPECT_FALSE(tween->IsRunning());
  // And again 2 s (sixteen frames) after the last start.
  m_Harness.Step(1);
  // Fifteen frames after the start is still too early; the two further steps reach seventeen,
  // which leaves a frame of slack around the sixteen of the interval.
  EXPECT_FALSE(tween->IsRunning());
  m_Harness.Step(2);
  EXPECT_TRUE(tween->IsRunning());
  EXPECT_TRUE(tween->IsForward());
}

// The loaded label shows the scene's own file, so the expected text is read through Resources
// instead of being repeated here. A label without a path stays empty, and the failure shows only
// in the log.
TEST_F(HelpersSceneTest, LabelsLoadPackagedTextsAndMissingPartsAreLogged) {
  const auto text = platform::Resources::LoadText("scenes/TestUiHelpers.scene");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(m_Harness.Get<platform::Label>("UIRoot/Loaded")->Text(), *text);
  EXPECT_EQ(m_Harness.Get<platform::Label>("UIRoot/NoPath")->Text(), "");
  EXPECT_TRUE(m_Harness.Log().Contains("LoadAndSet null pointer"));
}

// One press has to change three things together: the current language, the value stored under
// "Language", and what Get returns, with no reload in between.
TEST_F(HelpersSceneTest, LanguageControlSetsTheStoredLanguage) {
  EXPECT_EQ(platform::Localization::Language(), "TraditionalChinese");
  ASSERT_TRUE(m_Harness.Press("UIRoot/English"));
  EXPECT_EQ(platform::Localization::Language(), "English");
  EXPECT_EQ(platform::KeyValueStore::Current().GetString("Language"), "English");
  EXPECT_EQ(platform::Localization::Get("A"), "a");
}

TEST_F(HelpersSceneTest, CopyGoesToTheClipboardExceptOnIosAndAlwaysShowsTheMessage) {
  ASSERT_TRUE(m_Harness.Press("UIRoot/Copy"));
  EXPECT_EQ(Device::Clipboard(), "Invite code 42");
  EXPECT_TRUE(m_Harness.Find("UIRoot/Copied")->ActiveSelf());

  // The message is hidden again and the clipboard given a marker, so that the second press has to
  // show the message anew while the unchanged marker proves that nothing was copied.
  m_Harness.Find("UIRoot/Copied")->SetActive(false);
  Device::SetClipboard("before");
  Device::SetPlatformName("iOS");
  ASSERT_TRUE(m_Harness.Press("UIRoot/Copy"));
  EXPECT_EQ(Device::Clipboard(), "before");
  EXPECT_TRUE(m_Harness.Find("UIRoot/Copied")->ActiveSelf());

  // An unsupported platform is different from iOS in that the call logs a message; the clipboard
  // keeps its marker in both cases.
  Device::SetPlatformName("WebGL");
  ClipboardUtility::CopyToClipboard("x");
  EXPECT_EQ(Device::Clipboard(), "before");
  EXPECT_TRUE(
      m_Harness.Log().Contains("ClipboardUtility::CopyToClipboard() Haven't supported this platform."));

  Device::SetClipboard("pasted");
  // The platform is still WebGL here: pasting reads the clipboard into the label even where
  // copying is refused.
  m_Harness.Get<UiToCopyBuffer>("UIRoot/Copy")->PasteFromCopyBuffer();
  EXPECT_EQ(m_Harness.Get<platform::Label>("UIRoot/Copy")->Text(), "pasted");
}

// The app address is used only when the platform is Android and the Facebook package is installed.
// The three Facebook presses cover the default platform, Android without the package, and Android
// with it.
TEST_F(HelpersSceneTest, LinksOpenTheStoreAndTheRightFacebookAddress) {
  ASSERT_TRUE(m_Harness.Press("UIRoot/Store"));
  ASSERT_TRUE(m_Harness.Press("UIRoot/Facebook"));
  EXPECT_TRUE(m_Harness.Log().Contains("CONST_FB_WWWPrefix+m_PageID"));
  Device::SetPlatformName("Android");
  ASSERT_TRUE(m_Harness.Press("UIRoot/Facebook"));
  // The Facebook package comes second, so the whole list has to be searched and not just its first
  // entry.
  Device::SetInstalledPackages({"com.example.other", "com.facebook.katana"});
  ASSERT_TRUE(m_Harness.Press("UIRoot/Facebook"));
  EXPECT_TRUE(m_Harness.Log().Contains("CONST_FB_MobilePrefix+m_PageID"));
  // The list keeps each opened address in order, so this one comparison also shows that no press
  // opened two.
  EXPECT_EQ(Device::OpenedUrls(),
            (std::vector<std::string>{"https://store.example/zantho", "https://www.facebook.com/1234",
                                      "https://www.facebook.com/1234", "fb://page/1234"}));
}

}  // namespace
}  // namespace zantho

namespace zantho {
namespace {

// At one unit per letter, 101 letters are one unit wider than the label. InsertLastNewLine breaks
// them near the end, at 98, and InsertNewLine near the middle, at 52. The 150 letters come back
// unchanged from InsertNewLine, so being wider than the label is not enough for a break.
TEST_F(HelpersSceneTest, NewLineHelpersMeasureWithTheLabelsFont) {
  auto& label = platform::GameObject::Create("Line").AddComponent<platform::Label>();
  label.SetFontSize(2);  // one unit per Latin letter
  label.SetWidth(100.0f);
  const std::string text(101, 'x');
  EXPECT_EQ(UiTextNewLine::InsertLastNewLine(label, text).find('\n'), 98u);
  EXPECT_EQ(UiTextNewLine::InsertNewLine(label, text).find('\n'), 52u);
  EXPECT_EQ(UiTextNewLine::InsertNewLine(label, std::string(150, 'x')), std::string(150, 'x'));
}

}  // namespace
}  // namespace zantho
