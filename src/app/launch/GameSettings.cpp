/*
 * Builds the run's settings in layers and hands them to the parts that use them. Resolve starts
 * from the defaults and puts the file's values and then the flags on top, both through Apply,
 * which checks addresses, time-outs and the size limit and keeps the earlier value when one is
 * refused. File text goes through ParseText first, which accepts or drops it as a whole. Nothing
 * reaches the rest of the game until Install is called, so the settings can still be changed
 * between Resolve and Install.
 */
#include "app/launch/GameSettings.h"

#include "data/ZanthoConstant.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlScheme.h"
#include "platform/services/Device.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <type_traits>

namespace zantho {
namespace {

// A new setting needs its name here as well as a ReadMember call in ParseText; without the entry
// here, a file that uses it is ignored whole.
constexpr std::array<std::string_view, 10> CONST_KnownNames{
    "server",          "bundle-url",    "ca-file",          "offline",       "connect-timeout",
    "request-timeout", "max-bundle-mb", "allow-plain-http", "app-store-url", "google-play-url"};

bool IsKnownName(std::string_view name) {
  for (std::string_view known : CONST_KnownNames) {
    if (known == name) return true;
  }
  return false;
}

// The host of an address such as "https://host:port/path"; "" when there is none.
std::string HostOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view rest = url.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // A bracketed IPv6 host has colons of its own, so it ends at the bracket: "[::1]:3102" gives
  // "::1".
  if (!rest.empty() && rest.front() == '[') return std::string(rest.substr(1, rest.find(']') - 1));
  return std::string(rest.substr(0, rest.find(':')));
}

// Reads `name` when the document has it; false when it has it with another type.
template <class T>
bool ReadMember(const platform::Json& document, const char* name, std::optional<T>& out) {
  const auto it = document.find(name);
  // A missing member counts as read and leaves `out` unset, which lets Apply tell "not given" from
  // a given value.
  if (it == document.end()) return true;
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return false;
  } else if constexpr (std::is_same_v<T, double>) {
    if (!it->is_number()) return false;
  } else {
    if (!it->is_string()) return false;
  }
  out = it->get<T>();
  return true;
}

// A time-out or size of zero, below zero, infinite or not a number would wait for ever or
// fail every request at once; so would a time-out below `least` (when given).
void ApplyPositive(const std::optional<double>& given, std::string_view name, std::string_view unit,
                   double& value, double least = 0.0) {
  if (!given) return;
  std::ostringstream text;
  text << "GameSettings::Apply() " << name << " " << *given;
  // The finite test is needed for not-a-number, which compares false with everything and would
  // pass both range checks. With a least of 0.1, a given 0.05 is refused and the value before it
  // stays; with the default least of 0 the second branch is never reached.
  if (!std::isfinite(*given) || *given <= 0.0) {
    text << " is not a positive number of " << unit;
  } else if (*given < least) {
    text << " is below the least " << least << " " << unit;
  } else {
    value = *given;
    return;
  }
  text << ", kept " << value;
  platform::Log::Warning(text.str());
}

// Whether `url` may replace the address `name`; else it is logged and `kept` stays.
bool TakesAddress(bool allowPlainHttp, std::string_view name, std::string_view url, std::string_view kept) {
  // The scheme alone decides; the rest of the address is not examined.
  if (platform::HasUrlScheme(url, "https://") || (allowPlainHttp && platform::HasUrlScheme(url, "http://")))
    return true;
  platform::Log::Warning("GameSettings::Apply() " + std::string(name) + " " + std::string(url) +
                         " refused: the game reaches its servers over https only (http only with "
                         "allow-plain-http, for a developer's server), kept " +
                         std::string(kept));
  return false;
}

}  // namespace

// An address that already ends in "/" is left alone, so applying this twice changes nothing. An
// empty one becomes "/".
std::string GameSettings::AsDirectory(std::string_view url) {
  std::string directory(url);
  if (!directory.ends_with('/')) directory += '/';
  return directory;
}

std::string GameSettings::BundleDirectoryOf(std::string_view server) {
  return AsDirectory(server) + std::string(CONST_BundlePath);
}

void GameSettings::Apply(const GameSettingsInput& input) {
  // Comes first because the address checks below depend on it: a layer that allows plain http can
  // name an http server in the same layer.
  if (input.allowPlainHttp.value_or(false)) allowPlainHttp = true;
  // The bundle address is taken before the server so that bundleUrlGiven is already set when the
  // server would derive its own. The mark lasts across layers: a bundle directory named in the
  // file stays when a flag names another server. A refused address sets no mark.
  if (input.bundleUrl && TakesAddress(allowPlainHttp, "bundle-url", *input.bundleUrl, bundleUrl)) {
    bundleUrl = AsDirectory(*input.bundleUrl);
    bundleUrlGiven = true;
  }
  if (input.server && TakesAddress(allowPlainHttp, "server", *input.server, server)) {
    server = AsDirectory(*input.server);
    serverGiven = true;
    // A game server serves its bundles too, unless a bundle directory of its own is named.
    if (!bundleUrlGiven) bundleUrl = BundleDirectoryOf(server);
  }
  if (input.caFile) caFile = *input.caFile;
  // A store page is opened by the system's browser: never a plain http one.
  if (input.appStoreUrl && TakesAddress(false, "app-store-url", *input.appStoreUrl, appStoreUrl))
    appStoreUrl = *input.appStoreUrl;
  if (input.googlePlayUrl && TakesAddress(false, "google-play-url", *input.googlePlayUrl, googlePlayUrl))
    googlePlayUrl = *input.googlePlayUrl;
  // Unlike the plain http allowance, a given false replaces an earlier true here.
  if (input.offline) offline = *input.offline;
  ApplyPositive(input.connectTimeoutSec, "connect-timeout", "seconds", connectTimeoutSec,
                CONST_LeastTimeoutSec);
  ApplyPositive(input.requestTimeoutSec, "request-timeout", "seconds", requestTimeoutSec,
                CONST_LeastTimeoutSec);
  ApplyPositive(input.maxBundleMb, "max-bundle-mb", "megabytes", maxBundleMb);
}

std::optional<GameSettingsInput> GameSettings::ParseText(std::string_view text, std::string_view source) {
  const std::string where = " file=" + std::string(source);
  std::string error;
  const std::optional<platform::Json> document = platform::ParseJson(text, &error);
  if (!document || !document->is_object()) {
    platform::Log::Warning("GameSettings::ParseText() not a JSON object, ignored" + where + " " + error);
    return std::nullopt;
  }
  // Names are checked before values are read, so a misspelt setting is reported instead of
  // silently leaving its default in force.
  for (const auto& item : document->items()) {
    if (!IsKnownName(item.key())) {
      platform::Log::Warning("GameSettings::ParseText() unknown setting " + item.key() + ", file ignored" +
                             where);
      return std::nullopt;
    }
  }
  GameSettingsInput input;
  // Each group stops at its first wrong type and leaves the later members unset. That partly
  // filled input never gets out, because one failed group drops the whole file below.
  const bool stringsRead = ReadMember(*document, "server", input.server) &&
                           ReadMember(*document, "bundle-url", input.bundleUrl) &&
                           ReadMember(*document, "ca-file", input.caFile) &&
                           ReadMember(*document, "app-store-url", input.appStoreUrl) &&
                           ReadMember(*document, "google-play-url", input.googlePlayUrl);
  const bool flagsRead = ReadMember(*document, "offline", input.offline) &&
                         ReadMember(*document, "allow-plain-http", input.allowPlainHttp);
  const bool numbersRead = ReadMember(*document, "connect-timeout", input.connectTimeoutSec) &&
                           ReadMember(*document, "request-timeout", input.requestTimeoutSec) &&
                           ReadMember(*document, "max-bundle-mb", input.maxBundleMb);
  if (!stringsRead || !flagsRead || !numbersRead) {
    platform::Log::Warning("GameSettings::ParseText() a setting of the wrong type, file ignored" + where);
    return std::nullopt;
  }
  return input;
}

std::optional<GameSettingsInput> GameSettings::ReadFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = platform::Resources::ReadFile(file);
  if (!text) {
    platform::Log::Warning("GameSettings::ReadFile() cannot read " + file.string() + ", ignored");
    return std::nullopt;
  }
  return ParseText(*text, file.string());
}

// With a connect-timeout of 20 in the file and 5 in the flags, 5 is the result; a flag of 0.05 is
// refused and leaves 20.
GameSettings GameSettings::Resolve(const std::optional<std::filesystem::path>& file,
                                   const std::filesystem::path& dataDir, const GameSettingsInput& flags) {
  GameSettings settings;
  std::error_code ignored;
  const std::filesystem::path inDataDir = dataDir / CONST_SettingsFileName;
  std::optional<GameSettingsInput> fromFile;
  if (file) {
    // A named file that cannot be read or parsed gives no input, and the data folder's file is not
    // tried in its place: the run goes on with defaults and flags.
    fromFile = ReadFile(*file);
  } else if (std::filesystem::is_regular_file(inDataDir, ignored)) {
    fromFile = ReadFile(inDataDir);
  }
  // Allowed by the flags, http addresses in the file are taken too.
  settings.allowPlainHttp = flags.allowPlainHttp.value_or(false);
  if (fromFile) settings.Apply(*fromFile);
  // Applied last so that the flags win over the file.
  settings.Apply(flags);
  if (settings.allowPlainHttp) {
    platform::Log::Warning(
        "GameSettings::Resolve() allow-plain-http is on: http addresses are taken, their traffic "
        "neither encrypted nor checked (a developer's setting)");
  }
  return settings;
}

// main calls this after the local server has had its chance to change the settings, as a CA file
// set later would not be passed on. The size limit goes from megabytes to bytes: 64 becomes 64 *
// 1048576 = 67108864.
void GameSettings::Install() const {
  ZanthoConstant::SetServerURLDirectory(server);
  ZanthoConstant::SetAssetBundleURLDirectory(bundleUrl);
  ZanthoConstant::SetiOSAppStoreURL(appStoreUrl);
  ZanthoConstant::SetGooglePlayMarketStoreURL(googlePlayUrl);
  platform::Device::SetOffline(offline);
  // The probe goes to the game server's host, not the bundle directory's, and takes the bare host
  // without scheme or port.
  platform::Device::SetProbeHost(HostOf(server));
  // Set before PrepareTrust, so that the extra certificate is known when the trusted ones are
  // read.
  platform::HttpClient::SetExtraCaFile(caFile);
  // An online run reads the trusted certificates beside its first frames, not in them.
  if (!offline) platform::HttpClient::PrepareTrust();
  NetworkUtility::SetTimeouts(connectTimeoutSec, requestTimeoutSec);
  // No bundle is meant to pass a terabyte; the bound keeps the byte count a whole number.
  BundleManager::s_MaxUnsizedBundleBytes = std::llround(std::min(maxBundleMb, 1.0e6) * (1 << 20));
}

}  // namespace zantho
