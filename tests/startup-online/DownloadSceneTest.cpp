// The entry and download scenes through the headless backend, against the real local
// server: online with the server's own content, offline, server down, a silent server,
// a version table without the localisation, and the update dialogs.

#include "StartupFixture.h"

#include "app/launch/GameSettings.h"
#include "bundles/ABFetcherLoaderBase.h"
#include "bundles/BundleManager.h"
#include "data/TalkStrategy.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "network/NetworkUtility.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Resources.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "ui/LinkBehaviours.h"
#include "ui/UiPanelHelper.h"

#include <chrono>
#include <gtest/gtest.h>

namespace zantho::test {
namespace {

constexpr const char* CONST_DialogPath = "UIRoot/VersionConfirmPanel";
constexpr const char* CONST_CancelPath = "UIRoot/VersionConfirmPanel/Dialog/Buttons/CancelButton";
constexpr const char* CONST_StorePath = "UIRoot/VersionConfirmPanel/Dialog/Buttons/StoreButton";
constexpr const char* CONST_QuestionPath = "UIRoot/VersionConfirmPanel/Dialog/Question";
constexpr const char* CONST_GooglePlay =
    "https://play.google.com/store/apps/details?id=com.zantho.streetpreacher";
constexpr const char* CONST_AppStore = "https://apps.apple.com/app/id6450120317";

// The server's content differs from what ships, so each preload shows where it came from.
constexpr const char* CONST_ServerStrategies = "server strategy list\t1\n";
const char* const CONST_ServedKinds[] = {"OldMan", "OldWoman", "AdultMan", "AdultWoman", "YoungMan"};

class DownloadSceneTest : public StartupFixture {
 protected:
  int ShippedStrategyCount() {
    std::vector<TalkStrategy> shipped;
    ZanthoStaticData::LoadStrategyByListResourceLoad(shipped);
    return static_cast<int>(shipped.size());
  }
  std::string Description() {
    const auto* label = m_Harness->Get<platform::Label>("UIRoot/Description");
    return label != nullptr ? label->Text() : "<no label>";
  }
  UiPanelHelper* Dialog() { return m_Harness->Get<UiPanelHelper>(CONST_DialogPath); }
  bool NoPreloads() {
    return ZanthoStaticData::s_PreloadedStrategyFileContent.empty() &&
           ZanthoStaticData::s_PreloadedCustomerResponses.empty();
  }

  // The server's content: the shipped localisation with one more key, its own strategy
  // list, and responses for every kind but "YoungWoman"; all at versions above the shipped.
  std::filesystem::path ServerContent() {
    const std::filesystem::path content = m_Temp / "content";
    const std::string csv = platform::Resources::LoadText("Localization").value_or("");
    WriteText(content / "Localization.csv", csv + "Test.ServedByServer,from the server,伺服器的,伺服器ㄉ\n");
    WriteText(content / "StrategyList.tsv", CONST_ServerStrategies);
    std::string responses;
    for (const char* kind : CONST_ServedKinds) {
      WriteText(content / "CustomerResponses" / (std::string(kind) + ".tsv"),
                std::string("server ") + kind + "\n");
      responses += std::string(responses.empty() ? "" : ",") + R"({"name": ")" + kind +
                   R"(", "kind": "text", "file": "CustomerResponses/)" + kind + R"(.tsv"})";
    }
    const std::filesystem::path shipped = platform::Resources::Root();
    std::filesystem::create_directories(content / "scenes/Effects");
    std::filesystem::create_directories(content / "audio");
    std::filesystem::copy_file(shipped / "scenes/Effects/FlamesParticleEffect.scene.json",
                               content / "scenes/Effects/FlamesParticleEffect.scene.json");
    std::filesystem::copy_file(shipped / "audio/flame.wav", content / "audio/flame.wav");
    const std::string list = R"({"platforms": [")" + BundleManager::PlatformName() + R"("], "bundles": [
        {"name": "ab_strategylist", "assets": [{"name": "StrategyList", "kind": "text", "file": "StrategyList.tsv"}]},
        {"name": "ab_customerresponses", "assets": [)" +
                             responses + R"(]},
        {"name": "ab_localization.english", "assets": [{"name": "Localization", "kind": "text", "file": "Localization.csv"}]},
        {"name": "ab_localization.traditionalchinese", "assets": [{"name": "Localization", "kind": "text", "file": "Localization.csv"}]},
        {"name": "ab_flamesparticleeffect", "assets": [{"name": "FlamesParticleEffect", "kind": "template", "file": "scenes/Effects/FlamesParticleEffect.scene.json"}]},
        {"name": "ab_audiozantho", "assets": [{"name": "ZanthoAudio", "kind": "audio", "file": "audio/flame.wav"}]}]})";
    return PackServerBundles(content, list, m_Temp / "served");
  }
  std::string VersionTable(const std::vector<std::pair<std::string, int>>& rows) {
    std::string list;
    for (const auto& [key, version] : rows) {
      list += std::string(list.empty() ? "" : ",") + R"({"Key": ")" + key + R"(", "Version": )" +
              std::to_string(version) + R"(, "ReleaseTiming": "KeepLoaded"})";
    }
    const std::filesystem::path file = m_Temp / "versions.json";
    WriteText(file, R"({"List": [)" + list + "]}");
    return file.string();
  }
  static bool IsLoaded(const std::string& bundle) {
    std::string error;
    return BundleManager::GetLoadedBundle(bundle, error) != nullptr;
  }
};

TEST_F(DownloadSceneTest, OnlineStartReachesTheTitleWithTheServersContentPreloaded) {
  const std::filesystem::path served = ServerContent();
  ASSERT_TRUE(StartServer({"--root", served.string(), "--version-table",
                           VersionTable({{"ab_localization", 100},
                                         {"ab_strategylist", 100},
                                         {"ab_customerresponses", 100},
                                         {"ab_flamesparticleeffect", 100},
                                         {"ab_audiozantho", 100},
                                         {BundleManager::PlatformName(), 100},
                                         {"ab_localization", 1}})}));
  // A response text already held is not replaced.
  ZanthoStaticData::s_PreloadedCustomerResponses["OldMan"] = "held before";
  RunStartup();
  ASSERT_TRUE(InTitle()) << platform::SceneManager::ActiveSceneName();
  EXPECT_TRUE(SawRequest());
  // The first version given for a key is the one kept.
  EXPECT_EQ(BundleManager::m_VersionTable["ab_localization"], 100);
  EXPECT_EQ(BundleManager::m_LocalBundleTable["ab_customerresponses"], 92);
  EXPECT_EQ(platform::Localization::Get("Test.ServedByServer"), "伺服器的");
  EXPECT_EQ(ZanthoStaticData::s_PreloadedStrategyFileContent, CONST_ServerStrategies);
  // The bundle lacks one kind's responses: only that kind keeps none.
  EXPECT_EQ(ZanthoStaticData::s_PreloadedCustomerResponses.size(), std::size(CONST_ServedKinds));
  EXPECT_EQ(ZanthoStaticData::s_PreloadedCustomerResponses["OldMan"], "held before");
  for (const char* kind : CONST_ServedKinds) {
    if (std::string(kind) == "OldMan") continue;
    EXPECT_EQ(ZanthoStaticData::s_PreloadedCustomerResponses[kind], std::string("server ") + kind + "\n");
  }
  EXPECT_EQ(ZanthoStaticData::s_PreloadedCustomerResponses.count("YoungWoman"), 0u);
  EXPECT_TRUE(IsLoaded("ab_flamesparticleeffect"));
  EXPECT_TRUE(IsLoaded("ab_audiozantho"));
  // The language was chosen on first start and the shared loader outlives the scenes.
  EXPECT_EQ(platform::KeyValueStore::Current().GetString("Language"), "TraditionalChinese");
  EXPECT_EQ(BundleManager::ActiveVariants(), std::vector<std::string>{"traditionalchinese"});
  ASSERT_NE(ZanthoStaticData::s_ABFetcher, nullptr);
  // The entry scene's own loader, not a bare one the registry would make without it.
  EXPECT_EQ(ZanthoStaticData::s_ABFetcher->GetGameObject().Name(), "Loader");
  EXPECT_TRUE(ZanthoStaticData::s_ABFetcher->IsInitialized());
  EXPECT_EQ(m_Harness->Log().Count(platform::LogLevel::Error), 0);
}

TEST_F(DownloadSceneTest, OfflineStartMakesNoRequestAndRunsOnTheShippedContent) {
  ASSERT_TRUE(StartServer());
  platform::Device::SetOffline(true);
  platform::KeyValueStore::Current().SetString("Language", "English");
  RunStartup();
  ASSERT_TRUE(InTitle());
  EXPECT_FALSE(SawRequest());
  EXPECT_FALSE(m_Harness->Log().ContainsPrefix("CheckIsNetworkDebugLogError()"));
  EXPECT_TRUE(NoPreloads());
  EXPECT_TRUE(BundleManager::m_VersionTable.empty());
  // The shipped manifest and bundles serve the later scenes.
  EXPECT_TRUE(IsLoaded("ab_flamesparticleeffect"));
  EXPECT_TRUE(IsLoaded("ab_audiozantho"));
  EXPECT_EQ(m_Harness->Log().Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Localization::Get("Title.Start"), "Start");
  // A language chosen before is kept, and chooses its bundles.
  EXPECT_EQ(platform::KeyValueStore::Current().GetString("Language"), "English");
  EXPECT_EQ(BundleManager::ActiveVariants(), std::vector<std::string>{"english"});
}

TEST_F(DownloadSceneTest, ASavedLanguageTheTableDoesNotKnowGivesWayToTheDefault) {
  // A save from a build with another language, or a damaged one: its texts would all be keys.
  platform::Device::SetOffline(true);
  platform::KeyValueStore::Current().SetString("Language", "Klingon");
  RunStartup();
  ASSERT_TRUE(InTitle());
  EXPECT_EQ(platform::KeyValueStore::Current().GetString("Language"), "TraditionalChinese");
  EXPECT_EQ(platform::Localization::Get("Title.Start"), "開始");
  EXPECT_EQ(BundleManager::ActiveVariants(), std::vector<std::string>{"traditionalchinese"});
}

TEST_F(DownloadSceneTest, AFailingServerLeavesTheShippedContentInUse) {
  // How it fails, and the warning or error the failure leaves.
  const std::pair<const char*, const char*> cases[] = {
      {"down", "StartSendRequestServerInfo req.error"},
      {"cannot-200", "CheckIsNetworkDebugLogError() req.error=StartsWith Cannot Cannot GET /ServerInfo"},
      {"no-success", "StartSendRequestServerInfo() res.Success=False"},
  };
  for (const auto& [failure, logged] : cases) {
    SCOPED_TRACE(failure);
    TearDown();
    SetUp();
    if (std::string(failure) == "down") {
      ASSERT_TRUE(StartServer());
      const std::string address = m_Server.BaseUrl();
      m_Server.Stop();
      UseServerAddress(address);
    } else {
      ASSERT_TRUE(StartServer({"--misbehave", failure}));
    }
    RunStartup();
    ASSERT_TRUE(InTitle());
    EXPECT_TRUE(m_Harness->Log().ContainsPrefix(logged));
    EXPECT_FALSE(Manager() != nullptr && Manager()->ServerInfo().has_value());
    EXPECT_TRUE(NoPreloads());
    EXPECT_TRUE(BundleManager::m_VersionTable.empty());
  }
}

TEST_F(DownloadSceneTest, ASilentServerIsGivenUpAfterTheTimeOut) {
  ASSERT_TRUE(StartServer({"--misbehave", "hang"}));
  NetworkUtility::SetTimeouts(1.0, 0.3);
  const auto started = std::chrono::steady_clock::now();
  RunStartup();
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_TRUE(InTitle());
  EXPECT_LT(seconds, 5.0);
  EXPECT_TRUE(m_Harness->Log().ContainsPrefix("StartSendRequestServerInfo req.error"));
  EXPECT_TRUE(m_Harness->Log().ContainsPrefix("StartSendRequestVersionTable req.error"));
  EXPECT_TRUE(NoPreloads());
}

TEST_F(DownloadSceneTest, AVersionTableWithoutTheLocalisationSkipsThePreloadsButLoadsEffectAndAudio) {
  const std::filesystem::path served = ServerContent();
  ASSERT_TRUE(StartServer({"--root", served.string(), "--version-table",
                           VersionTable({{"ab_strategylist", 100},
                                         {"ab_customerresponses", 100},
                                         {BundleManager::PlatformName(), 100}})}));
  RunStartup();
  ASSERT_TRUE(InTitle());
  EXPECT_TRUE(m_Harness->Log().Contains(
      "StartSendRequestLocalization() the version table lacks the key ab_localization"));
  EXPECT_TRUE(NoPreloads());
  EXPECT_EQ(platform::Localization::Get("Test.ServedByServer"), "Test.ServedByServer");
  EXPECT_TRUE(IsLoaded("ab_flamesparticleeffect"));
  EXPECT_TRUE(IsLoaded("ab_audiozantho"));
}

TEST_F(DownloadSceneTest, ABundleServerThatRefusesLeavesTheShippedContentAndStillReachesTheTitle) {
  const std::filesystem::path served = ServerContent();
  ASSERT_TRUE(StartServer({"--root", served.string(), "--version-table",
                           VersionTable({{"ab_localization", 100},
                                         {"ab_strategylist", 100},
                                         {"ab_customerresponses", 100},
                                         {BundleManager::PlatformName(), 100}})}));
  // The game server answers, but nothing listens where the bundles are said to be.
  GameSettings settings;
  settings.server = m_Server.BaseUrl();
  settings.bundleUrl = "https://127.0.0.1:1/zantho/AssetBundles/";
  settings.caFile = m_Server.CertificateFile().string();
  settings.Install();
  RunStartup();
  ASSERT_TRUE(InTitle()) << platform::SceneManager::ActiveSceneName();
  EXPECT_EQ(BundleManager::m_VersionTable["ab_localization"], 100);
  // The loader falls back on the copies that ship: none of the server's content arrives.
  EXPECT_NE(ZanthoStaticData::s_PreloadedStrategyFileContent, CONST_ServerStrategies);
  for (const auto& [kind, text] : ZanthoStaticData::s_PreloadedCustomerResponses) {
    EXPECT_NE(text, "server " + kind + "\n") << kind;
  }
  EXPECT_EQ(platform::Localization::Get("Test.ServedByServer"), "Test.ServedByServer");
  EXPECT_EQ(platform::Localization::Get("Title.Start"), "開始");
  EXPECT_TRUE(IsLoaded("ab_flamesparticleeffect"));
  EXPECT_TRUE(IsLoaded("ab_audiozantho"));
}

// A deployment puts a newer strategy list on the bundle server, with the manifests the packer
// writes beside it, and announces the bundle's new version but not the manifest's. The newer
// bundle is checked against the server's manifest, used and cached; on the next start it comes
// from the cache, since the server no longer even has it.
TEST_F(DownloadSceneTest, ANewerBundleIsUsedAndCachedThoughTheManifestVersionStaysTheSame) {
  const std::filesystem::path served = ServerContent();
  ASSERT_TRUE(StartServer({"--root", served.string(), "--version-table",
                           VersionTable({{"ab_strategylist", 100}, {"ab_localization", 1}})}));
  const std::filesystem::path cached =
      m_Temp / "data/AssetBundles" / BundleManager::PlatformName() / "ab_strategylist/version-100.bundle";
  for (const char* run : {"first start", "second start"}) {
    SCOPED_TRACE(run);
    RunStartup();
    ASSERT_TRUE(InTitle());
    EXPECT_EQ(ZanthoStaticData::s_PreloadedStrategyFileContent, CONST_ServerStrategies);
    EXPECT_TRUE(std::filesystem::exists(cached));
    EXPECT_FALSE(m_Harness->Log().ContainsPrefix("Failed downloading"));
    EXPECT_EQ(m_Harness->Log().Count(platform::LogLevel::Error), 0);
    std::filesystem::remove(served / BundleManager::PlatformName() / "ab_strategylist");
    RestartGame();
  }
}

struct UpdateCase {
  const char* name;
  const char* need;
  const char* recommend;
  const char* platform;
  bool dialog;
  bool cancel;
  const char* text;  // the last line of the description
  const char* store;
  const char* googlePlayPage = nullptr;  // the game's setting; null keeps the default
};

TEST_F(DownloadSceneTest, UpdateDialogs) {
  const UpdateCase cases[] = {
      {"required and recommended", "0.2.0", "0.3.0", "Linux", true, false,
       "Please update the game to keep playing (latest 0.3.0, required 0.2.0).", CONST_GooglePlay},
      {"recommended only, one part longer", "0.1", "0.1.0.0", "iOS", true, true,
       "A new version 0.1.0.0 is out. Update now?", CONST_AppStore},
      {"numbers, not text", "0.0.10", "0.1.0", "Android", false, false, nullptr, CONST_GooglePlay},
      {"the store page of the settings", "0.1", "0.2", "Android", true, true,
       "A new version 0.2 is out. Update now?", "https://play.example.test/zantho",
       "https://play.example.test/zantho"},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    platform::Device::SetPlatformName(c.platform);
    platform::KeyValueStore::Current().SetString("Language", "English");
    ASSERT_TRUE(StartServer({"--need-update-version", c.need, "--recommend-update-version", c.recommend,
                             "--server-version", "7.7.7"}));
    if (c.googlePlayPage != nullptr) ZanthoConstant::SetGooglePlayMarketStoreURL(c.googlePlayPage);
    RunStartup();
    if (!c.dialog) {
      EXPECT_TRUE(InTitle());
      continue;
    }
    ASSERT_FALSE(InTitle());
    ZanthoDownloadManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->NeedToUpdate(), !c.cancel);
    EXPECT_TRUE(manager->RecommendToUpdate());
    // The question is asked inside the dialog; the text area keeps the versions.
    EXPECT_EQ(Description(), "Server version: 7.7.7\nYour version: 0.1.0");
    EXPECT_EQ(m_Harness->Get<platform::Label>(CONST_QuestionPath)->Text(), c.text);
    m_Harness->StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Dialog()->PanelAlpha(), 1.0f);
    EXPECT_EQ(m_Harness->Find(CONST_CancelPath)->ActiveSelf(), c.cancel);
    // The title is dark on the dialog's cream face, and "later" is no alarm: not the red button.
    const platform::Color title =
        m_Harness->Get<platform::Label>("UIRoot/VersionConfirmPanel/Dialog/Title")->GetColor();
    EXPECT_LT(title.r + title.g + title.b, 1.0f);
    const std::string later = m_Harness->Get<platform::Sprite>(CONST_CancelPath)->SpriteName();
    EXPECT_NE(later, "UI/CancelButton");
    EXPECT_NE(later, "UI/ButtonRed");
    // A lone store button stands in the middle of the dialog; two share it evenly.
    const float storeX = m_Harness->Find(CONST_StorePath)->GetTransform().Position().x;
    const float dialogX = m_Harness->Find(CONST_QuestionPath)->GetTransform().Position().x;
    if (c.cancel) {
      const float cancelX = m_Harness->Find(CONST_CancelPath)->GetTransform().Position().x;
      EXPECT_NEAR((storeX + cancelX) * 0.5f, dialogX, 0.01f);
      EXPECT_GT(cancelX - storeX, 280.0f);  // the buttons' width: side by side, not on top
    } else {
      EXPECT_NEAR(storeX, dialogX, 0.01f);
    }
    ASSERT_TRUE(m_Harness->Press(CONST_StorePath));
    ASSERT_FALSE(platform::Device::OpenedUrls().empty());
    EXPECT_EQ(platform::Device::OpenedUrls().back(), c.store);
    // The scene stays; only the cancel button of a recommendation leads on.
    m_Harness->StepSeconds(2.0f);
    EXPECT_FALSE(InTitle());
    if (c.cancel) {
      ASSERT_TRUE(m_Harness->Press(CONST_CancelPath));
      EXPECT_TRUE(InTitle());
    } else {
      EXPECT_FALSE(m_Harness->Press(CONST_CancelPath));
    }
  }
}

TEST_F(DownloadSceneTest, TheStrategyLineTellsOnlyOfMoreStrategiesThanShip) {
  const int shipped = ShippedStrategyCount();
  ASSERT_GT(shipped, 0);
  // The count the server announces (a text on the wire), and the line it brings.
  const std::pair<std::string, const char*> cases[] = {
      {std::to_string(shipped + 3), "\nNew lines available: 3"},
      {std::to_string(shipped), ""},
      {std::to_string(shipped - 1), ""},
      {"many", ""},
  };
  for (const auto& [serverCount, line] : cases) {
    SCOPED_TRACE(serverCount);
    TearDown();
    SetUp();
    platform::KeyValueStore::Current().SetString("Language", "English");
    // A recommendation keeps the scene open, so its text area can be read.
    ASSERT_TRUE(StartServer(
        {"--strategy-num", serverCount, "--recommend-update-version", "9.0", "--server-version", "1.0"}));
    RunStartup();
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->LocalStrategyBankCount(), shipped);
    EXPECT_EQ(Description(), "Server version: 1.0\nYour version: 0.1.0" + std::string(line));
  }
}

}  // namespace
}  // namespace zantho::test
