/*
 * Gives each start-up test its own temporary folder and runs the game in it, from a new engine to
 * the title screen or a stopped download. StartGame is the shared path: SetUp and RestartGame both
 * go through it, and it installs the kept settings again once process state is reset. A test picks
 * a server or a bare address first, then calls RunStartup.
 */
#include "StartupFixture.h"

#include "app/ComponentTypes.h"
#include "app/launch/GameSettings.h"
#include "app/launch/NetworkPacing.h"
#include "platform/bundles/BundlePacking.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/DataDirectory.h"

#include <fstream>
#include <unistd.h>

namespace zantho::test {

void StartupFixture::SetUp() {
  // The process id separates test programs running side by side, and the counter separates tests
  // within one program.
  static int s_Count = 0;
  m_Temp = std::filesystem::temp_directory_path() /
           ("zantho-startup-" + std::to_string(::getpid()) + "-" + std::to_string(++s_Count));
  std::filesystem::remove_all(m_Temp);
  std::filesystem::create_directories(m_Temp);
  StartGame();
}

void StartupFixture::StartGame() {
  m_Harness = std::make_unique<platform::SceneHarness>();
  ResetProcessState();
  platform::DataDirectory::Set(m_Temp / "data");
  // A restarted game reads the same settings again.
  if (m_Settings) m_Settings->Install();
  PaceHeadlessFramesOnNetwork(m_Harness->FrameTime());
}

void StartupFixture::RestartGame() {
  // The old engine has to go first: assigning the new one in StartGame would build it while the
  // old one still lives.
  m_Harness.reset();
  StartGame();
}

void StartupFixture::TearDown() {
  m_Harness.reset();
  // The server stops before the folder is removed, because its data lives under m_Temp.
  m_Server.Stop();
  ResetProcessState();
  std::filesystem::remove_all(m_Temp);
}

bool StartupFixture::StartServer(const std::vector<std::string>& flags) {
  LocalServer::Launch launch;
  launch.binary = ZANTHO_SERVER_BINARY;
  launch.dataDir = m_Temp / "server";
  launch.extraArguments = flags;
  if (!m_Server.Start(launch)) return false;
  GameSettings settings;
  settings.server = m_Server.BaseUrl();
  // The path is appended as it stands, so the base address must end in a slash.
  settings.bundleUrl = m_Server.BaseUrl() + "zantho/AssetBundles/";
  settings.caFile = m_Server.CertificateFile().string();
  Install(settings);
  return true;
}

void StartupFixture::UseServerAddress(const std::string& baseUrl) {
  GameSettings settings;
  settings.server = baseUrl;
  settings.bundleUrl = baseUrl + "zantho/AssetBundles/";
  Install(settings);
}

void StartupFixture::Install(const GameSettings& settings) {
  m_Settings = settings;
  m_Settings->Install();
}

int StartupFixture::RunStartup() {
  m_SawRequest = false;
  EXPECT_TRUE(m_Harness->LoadScene("Entry"));
  for (int frame = 1; frame <= CONST_FrameLimit; ++frame) {
    m_Harness->Step();
    // Sampled after each step and kept once true, so later idle frames do not clear it.
    m_SawRequest = m_SawRequest || platform::HttpClient::InFlightCount() > 0;
    if (InTitle()) return frame;
    if (ZanthoDownloadManager* manager = Manager(); manager != nullptr && manager->SequenceEnded())
      return frame;
  }
  // A run that ends on frame 1200 returns the same number, so only this failure tells the two
  // apart.
  ADD_FAILURE() << "the start-up did not end within " << CONST_FrameLimit << " frames";
  return CONST_FrameLimit;
}

bool StartupFixture::InTitle() const { return platform::SceneManager::ActiveSceneName() == "Title"; }

ZanthoDownloadManager* StartupFixture::Manager() const {
  return m_Harness->Get<ZanthoDownloadManager>("UIRoot/Controller");
}

std::filesystem::path StartupFixture::PackServerBundles(const std::filesystem::path& content,
                                                        const std::string& bundleList,
                                                        const std::filesystem::path& out) {
  const std::optional<platform::PackedBundles> packed = platform::PackBundles(bundleList, content);
  EXPECT_TRUE(packed.has_value()) << bundleList;
  if (packed) {
    EXPECT_GE(platform::WritePackedBundles(*packed, out), 0);
  }
  return out;
}

void StartupFixture::WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace zantho::test
