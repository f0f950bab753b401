// The game: parses the command line, opens the saved store and the first scene, and
// runs the frame loop until the frame limit or a quit.
//
// Exit status: 0 when the last save reached the disk, 1 when it did not (or the game could
// not start), 2 for bad arguments, 3 when a script step failed, 4 when another copy of the
// game holds the data folder.

#include "app/ComponentTypes.h"
#include "app/WindowPlay.h"
#include "app/autoplay/GameAutoPlayer.h"
#include "app/launch/GameSettings.h"
#include "app/launch/LocalServer.h"
#include "app/launch/NetworkPacing.h"
#include "app/script/ScriptDriver.h"
#include "app/script/ScriptFile.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/FolderLock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/FrameLoop.h"
#include "progress/LoadPlayerData.h"
#include "room/RoomEventDraw.h"
#include "soapbox/autoplay/SoapBoxAutoPlayer.h"
#include "startup/SceneNames.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* CONST_EntryScene = "Entry";
constexpr int CONST_ExitNotSaved = 1;
constexpr int CONST_ExitBadArguments = 2;
constexpr int CONST_ExitScriptFailed = 3;
constexpr int CONST_ExitFolderHeld = 4;

struct Options {
  bool headless = false;
  std::int64_t frames = -1;
  std::string scene = CONST_EntryScene;
  std::string dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> settingsFile;
  zantho::GameSettingsInput settings;  // --server, --bundle-url, --ca-file, --offline, time-outs
  std::string logLevel = "info";
  bool autoplay = false;
  std::optional<int> days;
  std::string screenshot;
  std::string frameTimes;
  std::string script;
  int roomEvent = 0;
};

bool HasScreenshotStep(const std::vector<zantho::ScriptStep>& steps) {
  for (const zantho::ScriptStep& step : steps) {
    if (step.verb == zantho::ScriptVerb::Screenshot) return true;
  }
  return false;
}

int Run(const Options& options) {
  platform::LogLevel level = platform::LogLevel::Info;
  if (!platform::ParseLogLevel(options.logLevel, level)) {
    platform::Log::Error("unknown log level: " + options.logLevel);
    return CONST_ExitBadArguments;
  }
  std::vector<zantho::ScriptStep> script;
  if (!options.script.empty()) {
    std::optional<zantho::ScriptError> error;
    script = zantho::ScriptFile::Read(options.script, error);
    if (error) {
      std::cerr << "script: line " << error->line << ": " << error->reason << std::endl;
      return CONST_ExitScriptFailed;
    }
  }
  platform::Log::SetConsoleLevel(level);
  platform::HeadlessBackend::StopOnSignals();
  // Every library's types and state from their start; this run's settings go on top.
  zantho::ResetProcessState();
  if (!options.dataDir.empty()) platform::DataDirectory::Set(options.dataDir);
  // Held until the game ends: a second copy would play on the same record and one of the
  // two would lose its session when the other saved.
  platform::FolderLock folderLock;
  if (!folderLock.Take(platform::DataDirectory::Get())) return CONST_ExitFolderHeld;
  if (options.seed) platform::Random::Seed(*options.seed);
  zantho::RoomEventDraw::ForceEvent(options.roomEvent);
  zantho::GameSettings settings =
      zantho::GameSettings::Resolve(options.settingsFile, platform::DataDirectory::Get(), options.settings);
  // Declared before the frame loop runs, so it is stopped when the game ends.
  zantho::LocalServer localServer;
  localServer.StartBesideGame(settings, platform::DataDirectory::Get());
  settings.Install();
  platform::KeyValueStore::OpenFile(platform::DataDirectory::StoreFile());

  // Read before the first scene, so a direct start (--scene) plays on the stored record too.
  zantho::LoadPlayerData::EnsureLoaded();
  platform::SceneManager::SceneLoaded().Add([](platform::Scene& scene, platform::LoadSceneMode mode) {
    if (mode == platform::LoadSceneMode::Single) platform::Log::Info("scene: " + scene.Name());
  });
  // Started at the session without days, the simple player plays that one session; otherwise
  // it plays the game from wherever it starts, day after day.
  const bool oneSession = options.autoplay && !options.days &&
                          platform::SceneManager::SameSceneName(options.scene, zantho::CONST_SceneSoapBox);
  if (oneSession) zantho::SoapBoxAutoPlayer::PrepareSession();
  if (!platform::SceneManager::LoadScene(options.scene)) return CONST_ExitNotSaved;
  if (oneSession) {
    zantho::SoapBoxAutoPlayer::Attach();
  } else if (options.autoplay) {
    zantho::GameAutoPlayer::Attach(options.days.value_or(1));
  }
  const bool wantsPictures = HasScreenshotStep(script);
  if (!options.script.empty()) zantho::ScriptDriver::Attach(std::move(script));

  if (options.headless) {
    zantho::PaceHeadlessFramesOnNetwork(platform::HeadlessBackend::CONST_DefaultFrameTime);
    platform::HeadlessBackend::Run(options.frames);
  } else {
    zantho::WindowRun window;
    window.screenshotFile = options.screenshot;
    window.frameTimesFile = options.frameTimes;
    window.offscreenWithoutDisplay = wantsPictures;
    // A seeded simple player plays the same session every time, as headless: each frame is
    // the same step of game time however long it took to draw.
    if (options.seed && options.autoplay)
      window.fixedStep = platform::HeadlessBackend::CONST_DefaultFrameTime;
    zantho::PlayWithWindow(window, options.frames);
  }
  if (platform::HeadlessBackend::StopRequested())
    platform::Log::Info("stopped by signal: saving and leaving");

  platform::FrameLoop::Reset();
  // Pending changes stay pending after a failed write, so this one tells whether every
  // change of the run reached the disk.
  const bool saved = platform::KeyValueStore::Current().Save();
  if (zantho::ScriptDriver::Failed()) return CONST_ExitScriptFailed;
  return saved ? 0 : CONST_ExitNotSaved;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Zantho, the street preacher game"};
  app.footer(
      "Exit status: 0 the last save reached the disk, 1 it did not (or the game could not start),\n"
      "2 bad arguments, 3 a script step failed, 4 another copy of the game holds the data folder.");
  Options options;
  app.add_flag("--headless", options.headless, "Run without a window");
  app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--scene", options.scene, "Start at this scene instead of the entry scene");
  app.add_option("--data-dir", options.dataDir, "Folder of the saved data");
  app.add_option("--seed", options.seed, "Seed of the random generator");
  // A flag only turns offline play on; left out, the settings file decides.
  app.add_flag_callback(
      "--offline", [&options] { options.settings.offline = true; },
      "Behave as if there were no internet connection");
  app.add_option(
      "--server", options.settings.server,
      "Game-server base address (default: the local server on 127.0.0.1:3102, started beside the game)");
  app.add_option("--bundle-url", options.settings.bundleUrl,
                 "Bundle directory address (ends in /zantho/AssetBundles/)");
  app.add_option("--ca-file", options.settings.caFile, "PEM certificate trusted beside the system's ones");
  app.add_flag_callback(
      "--allow-plain-http", [&options] { options.settings.allowPlainHttp = true; },
      "Take http:// server addresses too (a developer's setting; the game says so at start)");
  app.add_option("--connect-timeout", options.settings.connectTimeoutSec,
                 "Seconds to wait for the game server to take the connection (default 15)");
  app.add_option("--request-timeout", options.settings.requestTimeoutSec,
                 "Seconds a game-server request may take in all (default 30)");
  app.add_option("--max-bundle-mb", options.settings.maxBundleMb,
                 "Megabytes a content bundle may have when its manifest records no size (default 64)");
  app.add_option("--settings", options.settingsFile,
                 "Settings file (default: settings.json in the data folder)");
  app.add_option("--log-level", options.logLevel, "Lowest level printed: info, warning or error")
      ->check(CLI::IsMember({"info", "warning", "error"}, CLI::ignore_case));
  CLI::Option* autoplay = app.add_flag(
      "--autoplay", options.autoplay,
      "Play with a simple player: from the start, the game day by day (a line per day); from --scene "
      "SoapBox without --days, that one session (it prints what it won and quits)");
  app.add_option("--days", options.days, "With --autoplay: stop after this many sessions (default 1)")
      ->check(CLI::PositiveNumber)
      ->needs(autoplay);
  app.add_option("--screenshot", options.screenshot,
                 "Write what is on screen after the last frame (--frames) as PNG");
  app.add_option("--script", options.script,
                 "Play the steps of this file from the start (see the README); a failed step exits with 3")
      ->check(CLI::ExistingFile);
  app.add_option("--frame-times", options.frameTimes,
                 "Write each frame's time to this file (tools/frame_times.py)");
  app.add_option("--room-event", options.roomEvent,
                 "Give every room visit's event check this event (1-9, a developer's setting)")
      ->check(CLI::Range(1, zantho::RoomEventDraw::CONST_EventCount));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version leave with 0; anything the parser refuses is a bad argument.
    return app.exit(error) == 0 ? 0 : CONST_ExitBadArguments;
  }
  if (!options.headless) zantho::HandOverToWindowProgram(argv);
  return Run(options);
}
