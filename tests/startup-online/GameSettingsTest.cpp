// The game's settings: defaults, a settings file, flags over the file, and bad files.

#include "app/launch/GameSettings.h"
#include "data/ZanthoConstant.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zantho {
namespace {

class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Dir = std::filesystem::temp_directory_path() / ("zantho-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_Dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(m_Dir);
    ZanthoConstant::ResetURLDirectories();
    platform::HttpClient::Reset();
    platform::Device::Reset();
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = m_Dir / name;
    std::ofstream(file) << text;
    return file;
  }

  std::filesystem::path m_Dir;
  platform::LogCapture m_Log;
};

TEST_F(GameSettingsTest, WithoutFileOrFlagsTheLocalServerIsTheDefault) {
  const GameSettings settings = GameSettings::Resolve(std::nullopt, m_Dir, {});
  EXPECT_EQ(settings.server, "https://127.0.0.1:3102/");
  EXPECT_EQ(settings.bundleUrl, "https://127.0.0.1:3102/zantho/AssetBundles/");
  EXPECT_EQ(settings.caFile, "");
  EXPECT_FALSE(settings.offline);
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
  flags.server = "https://127.0.0.1:4555/";
  const GameSettings settings = GameSettings::Resolve(std::nullopt, m_Dir, flags);
  EXPECT_EQ(settings.server, "https://127.0.0.1:4555/");
  EXPECT_EQ(settings.bundleUrl, "https://cdn.example/zantho/AssetBundles/");
}

TEST_F(GameSettingsTest, ANamedFileTakesThePlaceOfTheDataFoldersOne) {
  Write("settings.json", R"({"server": "https://from-data-dir.example/"})");
  const std::filesystem::path named = Write("other.json", R"({"bundle-url": "https://named.example/"})");
  const GameSettings settings = GameSettings::Resolve(named, m_Dir, {});
  EXPECT_EQ(settings.server, GameSettings::CONST_DefaultServer);
  EXPECT_FALSE(settings.serverGiven);
  EXPECT_EQ(settings.bundleUrl, "https://named.example/");
}

TEST_F(GameSettingsTest, ABadFileIsLoggedAndIgnoredWhole) {
  const char* bad[] = {
      "{not json",
      "[\"server\"]",
      R"({"server": 3102})",
      R"({"offline": "yes"})",
      R"({"server": "https://half.example/", "port": 3102})",  // an unknown name spoils the file
      R"({"server": "https://half.example/", "ca-file": null})",
  };
  for (const char* text : bad) {
    platform::LogCapture log;
    const std::filesystem::path file = Write("bad.json", text);
    const GameSettings settings = GameSettings::Resolve(file, m_Dir, {});
    EXPECT_EQ(settings.server, GameSettings::CONST_DefaultServer) << text;
    EXPECT_FALSE(settings.serverGiven) << text;
    EXPECT_EQ(settings.caFile, "") << text;
    EXPECT_FALSE(settings.offline) << text;
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1) << text;
  }
  platform::LogCapture missing;
  const GameSettings settings = GameSettings::Resolve(m_Dir / "none.json", m_Dir, {});
  EXPECT_EQ(settings.server, GameSettings::CONST_DefaultServer);
  EXPECT_TRUE(missing.ContainsPrefix("GameSettings::ReadFile() cannot read "));
}

TEST_F(GameSettingsTest, InstallHandsTheSettingsToConstantsClientAndDevice) {
  GameSettings settings;
  settings.server = "https://127.0.0.1:4321/";
  settings.bundleUrl = "https://127.0.0.1:4321/zantho/AssetBundles/";
  settings.caFile = (m_Dir / "server.crt").string();
  settings.offline = true;
  settings.Install();
  EXPECT_EQ(ZanthoConstant::ServerURLDirectory(), "https://127.0.0.1:4321/");
  EXPECT_EQ(ZanthoConstant::AssetBundleURLDirectory(), "https://127.0.0.1:4321/zantho/AssetBundles/");
  EXPECT_EQ(platform::HttpClient::ExtraCaFile(), m_Dir / "server.crt");
  EXPECT_EQ(platform::Device::Reachability(), platform::InternetReachability::NotReachable);

  settings.offline = false;
  settings.Install();
  EXPECT_EQ(platform::Device::Reachability(), platform::InternetReachability::ReachableViaLocalArea);
}

}  // namespace
}  // namespace zantho
