#pragma once
// Where the game finds its servers: the game-server base address, the bundle directory
// (by default the one the game server serves), the certificate it trusts, whether it
// plays offline and how long it waits on the game server. Read from an optional settings
// file (the same names as the command-line flags) and then from the flags, which win.
// The servers are reached over https only: a plain http address is refused unless a
// developer allows it ("allow-plain-http": true, or --allow-plain-http), which is logged.
//
//   {"server": "https://127.0.0.1:3102/", "bundle-url": "https://127.0.0.1:3102/zantho/AssetBundles/",
//    "ca-file": "/path/server.crt", "offline": false, "connect-timeout": 15, "request-timeout": 30,
//    "max-bundle-mb": 64, "allow-plain-http": false,
//    "app-store-url": "https://apps.apple.com/app/id...", "google-play-url": "https://play.google.com/..."}
// The two store pages (https only) are where the room's configuration panel links the game.

#include "bundles/BundleManager.h"
#include "data/ZanthoConstant.h"
#include "network/NetworkUtility.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zantho {

// What a settings file or the command line gave; unset members keep what came before.
struct GameSettingsInput {
  std::optional<std::string> server;
  std::optional<std::string> bundleUrl;
  std::optional<std::string> caFile;
  std::optional<bool> offline;
  std::optional<double> connectTimeoutSec;
  std::optional<double> requestTimeoutSec;
  std::optional<double> maxBundleMb;
  // Only ever turns the allowance on (a file's false leaves a flag's true).
  std::optional<bool> allowPlainHttp;
  std::optional<std::string> appStoreUrl;
  std::optional<std::string> googlePlayUrl;
};

struct GameSettings {
  static constexpr int CONST_LocalServerPort = 3102;
  static constexpr std::string_view CONST_DefaultServer = "https://127.0.0.1:3102/";
  static constexpr std::string_view CONST_DefaultBundleUrl = "https://127.0.0.1:3102/zantho/AssetBundles/";
  static constexpr std::string_view CONST_SettingsFileName = "settings.json";
  static constexpr std::string_view CONST_BundlePath = "zantho/AssetBundles/";
  // The shortest time-out taken: a shorter one fails every request, and one that rounds
  // to nothing would be read as no time-out at all.
  static constexpr double CONST_LeastTimeoutSec = 0.1;

  std::string server{CONST_DefaultServer};
  std::string bundleUrl{CONST_DefaultBundleUrl};
  std::string caFile;  // empty: the system's certificate store
  bool offline = false;
  // Game-server operations only; bundle downloads keep their own time-out.
  double connectTimeoutSec = NetworkUtility::CONST_DefaultConnectTimeoutSec;
  double requestTimeoutSec = NetworkUtility::CONST_DefaultTotalTimeoutSec;
  // Megabytes (MiB) a bundle may have when its manifest records no size.
  double maxBundleMb = static_cast<double>(BundleManager::CONST_DefaultMaxUnsizedBundleBytes >> 20);
  // The game server was named (file or flag): no local server is started beside the game.
  bool serverGiven = false;
  // A bundle directory was named; else it follows the game server.
  bool bundleUrlGiven = false;
  // http:// addresses are taken for the servers (a developer's setting).
  bool allowPlainHttp = false;
  std::string appStoreUrl{ZanthoConstant::CONST_DefaultiOSAppStoreURL};
  std::string googlePlayUrl{ZanthoConstant::CONST_DefaultGooglePlayMarketStoreURL};

  // The address as a directory: ending in "/" (operation names and platform folders are
  // appended to it), whether or not it was written so.
  static std::string AsDirectory(std::string_view url);
  // The bundle directory a game server serves: its base address + "zantho/AssetBundles/".
  static std::string BundleDirectoryOf(std::string_view server);

  // The members of `input` that are set replace these (addresses taken as directories). A
  // time-out below CONST_LeastTimeoutSec, a size that is not a positive, finite number, and
  // an address that is not https (nor allowed http) are logged and the one before kept.
  void Apply(const GameSettingsInput& input);

  // The settings of a file. Nothing (logged) when the file cannot be read or is not a
  // settings object of the known names with values of their types; a file that is bad
  // in any part is ignored whole, so a half-read file never mixes with the defaults.
  static std::optional<GameSettingsInput> ReadFile(const std::filesystem::path& file);
  static std::optional<GameSettingsInput> ParseText(std::string_view text, std::string_view source);

  // Defaults, then `file` (when given: it must exist) or else the data folder's
  // settings.json (when it exists), then the flags.
  static GameSettings Resolve(const std::optional<std::filesystem::path>& file,
                              const std::filesystem::path& dataDir, const GameSettingsInput& flags);

  // Hands the addresses to the game's constants, the certificate to the HTTP client,
  // the offline flag to the device, the time-outs to the game-server requests and the
  // size limit to the bundle manager.
  void Install() const;
};

}  // namespace zantho
