// The configuration panel: the replays and their switch, the store page, the title line,
// the interface language (with its content variant) and the sound switch.

#include "bundles/BundleManager.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Toggle.h"
#include "platform/world/AudioListener.h"
#include "tests/room/RoomWorldFixture.h"
#include "ui/RandomizeAStrategyText.h"
#include "ui/SoundSetting.h"

namespace zantho::test {
namespace {

// Works the room's configuration panel by pressing its real widgets, then checks what the player
// would see (labels, active rows, scene) against what was stored. State that the panel reads on
// opening, such as the replay record, platform name or language, has to be set before OpenRoom,
// and OpenConfig comes after it because it presses a button inside the room. Tests that need a
// fresh start for each case call ResetProcessState and open a new in-memory store, since statics
// outlive a scene. The language test instead keeps one panel open through its cases, as the switch
// itself is under test.
class SystemConfigPanelTest : public RoomWorldFixture {
 protected:
  // Half a second is enough for the fade to finish, so the alpha is compared with exactly 1. A
  // failed ASSERT returns from this helper only; the calling test goes on.
  void OpenConfig() {
    ASSERT_TRUE(m_Harness.Press("UIRoot/Room/RoomRegion/TopZone/ConfigButton"));
    m_Harness.StepSeconds(0.5f);
    ASSERT_EQ(PanelAlpha(CONST_ConfigPath), 1.0f);
  }
  static std::string Row(std::string_view path) {
    return std::string(CONST_ConfigGridPath) + "/" + std::string(path);
  }
  const platform::Button* ReplayButton(const char* row) const {
    return m_Harness.Get<platform::Button>(Row(std::string(row) + "/Button"));
  }
  // The raw text of the saved player record; an empty string is how the tests tell that nothing
  // was saved.
  std::string StoredRecord() const { return Store().GetString(ZanthoConstant::PrefsKey_PlayerData); }
};

TEST_F(SystemConfigPanelTest, ReplayButtonsFollowTheReplayRecord) {
  struct Case {
    std::string replay;
    bool valid;
  };
  // An empty record disables both replay buttons, while a record with an empty customer list
  // already counts as a replay.
  for (const Case& c : {Case{"", false}, Case{R"({"Customers":[]})", true}}) {
    ResetProcessState();
    platform::KeyValueStore::OpenInMemory();
    // Set between the reset and the opening of the room, so that the panel starts from this case's
    // record.
    ZanthoStaticData::s_ReplayData = c.replay;
    PassTutorial();
    OpenRoom();
    OpenConfig();
    for (const char* row : {"SoapBoxReplay", "VictoryReplay"}) {
      ASSERT_NE(ReplayButton(row), nullptr) << row;
      EXPECT_EQ(ReplayButton(row)->IsInteractive(), c.valid) << row;
      EXPECT_EQ(LabelText(Row(std::string(row) + "/Button/Label")),
                Text(c.valid ? "Room.Config.GoReplay" : "Room.Config.NoReplay"));
    }
    // The open panel accounts for the single entry on the chain; the back key must both fade the
    // panel out and take that entry away, or a later back key would meet a stale button.
    EXPECT_EQ(UiButtonInvokeChain::Count(), 1u);
    BackKey();
    m_Harness.StepSeconds(0.5f);
    EXPECT_EQ(PanelAlpha(CONST_ConfigPath), 0.0f);
    EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  }
}

TEST_F(SystemConfigPanelTest, TheReplaySwitchHidesTheReplaysAndIsSavedInTheRecord) {
  Player().IsActiveReplayFeature = false;
  PassTutorial();
  OpenRoom();
  OpenConfig();
  EXPECT_FALSE(SelfActive(Row("SoapBoxReplay")));
  EXPECT_FALSE(SelfActive(Row("VictoryReplay")));
  EXPECT_TRUE(StoredRecord().empty()) << "taking the starting state saves nothing";
  ASSERT_TRUE(m_Harness.Press(Row("ReplayFeature/Background")));
  EXPECT_TRUE(SelfActive(Row("SoapBoxReplay")));
  EXPECT_TRUE(SelfActive(Row("VictoryReplay")));
  EXPECT_TRUE(Player().IsActiveReplayFeature);
  // The search is on raw JSON text, so it also relies on the record being written without a space
  // after the colon.
  EXPECT_NE(StoredRecord().find("\"IsActiveReplayFeature\":true"), std::string::npos) << StoredRecord();
  // Turning the replays on must not bring up this neighbouring row as well.
  EXPECT_FALSE(SelfActive(Row("WatchAdvertisement")));
}

TEST_F(SystemConfigPanelTest, TheStorePageIsTheRunningPlatformsAndASetting) {
  struct Case {
    std::string platform;
    std::string url;
    const char* shownBadge;
    const char* hiddenBadge;
  };
  const std::vector<Case> cases{
      {"iOS", "https://apps.example.test/zantho", "StorePage/iOSAppStore", "StorePage/GooglePlayStore"},
      {"Android", "https://play.example.test/zantho", "StorePage/GooglePlayStore", "StorePage/iOSAppStore"},
  };
  for (const Case& c : cases) {
    ResetProcessState();
    platform::KeyValueStore::OpenInMemory();
    platform::Device::SetPlatformName(c.platform);
    // Both addresses are set in both cases, so opening the wrong platform's page shows up as a
    // wrong URL and not as a missing one.
    ZanthoConstant::SetiOSAppStoreURL("https://apps.example.test/zantho");
    ZanthoConstant::SetGooglePlayMarketStoreURL("https://play.example.test/zantho");
    PassTutorial();
    OpenRoom();
    OpenConfig();
    EXPECT_TRUE(SelfActive(Row(c.shownBadge))) << c.platform;
    EXPECT_FALSE(SelfActive(Row(c.hiddenBadge))) << c.platform;
    ASSERT_TRUE(m_Harness.Press(Row("StorePage")));
    // Comparing the whole list also proves that one press opens one page.
    EXPECT_EQ(platform::Device::OpenedUrls(), std::vector<std::string>{c.url}) << c.platform;
  }
  // Shows that the reset drops the addresses set above and brings the default back, so they do not
  // reach later tests.
  ResetProcessState();
  EXPECT_EQ(ZanthoConstant::GooglePlayMarketStoreURL(),
            ZanthoConstant::CONST_DefaultGooglePlayMarketStoreURL);
}

TEST_F(SystemConfigPanelTest, TheTitleLineFieldReadsNumbersWithoutThrowing) {
  struct Case {
    std::string typed;
    bool toTitle;
    int index;  // asked of the title's next strategy line
  };
  // Text that is no number, or empty, reads as 0 and still goes to the title; spaces around a
  // number are ignored. 99999999999 is beyond a 32-bit int (at most 2147483647), so the room stays
  // and the index remains -1. A typed -1 also stays in the room, but as a valid number it is left
  // out of the toast check below.
  const std::vector<Case> cases{
      {"-1", false, -1},           {"abc", true, 0}, {"7", true, 7},
      {" 12 ", true, 12},          {"", true, 0},    {"99999999999", false, -1},
      {"-99999999999", false, -1},
  };
  for (const Case& c : cases) {
    // Cases such as "7" leave the room and set a static index, so each case needs a new start.
    ResetProcessState();
    platform::KeyValueStore::OpenInMemory();
    PassTutorial();
    OpenRoom();
    OpenConfig();
    platform::InputField* input = m_Harness.Get<platform::InputField>(Row("TitleGenerator/Input"));
    ASSERT_NE(input, nullptr);
    input->SetValue(c.typed);
    // Cleared just before the press, so the range message found below can only come from this
    // case.
    m_Harness.Log().Clear();
    // The press's frame asks for the title; its strategy line takes the index when it starts.
    ASSERT_TRUE(m_Harness.Press(Row("TitleGenerator/Confirm")));
    EXPECT_EQ(platform::SceneManager::ActiveSceneName() == "Title", c.toTitle) << c.typed;
    EXPECT_EQ(RandomizeAStrategyText::s_SpeifiedIndex, c.index) << c.typed;
    if (!c.toTitle && c.typed != "-1") {
      EXPECT_EQ(LabelText("UIRoot/ToastMessage/Text"), Text("Room.Config.NumberTooLarge")) << c.typed;
      EXPECT_TRUE(m_Harness.Log().Contains("TryStartTitleSpecify() number out of range " + c.typed));
    }
  }
}

TEST_F(SystemConfigPanelTest, TheLanguageSwitchesAtOnceWithItsContentVariant) {
  struct Case {
    const char* option;
    int netizenFlag;
    std::string language;
    std::vector<std::string> variants;
  };
  // The order matters, as each case starts from the language the one before left. The third
  // presses the option that is already chosen: only the flag has changed, from 0 to 1, and the
  // language must still become the Netizen one while the content variant stays the same. The last
  // shows that the flag has no effect on English.
  const std::vector<Case> cases{
      {"English", 0, "English", {"english"}},
      {"TraditionalChinese", 0, "TraditionalChinese", {"traditionalchinese"}},
      {"TraditionalChinese", 1, "TraditionalChineseNetizen", {"traditionalchinese"}},
      {"English", 1, "English", {"english"}},
  };
  PassTutorial();
  Store().SetString(platform::Localization::CONST_PrefsKey, "TraditionalChinese");
  OpenRoom();
  OpenConfig();
  for (const Case& c : cases) {
    // Written before the press because the flag is taken into account when an option is pressed,
    // not when the panel opens.
    Store().SetInt(ZanthoConstant::PrefsKey_NetizenLanguage, c.netizenFlag);
    ASSERT_TRUE(m_Harness.Press(Row(std::string("Language/Options/") + c.option)));
    EXPECT_EQ(platform::Localization::Language(), c.language) << c.option;
    EXPECT_EQ(Store().GetString(platform::Localization::CONST_PrefsKey), c.language);
    EXPECT_EQ(BundleManager::ActiveVariants(), c.variants) << c.language;
    // The expected title is looked up by this case's language name, so it does not depend on the
    // switch having worked.
    const std::string* title = platform::Localization::Table().Find("Room.Config.Title", c.language);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(LabelText("UIRoot/SystemConfigPanel/Background/Title"), *title) << c.language;
    EXPECT_EQ(LabelText(Row("SoapBoxReplay/Button/Label")), Text("Room.Config.NoReplay"));
    EXPECT_TRUE(SelfActive(Row(std::string("Language/Options/") + c.option + "/Check")));
    // Converting to std::string compares the characters; comparing two const char* would compare
    // addresses.
    const char* other = std::string(c.option) == "English" ? "TraditionalChinese" : "English";
    EXPECT_FALSE(SelfActive(Row(std::string("Language/Options/") + other + "/Check")));
  }
}

TEST_F(SystemConfigPanelTest, TheSoundSwitchSilencesTheGameAndIsStored) {
  PassTutorial();
  OpenRoom();
  OpenConfig();
  const platform::Toggle* sound = m_Harness.Get<platform::Toggle>(Row("Sound/Background"));
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->Value());
  EXPECT_FALSE(Store().HasKey(SoundSetting::PrefsKey_SoundOn)) << "showing the switch stores nothing";
  ASSERT_TRUE(m_Harness.Press(Row("Sound/Background")));
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(Store().GetInt(SoundSetting::PrefsKey_SoundOn, -1), 0);
  EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
  ASSERT_TRUE(m_Harness.Press(Row("Sound/Background")));
  EXPECT_EQ(Store().GetInt(SoundSetting::PrefsKey_SoundOn, -1), 1);
  EXPECT_EQ(platform::AudioListener::Volume(), 1.0f);

  // A stored silence is what the next start applies and what the switch shows.
  SoundSetting::SetOn(false);
  // SetOn may already have silenced the listener; without this reset the volume check could pass
  // even if ApplyStored did nothing.
  platform::AudioListener::Reset();
  SoundSetting::ApplyStored();
  EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
  // Loading the scene again builds a new toggle, so it is looked up afresh below and the earlier
  // pointer is not used again.
  ASSERT_TRUE(m_Harness.LoadScene("Room"));
  m_Harness.Step();
  EXPECT_FALSE(m_Harness.Get<platform::Toggle>(Row("Sound/Background"))->Value());
}

}  // namespace
}  // namespace zantho::test
