// The title: its texts in the chosen language, the start for new and returning players,
// deleting all data, the store badges and the hold-to-skip control.

#include "bundles/BundleManager.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoFollowerData.h"
#include "progress/ZanthoPlayerData.h"
#include "startup/LoadingSetting.h"
#include "tests/startup-title/SceneFlowFixture.h"
#include "ui/RandomizeAStrategyText.h"

#include <memory>
#include <optional>
#include <sqlite3.h>

namespace zantho::test {
namespace {

using platform::KeyValueStore;
using platform::Label;

class TitleSceneTest : public SceneFlowTest {
 protected:
  std::string Text(const std::string& path) const { return m_Harness->Get<Label>(path)->Text(); }
  bool ActiveAt(const std::string& path) const { return m_Harness->Find(path)->ActiveSelf(); }
};

TEST_F(TitleSceneTest, TextsFollowTheLanguageAndTheStrategyLineIsQuoted) {
  KeyValueStore::Current().SetString("Language", "English");
  ASSERT_TRUE(platform::Localization::SetLanguage("English"));
  Open("Title");
  m_Harness->Step();  // the strategy line shows one frame after its start
  EXPECT_EQ(Text("UIRoot/GameName"), "Zantho: Street Preacher");
  EXPECT_EQ(Text("UIRoot/StartButton/Label"), "Start");
  EXPECT_EQ(Text("UIRoot/SkipTutorialButton/Label"), "Hold to skip the tutorial");
  EXPECT_EQ(Text("UIRoot/DeleteDataButton/Label"), "Delete data");
  // The line is picked at random, so its number is asked for and the expected text built from it.
  const int line = m_Harness->Get<RandomizeAStrategyText>("UIRoot/StrategyLine")->RandomIndex();
  ASSERT_GE(line, 1);
  ASSERT_LE(line, 360);
  EXPECT_EQ(Text("UIRoot/StrategyLine"), "\"" + platform::Localization::Get(std::to_string(line)) + "\"");

  // No frame is stepped after this change, so the open labels have to follow at once. The strategy
  // line keeps its number and swaps only its text and quotes.
  ASSERT_TRUE(platform::Localization::SetLanguage("TraditionalChinese"));
  EXPECT_EQ(Text("UIRoot/GameName"), "街頭傳道者：讚托");
  EXPECT_EQ(Text("UIRoot/StrategyLine"), "『" + platform::Localization::Get(std::to_string(line)) + "』");
}

TEST_F(TitleSceneTest, StartLeadsANewPlayerToTheQuestionnaireAndOthersToTheRoomThroughLoading) {
  // Bare scenes replace the shipped ones of these names, so nothing in them can lead on before the
  // checks.
  AddBareScene("Questions");
  AddBareScene("Room");
  struct Case {
    std::optional<int> stage;  // "IsPassedFirstBattle"
    std::string scene;
    std::string loadingTarget;
  };
  // A missing mark and a stored 0 both mean a new player. The positive and the negative value both
  // lead to the room.
  const Case cases[] = {
      {std::nullopt, "Questions", ""},
      {0, "Questions", ""},
      {2, "Loading", "Room"},
      {-1, "Loading", "Room"},
  };
  for (const Case& c : cases) {
    // -99 only labels the case without a stored mark in the failure output.
    SCOPED_TRACE(c.stage.value_or(-99));
    KeyValueStore::OpenInMemory();
    LoadingSetting::Reset();
    if (c.stage) KeyValueStore::Current().SetInt("IsPassedFirstBattle", *c.stage);
    Open("Title");
    // Opening the title was noted as well; clearing afterwards leaves only what the press opens.
    m_Opened.clear();
    ASSERT_TRUE(m_Harness->Press("UIRoot/StartButton"));
    // No frame runs between the press and this check, so the press itself has to change the scene,
    // and the loading scene has had no chance to lead on.
    EXPECT_EQ(Active(), c.scene);
    EXPECT_EQ(m_Opened, std::vector<std::string>{c.scene}) << "no other scene on the way";
    EXPECT_EQ(LoadingSetting::s_SceneName, c.loadingTarget);
  }
  EXPECT_EQ(m_Harness->Log().Count(platform::LogLevel::Error), 0)
      << "the start's scene-change control must not open on its own (with no scene named)";
}

// A record with money, a follower and a consultation, and a session's replay and victory.
void PlayAGame() {
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  record.Money = 500;
  ZanthoStaticData::s_IsPlayerDataLoaded = true;
  ZanthoStaticData::s_ReplayData = R"({"m_Frames":[]})";
  ZanthoStaticData::s_IsSoapBoxReplayActive = true;
  ZanthoStaticData::s_SoapBoxVictoryData = R"({"m_Money":40})";
  ZanthoStaticData::s_IsSoapBoxVictoryActive = true;
  ZanthoStaticData::s_HasConsulted.insert(std::make_shared<ZanthoFollowerData>());
  ZanthoStaticData::s_ConsultPrefabName = "OldMan";
  ZanthoStaticData::s_WightedFollowerNum["OldMan"] = 3;
  KeyValueStore& store = KeyValueStore::Current();
  // Written after the money is set, so the stored record holds 500 just as the live one does.
  store.SetString("PlayerData", LoadPlayerData::WriteLive());
  store.SetInt("IsPassedFirstBattle", -1);
  store.SetInt("IsShowSoapBoxIntroduction", -1);
  store.SetString("Language", "English");
  ASSERT_TRUE(store.Save());
}

TEST_F(TitleSceneTest, ConfirmedDeletionEmptiesTheStoreOnDiskAndBeginsANewGame) {
  // A store on disk, because the test ends by reading back what was really written. It lies in the
  // test's own folder and goes with it in TearDown.
  const std::filesystem::path file = m_Root / "prefs.sqlite3";
  ASSERT_TRUE(KeyValueStore::OpenFile(file));
  PlayAGame();
  Open("Title");

  ASSERT_TRUE(m_Harness->Press("UIRoot/DeleteDataButton"));
  // Half a second gives the panel time to reach its full alpha; the same wait after the press
  // below lets it reach 0.
  m_Harness->StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/ConfirmPanel"), 1.0f);
  ASSERT_TRUE(m_Harness->Press("UIRoot/ConfirmPanel/Dialog/ConfirmButton"));
  m_Harness->StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/ConfirmPanel"), 0.0f);

  EXPECT_FALSE(KeyValueStore::Current().HasKey("PlayerData"));
  EXPECT_FALSE(ZanthoStaticData::s_IsSoapBoxReplayActive);
  EXPECT_TRUE(ZanthoStaticData::s_ReplayData.empty());
  EXPECT_FALSE(ZanthoStaticData::s_IsSoapBoxVictoryActive);
  EXPECT_TRUE(ZanthoStaticData::s_SoapBoxVictoryData.empty());
  EXPECT_TRUE(ZanthoStaticData::s_HasConsulted.empty());
  EXPECT_TRUE(ZanthoStaticData::s_ConsultPrefabName.empty());
  EXPECT_TRUE(ZanthoStaticData::s_WightedFollowerNum.empty());
  // The live record is a new one, and counts as loaded: the next save writes it.
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 0);
  EXPECT_TRUE(ZanthoStaticData::s_IsPlayerDataLoaded);
  // Must not bring the old record back: the money read from the disk at the end would then be 500
  // and not 0.
  LoadPlayerData::EnsureLoaded();
  ASSERT_TRUE(LoadPlayerData::Save());

  // What the disk holds now: the new record alone.
  ASSERT_TRUE(KeyValueStore::OpenFile(file));
  KeyValueStore& reread = KeyValueStore::Current();
  // The language is a setting and not progress, yet it goes too: deletion empties the whole store.
  for (const char* gone : {"IsPassedFirstBattle", "IsShowSoapBoxIntroduction", "Language"}) {
    EXPECT_FALSE(reread.HasKey(gone)) << gone;
  }
  // The comma after the 0 closes the number, so only a value of exactly 0 matches.
  EXPECT_NE(reread.GetString("PlayerData").find("\"Money\":0,"), std::string::npos)
      << reread.GetString("PlayerData");
}

TEST_F(TitleSceneTest, ASavedGameThatCannotBeOpenedForNowIsToldOnTheTitle) {
  const std::filesystem::path file = m_Root / "prefs.sqlite3";
  ASSERT_TRUE(KeyValueStore::OpenFile(file));
  Open("Title");
  EXPECT_FALSE(ActiveAt("UIRoot/SaveNotice")) << "a store that opened says nothing";

  // Another program holds the file locked while the game starts again.
  KeyValueStore::OpenInMemory();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the lock at once and not at the first write, so it is already held when
  // the game tries to open the file.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_FALSE(KeyValueStore::OpenFile(file));
  platform::Localization::SetLanguage("English");
  Open("Title");
  EXPECT_TRUE(ActiveAt("UIRoot/SaveNotice"));
  EXPECT_EQ(Text("UIRoot/SaveNotice/Label"), "Your saved game cannot be opened now: this game is not kept.");
  // Ends the lock before the connection closes and TearDown deletes the folder.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

TEST_F(TitleSceneTest, TheConfirmationCanBeLeftWithoutDeleting) {
  PlayAGame();
  Open("Title");
  ASSERT_TRUE(m_Harness->Press("UIRoot/DeleteDataButton"));
  m_Harness->StepSeconds(0.5f);
  ASSERT_TRUE(m_Harness->Press("UIRoot/ConfirmPanel/Dialog/CancelButton"));
  m_Harness->StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/ConfirmPanel"), 0.0f);
  // Cancelling must leave all three places alone: the store, the live record and the session's
  // replay.
  EXPECT_EQ(KeyValueStore::Current().GetInt("IsPassedFirstBattle"), -1);
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 500);
  EXPECT_FALSE(ZanthoStaticData::s_ReplayData.empty());
}

TEST_F(TitleSceneTest, TheRunningPlatformsStoreBadgeAloneShows) {
  struct Case {
    std::string platform;
    std::string shown;
  };
  // Linux has no badge of its own here and shows the one for Android.
  const Case cases[] = {
      {"iOS", "AppStore"},     {"Android", "GooglePlay"}, {"Windows", "WindowsStore"},
      {"WebGL", "WebGLStore"}, {"Linux", "GooglePlay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    // Set before the scene opens, because the badges are switched as it starts.
    platform::Device::SetPlatformName(c.platform);
    Open("Title");
    for (const std::string badge : {"AppStore", "GooglePlay", "WindowsStore", "WebGLStore"}) {
      EXPECT_EQ(ActiveAt("UIRoot/StoreBadges/" + badge), badge == c.shown) << badge;
    }
  }
}

TEST_F(TitleSceneTest, MissingStoreBadgesAreSkipped) {
  // Only one badge is named for the control; the others stay unset. On Android it has to hide this
  // one and pass over the badge it would show, without logging an error.
  AddScene("OneBadge", R"({"objects": [
      {"name": "AppStore"},
      {"name": "Switch", "components": [{"type": "SwitchOpenPlatform", "m_AppStore": "AppStore"}]}]})");
  platform::Device::SetPlatformName("Android");
  Open("OneBadge");
  EXPECT_FALSE(m_Harness->Find("AppStore")->ActiveSelf());
  EXPECT_EQ(m_Harness->Log().Count(platform::LogLevel::Error), 0);
}

TEST_F(TitleSceneTest, HoldingTheSkipControlForASecondMarksTheTutorialDoneOnDisk) {
  struct Case {
    float holdSec;
    bool skipped;
  };
  // 0.95 s and 1.05 s bracket the one-second hold closely; 2 s shows that holding on for longer
  // still counts.
  const Case cases[] = {{0.5f, false}, {0.95f, false}, {1.05f, true}, {2.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holdSec);
    // A file for each case, such as "skip-0.500000.sqlite3", so a skip stored by one case cannot
    // be read by another.
    const std::filesystem::path file = m_Root / ("skip-" + std::to_string(c.holdSec) + ".sqlite3");
    ASSERT_TRUE(KeyValueStore::OpenFile(file));
    Open("Title");
    ASSERT_FALSE(ActiveAt("UIRoot/TutorialSkipped"));
    ASSERT_TRUE(m_Harness->Hold("UIRoot/SkipTutorialButton"));
    m_Harness->StepSeconds(c.holdSec);
    ASSERT_TRUE(m_Harness->Release("UIRoot/SkipTutorialButton"));
    m_Harness->StepSeconds(1.0f);  // a release ends the hold: no late skip
    EXPECT_EQ(ActiveAt("UIRoot/TutorialSkipped"), c.skipped);

    // Read back from the file, as the next run would (nothing else saved in between).
    ASSERT_TRUE(KeyValueStore::OpenFile(file));
    for (const char* key : {"IsPassedFirstBattle", "IsShowSoapBoxIntroduction"}) {
      EXPECT_EQ(KeyValueStore::Current().HasKey(key), c.skipped) << key;
      // GetInt answers the default 0 for a missing key as well as for a stored 0, so the HasKey
      // check above is what proves that nothing was written.
      EXPECT_EQ(KeyValueStore::Current().GetInt(key, 0), c.skipped ? -1 : 0) << key;
    }
  }
}

TEST_F(TitleSceneTest, AfterASkipTheStartLeadsToTheRoom) {
  Open("Title");
  ASSERT_TRUE(m_Harness->Hold("UIRoot/SkipTutorialButton"));
  m_Harness->StepSeconds(1.1f);
  ASSERT_TRUE(m_Harness->Release("UIRoot/SkipTutorialButton"));
  ASSERT_TRUE(m_Harness->Press("UIRoot/StartButton"));
  // The skip stores -1 as the mark of the first battle, which the start treats like that of any
  // returning player: to the room by way of the loading scene, not to the questionnaire.
  EXPECT_EQ(Active(), "Loading");
  EXPECT_EQ(LoadingSetting::s_SceneName, "Room");
}

}  // namespace
}  // namespace zantho::test

namespace zantho::test {
namespace {

// A player who does not read Chinese finds English on the first screen: the title's
// language row picks the interface language as the room's configuration panel does, stored
// at once, the netizen texts only after a perfect questionnaire, the content variant along.
TEST_F(TitleSceneTest, TheLanguageRowPicksTheInterfaceLanguageWithItsContentVariant) {
  struct Case {
    const char* option;
    int netizenFlag;
    const char* language;
    std::vector<std::string> variants;
    // Null when the expected text is simply the table's entry for the language; English is also
    // checked against a literal.
    const char* start;
  };
  // The cases run in this order on one open title. The second and third press the same option with
  // a different flag, so choosing the row already ticked must still read the flag again. The
  // netizen language keeps the variant of Traditional Chinese, and the flag changes nothing for
  // English.
  const Case cases[] = {
      {"English", 0, "English", {"english"}, "Start"},
      {"TraditionalChinese", 0, "TraditionalChinese", {"traditionalchinese"}, nullptr},
      {"TraditionalChinese", 1, "TraditionalChineseNetizen", {"traditionalchinese"}, nullptr},
      {"English", 1, "English", {"english"}, "Start"},
  };
  // Begins in Chinese so that the first case, English, is a real change.
  KeyValueStore::Current().SetString("Language", "TraditionalChinese");
  ASSERT_TRUE(platform::Localization::SetLanguage("TraditionalChinese"));
  Open("Title");
  EXPECT_TRUE(ActiveAt("UIRoot/Language/TraditionalChinese/Check"));
  EXPECT_FALSE(ActiveAt("UIRoot/Language/English/Check"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.netizenFlag));
    // Stored before the press, which is when the flag has to take effect.
    KeyValueStore::Current().SetInt(ZanthoConstant::PrefsKey_NetizenLanguage, c.netizenFlag);
    ASSERT_TRUE(m_Harness->Press(std::string("UIRoot/Language/") + c.option));
    EXPECT_EQ(platform::Localization::Language(), c.language);
    EXPECT_EQ(KeyValueStore::Current().GetString("Language"), c.language);
    EXPECT_EQ(BundleManager::ActiveVariants(), c.variants);
    const std::string* start = platform::Localization::Table().Find("Title.Start", c.language);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Text("UIRoot/StartButton/Label"), c.start != nullptr ? std::string(c.start) : *start);
    // There are two rows for three languages: with the netizen texts chosen, the
    // TraditionalChinese row carries the tick.
    const char* other = std::string(c.option) == "English" ? "TraditionalChinese" : "English";
    EXPECT_TRUE(ActiveAt(std::string("UIRoot/Language/") + c.option + "/Check"));
    EXPECT_FALSE(ActiveAt(std::string("UIRoot/Language/") + other + "/Check"));
  }
}

}  // namespace
}  // namespace zantho::test
