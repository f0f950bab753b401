// The game's settings: defaults, a settings file, flags over the file, and bad files.

#include "app/ComponentTypes.h"
#include "app/launch/GameSettings.h"
#include "bundles/BundleManager.h"
#include "data/ZanthoConstant.h"
#include "network/NetworkUtility.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <unistd.h>
#include <vector>

namespace zantho {
namespace {

// Checks how game settings are built up from built-in defaults, a JSON file and command-line
// flags, and how they then reach the rest of the program. Most tests write a file into a temporary
// data folder, call GameSettings::Resolve() on it and compare the merged result; some go on to
// Install(), which copies the values into process-wide state, and read them back from there. Log
// captures tell which values were refused, so a capture has to exist before the Resolve() call it
// watches. The table tests run many cases in one process and folder, so a case must not lean on
// what the one before it left behind.
class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset on both sides of a test: Install() writes to process-wide state, such as
    // BundleManager::s_MaxUnsizedBundleBytes, which outlives the fixture and would otherwise reach
    // the next test.
    ResetProcessState();
    // The process id keeps test processes running at the same time out of each other's folder.
    // Tests within one process share the name, so TearDown() has to remove the folder.
    m_Dir = std::filesystem::temp_directory_path() / ("zantho-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_Dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(m_Dir);
    ResetProcessState();
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = m_Dir / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text is on disk before the path is returned. An existing file of that name is overwritten.
    std::ofstream(file) << text;
    return file;
  }
  // Resolves with `file` as the data folder's settings.json (none when null) and the flags.
  GameSettings ResolveWith(const char* file, const GameSettingsInput& flags) {
    // A table test calls this once per case in the same folder, so the file of the case before has
    // to go first, or a case with a null file would read it. Removing a file that is not there is
    // no error.
    std::filesystem::remove(m_Dir / "settings.json");
    if (file) Write("settings.json", file);
    // With no named file, Resolve() looks for settings.json in the data folder, which is where the
    // text was just written.
    return GameSettings::Resolve(std::nullopt, m_Dir, flags);
  }
  // One warning beginning with `warning` was logged, or none when it is null.
  static void ExpectWarning(const platform::LogCapture& log, const char* warning) {
    // The count is exact, so a second, unexpected warning fails the case as well as a missing one.
    // The capture must therefore cover a single case only.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), warning ? 1 : 0);
    if (warning) {
      EXPECT_TRUE(log.ContainsPrefix(warning));
    }
  }
  // The warnings logged begin with these, in this order.
  static void ExpectWarnings(const platform::LogCapture& log, const std::vector<std::string>& beginnings) {
    std::vector<std::string> warnings;
    for (const platform::LogLine& line : log.Lines()) {
      // Lines of other levels are skipped, so the order is checked among warnings only and other
      // logging in between does no harm.
      if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
    }
    // The sizes must match before the loop below indexes both lists. A failed ASSERT leaves only
    // this helper; the calling test carries on with its next case.
    ASSERT_EQ(warnings.size(), beginnings.size());
    for (std::size_t i = 0; i < beginnings.size(); ++i) {
      EXPECT_TRUE(warnings[i].starts_with(beginnings[i])) << warnings[i];
    }
  }

  // Serves as the data folder given to Resolve() and also holds the files that tests name
  // outright.
  std::filesystem::path m_Dir;
  // Captures from the construction of the fixture on, thus over the whole test. Tests that count
  // warnings per case make a local capture instead.
  platform::LogCapture m_Log;
};

TEST_F(GameSettingsTest, WithoutFileOrFlagsTheLocalServerIsTheDefault) {
  const GameSettings settings = GameSettings::Resolve(std::nullopt, m_Dir, {});
  EXPECT_EQ(settings.server, "https://127.0.0.1:3102/");
  EXPECT_EQ(settings.bundleUrl, "https://127.0.0.1:3102/zantho/AssetBundles/");
  EXPECT_EQ(settings.caFile, "");
  EXPECT_FALSE(settings.offline);
  // serverGiven tells whether a server was named, which the address alone cannot show: a file
  // could name the very address that is the default.
  EXPECT_FALSE(settings.serverGiven);
  EXPECT_EQ(m_Log.Count(platform::LogLevel::Warning), 0);
}

TEST_F(GameSettingsTest, TheDataFoldersFileIsReadAndFlagsWinOverIt) {
  Write("settings.json",
        R"({"server": "https://game.example:3102/", "bundle-url": "https://cdn.example/zantho/AssetBundles/",
            "ca-file": "/etc/zantho/ca.pem", "offline": true})");
  const GameSettings fromFile = GameSettings::Resolve(std::nullopt, m_Dir, {});
  EXPECT_EQ(fromFile.server, "https://game.example:3102/");
  EXPECT_EQ(fromFile.bundleUrl, "https://cdn.example/zantho/AssetBundles/");
  EXPECT_EQ(fromFile.caFile, "/etc/zantho/ca.pem");
  EXPECT_TRUE(fromFile.offline);
  EXPECT_TRUE(fromFile.serverGiven);

  GameSettingsInput flags;
  flags.bundleUrl = "https://127.0.0.1:4000/zantho/AssetBundles/";
  // An explicit false has to differ from a flag that was not given: the empty flags above left the
  // file's true standing, while this one must override it.
  flags.offline = false;
  const GameSettings mixed = GameSettings::Resolve(std::nullopt, m_Dir, flags);
  EXPECT_EQ(mixed.server, "https://game.example:3102/");  // from the file
  EXPECT_EQ(mixed.bundleUrl, "https://127.0.0.1:4000/zantho/AssetBundles/");
  EXPECT_FALSE(mixed.offline);
}

TEST_F(GameSettingsTest, TheBundleDirectoryFollowsTheServerUnlessNamed) {
  GameSettingsInput flags;
  flags.server = "https://127.0.0.1:4555";
  EXPECT_EQ(GameSettings::Resolve(std::nullopt, m_Dir, flags).bundleUrl,
            "https://127.0.0.1:4555/zantho/AssetBundles/");
  // Named in the file, the directory stays when a flag names another server.
  Write("settings.json", R"({"bundle-url": "https://cdn.example/zantho/AssetBundles/"})");
  // Only the server flag is set; the bundle flag is still empty, so the file's directory has no
  // rival but the one derived from the server.
  flags.server = "https://127.0.0.1:4555/";
  const GameSettings settings = GameSettings::Resolve(std::nullopt, m_Dir, flags);
  EXPECT_EQ(settings.server, "https://127.0.0.1:4555/");
  EXPECT_EQ(settings.bundleUrl, "https://cdn.example/zantho/AssetBundles/");
}

// Each operation's address is the base + its name, and each bundle's the directory + platform
// folder: both are directories, whether or not the one who wrote them ended them in "/".
TEST_F(GameSettingsTest, AddressesWithoutTheirSlashAreTakenAsDirectories) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: none
    std::optional<std::string> serverFlag;
    std::optional<std::string> bundleFlag;
    const char* server;
    const char* bundleUrl;
  };
  // The cases pass each address by flag and by file, since both ways must end in the same form.
  // The last one has its slashes already and must not get a second.
  const Case cases[] = {
      {"server flag",
       nullptr,
       "https://127.0.0.1:4555",
       {},
       "https://127.0.0.1:4555/",
       "https://127.0.0.1:4555/zantho/AssetBundles/"},
      {"server in the file",
       R"({"server": "https://127.0.0.1:4555"})",
       {},
       {},
       "https://127.0.0.1:4555/",
       "https://127.0.0.1:4555/zantho/AssetBundles/"},
      {"bundle flag", nullptr, "https://127.0.0.1:4555/", "https://cdn.example/zantho/AssetBundles",
       "https://127.0.0.1:4555/", "https://cdn.example/zantho/AssetBundles/"},
      {"both in the file",
       R"({"server": "https://game.example:3102", "bundle-url": "https://cdn.example/zantho/AssetBundles"})",
       {},
       {},
       "https://game.example:3102/",
       "https://cdn.example/zantho/AssetBundles/"},
      {"with their slashes",
       R"({"server": "https://game.example:3102/"})",
       {},
       "https://cdn.example/b/",
       "https://game.example:3102/",
       "https://cdn.example/b/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettingsInput flags;
    flags.server = c.serverFlag;
    flags.bundleUrl = c.bundleFlag;
    const GameSettings settings = ResolveWith(c.file, flags);
    EXPECT_EQ(settings.server, c.server);
    EXPECT_EQ(settings.bundleUrl, c.bundleUrl);
    // Each case installs over the one before, so the constants read below must be replaced every
    // time, not just set once.
    settings.Install();
    EXPECT_EQ(ZanthoConstant::ServerURLDirectory(), c.server);
    EXPECT_EQ(ZanthoConstant::AssetBundleURLDirectory(), c.bundleUrl);
  }
}

TEST_F(GameSettingsTest, ANamedFileTakesThePlaceOfTheDataFoldersOne) {
  Write("settings.json", R"({"server": "https://from-data-dir.example/"})");
  const std::filesystem::path named = Write("other.json", R"({"bundle-url": "https://named.example/"})");
  const GameSettings settings = GameSettings::Resolve(named, m_Dir, {});
  // Had the two files been merged, the server would be the one from settings.json. The default
  // shows that naming a file keeps the data folder's one from being read at all.
  EXPECT_EQ(settings.server, GameSettings::CONST_DefaultServer);
  EXPECT_FALSE(settings.serverGiven);
  EXPECT_EQ(settings.bundleUrl, "https://named.example/");
}

TEST_F(GameSettingsTest, ABadFileIsLoggedAndIgnoredWhole) {
  // The faults in turn: broken syntax, a top level that is not an object, a number for text, text
  // for a boolean, an unknown name and a null value.
  const char* bad[] = {
      "{not json",
      "[\"server\"]",
      R"({"server": 3102})",
      R"({"offline": "yes"})",
      R"({"server": "https://half.example/", "port": 3102})",  // an unknown name spoils the file
      R"({"server": "https://half.example/", "ca-file": null})",
  };
  for (const char* text : bad) {
    // A fresh capture per text, so that the count of one below applies to this file alone.
    platform::LogCapture log;
    const std::filesystem::path file = Write("bad.json", text);
    const GameSettings settings = GameSettings::Resolve(file, m_Dir, {});
    // The last two texts hold a valid server beside the faulty entry. Getting the default server
    // shows that nothing is taken from a file until the whole of it has passed.
    EXPECT_EQ(settings.server, GameSettings::CONST_DefaultServer) << text;
    EXPECT_FALSE(settings.serverGiven) << text;
    EXPECT_EQ(settings.caFile, "") << text;
    EXPECT_FALSE(settings.offline) << text;
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1) << text;
  }
  // A named file that does not exist is reported as well, and the defaults stay.
  platform::LogCapture missing;
  const GameSettings settings = GameSettings::Resolve(m_Dir / "none.json", m_Dir, {});
  EXPECT_EQ(settings.server, GameSettings::CONST_DefaultServer);
  EXPECT_TRUE(missing.ContainsPrefix("GameSettings::ReadFile() cannot read "));
}

TEST_F(GameSettingsTest, TimeOutsComeFromFileAndFlagsAndABadOneKeepsTheOneBefore) {
  // Infinity is greater than zero and a NaN compares false with every number, so a plain test for
  // "zero or less" would let both through. The two flag cases using these pin that down.
  constexpr double CONST_Infinite = std::numeric_limits<double>::infinity();
  constexpr double CONST_NotANumber = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    const char* file;  // nullptr: no settings file
    std::optional<double> connectFlag;
    std::optional<double> requestFlag;
    double connect;
    double request;
    const char* warning;  // nullptr: none
  };
  // Settings are applied in layers, and a refused value leaves the layer below in place: with 5 in
  // the file and -1 as the flag, the request time-out goes from 30 to 5 and stays there, hence
  // "kept 5". A number out of range costs only its own setting, so the -3 case still takes 9 from
  // the same file, whereas a value of the wrong type discards the file. The least value, 0.1, is
  // itself accepted.
  const Case cases[] = {
      {"defaults", nullptr, {}, {}, 15.0, 30.0, nullptr},
      {"file", R"({"connect-timeout": 2.5, "request-timeout": 4})", {}, {}, 2.5, 4.0, nullptr},
      {"flags win", R"({"connect-timeout": 2.5, "request-timeout": 4})", 1.0, 0.25, 1.0, 0.25, nullptr},
      {"zero in file",
       R"({"request-timeout": 0})",
       {},
       {},
       15.0,
       30.0,
       "GameSettings::Apply() request-timeout 0 is not a positive number of seconds, kept 30"},
      {"below zero in file",
       R"({"connect-timeout": -3, "request-timeout": 9})",
       {},
       {},
       15.0,
       9.0,
       "GameSettings::Apply() connect-timeout -3 is not a positive number of seconds, kept 15"},
      {"bad flag keeps the file's",
       R"({"request-timeout": 5})",
       {},
       -1.0,
       15.0,
       5.0,
       "GameSettings::Apply() request-timeout -1 is not a positive number of seconds, kept 5"},
      {"infinite flag",
       nullptr,
       CONST_Infinite,
       {},
       15.0,
       30.0,
       "GameSettings::Apply() connect-timeout inf is not a positive number of seconds, kept 15"},
      {"not a number flag",
       nullptr,
       {},
       CONST_NotANumber,
       15.0,
       30.0,
       "GameSettings::Apply() request-timeout nan is not a positive number of seconds, kept 30"},
      {"below the least in file",
       R"({"request-timeout": 0.0004})",
       {},
       {},
       15.0,
       30.0,
       "GameSettings::Apply() request-timeout 0.0004 is below the least 0.1 seconds, kept 30"},
      {"below the least as a flag",
       nullptr,
       0.05,
       {},
       15.0,
       30.0,
       "GameSettings::Apply() connect-timeout 0.05 is below the least 0.1 seconds, kept 15"},
      {"the least itself", nullptr, 0.1, 0.1, 0.1, 0.1, nullptr},
      {"text in file",
       R"({"server": "https://other.example/", "connect-timeout": "5"})",
       {},
       {},
       15.0,
       30.0,
       "GameSettings::ParseText() a setting of the wrong type, file ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettingsInput flags;
    flags.connectTimeoutSec = c.connectFlag;
    flags.requestTimeoutSec = c.requestFlag;
    platform::LogCapture log;
    const GameSettings settings = ResolveWith(c.file, flags);
    // Exact comparison of doubles is right here, because the values are handed through without
    // arithmetic.
    EXPECT_EQ(settings.connectTimeoutSec, c.connect);
    EXPECT_EQ(settings.requestTimeoutSec, c.request);
    // This matters in the "text in file" case: its file also names another server, which must be
    // dropped together with the badly typed time-out.
    EXPECT_EQ(settings.server, GameSettings::CONST_DefaultServer);
    ExpectWarning(log, c.warning);
  }
}

// The game checks its servers' certificates on every request: an address that is not https
// is refused, and plain http is taken only when a developer allows it (which is said).
TEST_F(GameSettingsTest, OnlyHttpsAddressesAreTakenUnlessPlainHttpIsAllowed) {
  constexpr const char* CONST_Refused = "GameSettings::Apply() server http://127.0.0.1:4555/ refused: ";
  constexpr const char* CONST_Allowed = "GameSettings::Resolve() allow-plain-http is on: ";
  struct Case {
    const char* name;
    const char* file;  // nullptr: none
    GameSettingsInput flags;
    const char* server;
    const char* bundleUrl;
    // An empty list asserts that no warning was logged at all.
    std::vector<std::string> warnings;  // the beginnings of every warning, in order
  };
  // A refused address falls back like a missing one: with the file's bundle-url refused, the
  // directory is derived from the file's server instead. Schemes compare without regard to case,
  // so "HTTP" is refused and "HTTPS" accepted, and the spelling is kept as written. The allowance
  // from either source covers addresses from both, so it has to be settled before any address is
  // judged. In the last case the refusal comes before the notice that plain http is on, and the
  // list relies on that order.
  const Case cases[] = {
      {"http flag",
       nullptr,
       {.server = "http://127.0.0.1:4555/"},
       "https://127.0.0.1:3102/",
       "https://127.0.0.1:3102/zantho/AssetBundles/",
       {CONST_Refused}},
      {"http in the file, the bundles' too",
       R"({"server": "https://game.example/", "bundle-url": "HTTP://cdn.example/b/"})",
       {},
       "https://game.example/",
       "https://game.example/zantho/AssetBundles/",
       {"GameSettings::Apply() bundle-url HTTP://cdn.example/b/ refused: "}},
      {"no scheme",
       nullptr,
       {.server = "127.0.0.1:4555"},
       "https://127.0.0.1:3102/",
       "https://127.0.0.1:3102/zantho/AssetBundles/",
       {"GameSettings::Apply() server 127.0.0.1:4555 refused: "}},
      {"https in capitals",
       nullptr,
       {.server = "HTTPS://127.0.0.1:4555"},
       "HTTPS://127.0.0.1:4555/",
       "HTTPS://127.0.0.1:4555/zantho/AssetBundles/",
       {}},
      {"allowed in the file",
       R"({"allow-plain-http": true, "server": "http://127.0.0.1:4555"})",
       {},
       "http://127.0.0.1:4555/",
       "http://127.0.0.1:4555/zantho/AssetBundles/",
       {CONST_Allowed}},
      {"allowed by the flag, for the file's address too",
       R"({"server": "http://127.0.0.1:4555/"})",
       {.allowPlainHttp = true},
       "http://127.0.0.1:4555/",
       "http://127.0.0.1:4555/zantho/AssetBundles/",
       {CONST_Allowed}},
      {"the file's false does not take back the flag's allowance",
       R"({"allow-plain-http": false})",
       {.server = "http://127.0.0.1:4555/", .allowPlainHttp = true},
       "http://127.0.0.1:4555/",
       "http://127.0.0.1:4555/zantho/AssetBundles/",
       {CONST_Allowed}},
      {"allowed, other schemes stay refused",
       R"({"allow-plain-http": true})",
       {.server = "ftp://127.0.0.1:4555/"},
       "https://127.0.0.1:3102/",
       "https://127.0.0.1:3102/zantho/AssetBundles/",
       {"GameSettings::Apply() server ftp://127.0.0.1:4555/ refused: ", CONST_Allowed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    const GameSettings settings = ResolveWith(c.file, c.flags);
    EXPECT_EQ(settings.server, c.server);
    EXPECT_EQ(settings.bundleUrl, c.bundleUrl);
    ExpectWarnings(log, c.warnings);
  }
}

TEST_F(GameSettingsTest, TheLimitOfUnsizedBundlesComesFromFileOrFlagAndReachesTheBundleManager) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: none
    std::optional<double> flag;
    std::int64_t bytes;
    const char* warning;  // nullptr: none
  };
  // Megabytes are turned into bytes by 2 to the power 20: 8 gives 8388608, and the flag's 0.5
  // gives 524288, which is 1 << 19, so the fraction must survive the conversion.
  const Case cases[] = {
      {"default", nullptr, {}, std::int64_t{64} << 20, nullptr},
      {"file", R"({"max-bundle-mb": 8})", {}, std::int64_t{8} << 20, nullptr},
      {"flag wins", R"({"max-bundle-mb": 8})", 0.5, std::int64_t{1} << 19, nullptr},
      {"not positive",
       R"({"max-bundle-mb": -1})",
       {},
       std::int64_t{64} << 20,
       "GameSettings::Apply() max-bundle-mb -1 is not a positive number of megabytes, kept 64"},
      {"text",
       R"({"max-bundle-mb": "8"})",
       {},
       std::int64_t{64} << 20,
       "GameSettings::ParseText() a setting of the wrong type, file ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettingsInput flags;
    flags.maxBundleMb = c.flag;
    platform::LogCapture log;
    // Install() must write the limit even when it is the default. The "not positive" case follows
    // one that left 524288 in the static and still expects the full 64 MB.
    ResolveWith(c.file, flags).Install();
    EXPECT_EQ(BundleManager::s_MaxUnsizedBundleBytes, c.bytes);
    ExpectWarning(log, c.warning);
  }
}

TEST_F(GameSettingsTest, InstallHandsTheSettingsToConstantsClientAndDevice) {
  // Filled in by hand, so Install() is tested apart from Resolve() and its checks.
  GameSettings settings;
  settings.server = "https://127.0.0.1:4321/";
  settings.bundleUrl = "https://127.0.0.1:4321/zantho/AssetBundles/";
  // No such file is created: the test compares only the path handed to the client.
  settings.caFile = (m_Dir / "server.crt").string();
  settings.offline = true;
  settings.connectTimeoutSec = 3.0;
  settings.requestTimeoutSec = 7.5;
  settings.Install();
  EXPECT_EQ(NetworkUtility::ConnectTimeoutSec(), 3.0);
  EXPECT_EQ(NetworkUtility::TotalTimeoutSec(), 7.5);
  EXPECT_EQ(ZanthoConstant::ServerURLDirectory(), "https://127.0.0.1:4321/");
  EXPECT_EQ(ZanthoConstant::AssetBundleURLDirectory(), "https://127.0.0.1:4321/zantho/AssetBundles/");
  EXPECT_EQ(platform::HttpClient::ExtraCaFile(), m_Dir / "server.crt");
  EXPECT_EQ(platform::Device::Reachability(), platform::InternetReachability::NotReachable);

  // Installing again with offline off must bring the network back. An Install() that acted only
  // when offline is true would leave the device at NotReachable.
  settings.offline = false;
  settings.Install();
  EXPECT_EQ(platform::Device::Reachability(), platform::InternetReachability::ReachableViaLocalArea);
}

TEST_F(GameSettingsTest, TheStorePagesComeFromTheFileAndOnlyOverHttps) {
  // With no file and no flags, the built-in store pages must come through Install() unchanged.
  GameSettings defaults = ResolveWith(nullptr, {});
  defaults.Install();
  EXPECT_EQ(ZanthoConstant::iOSAppStoreURL(), ZanthoConstant::CONST_DefaultiOSAppStoreURL);
  EXPECT_EQ(ZanthoConstant::GooglePlayMarketStoreURL(),
            ZanthoConstant::CONST_DefaultGooglePlayMarketStoreURL);

  // Made only now, so it holds nothing from the default run above.
  platform::LogCapture log;
  GameSettingsInput flags;
  flags.allowPlainHttp = true;  // for the servers only: a store page stays https
  // One good and one refused page in the same file: the refusal costs only the Google Play
  // address, which falls back to its default, while the app store address is taken.
  const GameSettings settings = ResolveWith(
      R"({"app-store-url": "https://apps.example.test/zantho", "google-play-url": "http://play.example.test/zantho"})",
      flags);
  settings.Install();
  EXPECT_EQ(ZanthoConstant::iOSAppStoreURL(), "https://apps.example.test/zantho");
  EXPECT_EQ(ZanthoConstant::GooglePlayMarketStoreURL(),
            ZanthoConstant::CONST_DefaultGooglePlayMarketStoreURL);
  // Only the presence of this line is checked, not the number of warnings, because allowing plain
  // http logs a warning of its own.
  EXPECT_TRUE(
      log.ContainsPrefix("GameSettings::Apply() google-play-url http://play.example.test/zantho refused"));
}

}  // namespace
}  // namespace zantho
