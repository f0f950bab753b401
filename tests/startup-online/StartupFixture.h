#pragma once
// A start-up test: a fresh engine and registry, an in-memory store, a temporary data
// folder (the bundle cache), and the real local server started on a free port when a
// test asks for one. RunStartup opens the entry scene and steps frames (paced on the
// network, as the headless game is) until the title is open or the download scene has
// come to rest.

#include "app/launch/GameSettings.h"
#include "app/launch/LocalServer.h"
#include "platform/backends/headless/SceneHarness.h"
#include "startup/download/ZanthoDownloadManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zantho::test {

class StartupFixture : public ::testing::Test {
 protected:
  static constexpr int CONST_FrameLimit = 1200;

  void SetUp() override;
  void TearDown() override;

  // A new run of the game (engine, registry, bundles, store) on the same data folder, with
  // the same server and settings.
  void RestartGame();
  // Starts zantho-server with these flags (and its data folder in the temporary one) and
  // points the game's settings at it. False when it does not come up.
  bool StartServer(const std::vector<std::string>& flags = {});
  // Points the game at the address without any server (connections refused there).
  void UseServerAddress(const std::string& baseUrl);

  // Opens the entry scene and steps until the title is open or the sequence has ended;
  // answers the frames stepped. Fails the test past the frame limit.
  int RunStartup();
  bool InTitle() const;
  ZanthoDownloadManager* Manager() const;
  // Whether a request was in flight in any frame of the last run.
  bool SawRequest() const { return m_SawRequest; }

  // A bundle folder for the server (one platform folder, as the bundle list says) packed
  // from the files under `content` (paths as in the bundle list).
  static std::filesystem::path PackServerBundles(const std::filesystem::path& content,
                                                 const std::string& bundleList,
                                                 const std::filesystem::path& out);
  static void WriteText(const std::filesystem::path& file, const std::string& text);

  std::filesystem::path m_Temp;
  std::unique_ptr<platform::SceneHarness> m_Harness;

 private:
  void StartGame();
  // Installs the settings now and again whenever the game restarts.
  void Install(const GameSettings& settings);

 protected:
  LocalServer m_Server;
  std::optional<GameSettings> m_Settings;
  bool m_SawRequest = false;
};

}  // namespace zantho::test
