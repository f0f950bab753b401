#include "app/launch/GameSettings.h"

#include "data/ZanthoConstant.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Device.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace zantho {
namespace {

constexpr std::array<std::string_view, 7> CONST_KnownNames{
    "server", "bundle-url", "ca-file", "offline", "connect-timeout", "request-timeout", "max-bundle-mb"};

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
  if (!rest.empty() && rest.front() == '[') return std::string(rest.substr(1, rest.find(']') - 1));
  return std::string(rest.substr(0, rest.find(':')));
}

bool ReadString(const platform::Json& document, const char* name, std::optional<std::string>& out) {
  const auto it = document.find(name);
  if (it == document.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool ReadNumber(const platform::Json& document, const char* name, std::optional<double>& out) {
  const auto it = document.find(name);
  if (it == document.end()) return true;
  if (!it->is_number()) return false;
  out = it->get<double>();
  return true;
}

// A time-out or size of zero, below zero, infinite or not a number would wait for ever or
// fail every request at once.
void ApplyPositive(const std::optional<double>& given, std::string_view name, std::string_view unit,
                   double& value) {
  if (!given) return;
  if (std::isfinite(*given) && *given > 0.0) {
    value = *given;
    return;
  }
  std::ostringstream text;
  text << "GameSettings::Apply() " << name << " " << *given << " is not a positive number of " << unit
       << ", kept " << value;
  platform::Log::Warning(text.str());
}

}  // namespace

std::string GameSettings::AsDirectory(std::string_view url) {
  std::string directory(url);
  if (!directory.ends_with('/')) directory += '/';
  return directory;
}

std::string GameSettings::BundleDirectoryOf(std::string_view server) {
  return AsDirectory(server) + std::string(CONST_BundlePath);
}

void GameSettings::Apply(const GameSettingsInput& input) {
  if (input.bundleUrl) {
    bundleUrl = AsDirectory(*input.bundleUrl);
    bundleUrlGiven = true;
  }
  if (input.server) {
    server = AsDirectory(*input.server);
    serverGiven = true;
    // A game server serves its bundles too, unless a bundle directory of its own is named.
    if (!bundleUrlGiven) bundleUrl = BundleDirectoryOf(server);
  }
  if (input.caFile) caFile = *input.caFile;
  if (input.offline) offline = *input.offline;
  ApplyPositive(input.connectTimeoutSec, "connect-timeout", "seconds", connectTimeoutSec);
  ApplyPositive(input.requestTimeoutSec, "request-timeout", "seconds", requestTimeoutSec);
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
  for (const auto& item : document->items()) {
    if (!IsKnownName(item.key())) {
      platform::Log::Warning("GameSettings::ParseText() unknown setting " + item.key() + ", file ignored" +
                             where);
      return std::nullopt;
    }
  }
  GameSettingsInput input;
  const bool stringsRead = ReadString(*document, "server", input.server) &&
                           ReadString(*document, "bundle-url", input.bundleUrl) &&
                           ReadString(*document, "ca-file", input.caFile);
  const auto offline = document->find("offline");
  const bool offlineRead = offline == document->end() || offline->is_boolean();
  const bool numbersRead = ReadNumber(*document, "connect-timeout", input.connectTimeoutSec) &&
                           ReadNumber(*document, "request-timeout", input.requestTimeoutSec) &&
                           ReadNumber(*document, "max-bundle-mb", input.maxBundleMb);
  if (!stringsRead || !offlineRead || !numbersRead) {
    platform::Log::Warning("GameSettings::ParseText() a setting of the wrong type, file ignored" + where);
    return std::nullopt;
  }
  if (offline != document->end()) input.offline = offline->get<bool>();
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

GameSettings GameSettings::Resolve(const std::optional<std::filesystem::path>& file,
                                   const std::filesystem::path& dataDir, const GameSettingsInput& flags) {
  GameSettings settings;
  std::error_code ignored;
  const std::filesystem::path inDataDir = dataDir / CONST_SettingsFileName;
  if (file) {
    if (const auto input = ReadFile(*file)) settings.Apply(*input);
  } else if (std::filesystem::is_regular_file(inDataDir, ignored)) {
    if (const auto input = ReadFile(inDataDir)) settings.Apply(*input);
  }
  settings.Apply(flags);
  return settings;
}

void GameSettings::Install() const {
  ZanthoConstant::SetServerURLDirectory(server);
  ZanthoConstant::SetAssetBundleURLDirectory(bundleUrl);
  platform::Device::SetOffline(offline);
  platform::Device::SetProbeHost(HostOf(server));
  platform::HttpClient::SetExtraCaFile(caFile);
  NetworkUtility::SetTimeouts(connectTimeoutSec, requestTimeoutSec);
  // No bundle is meant to pass a terabyte; the bound keeps the byte count a whole number.
  BundleManager::s_MaxUnsizedBundleBytes = std::llround(std::min(maxBundleMb, 1.0e6) * (1 << 20));
}

}  // namespace zantho
