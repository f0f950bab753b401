#include "platform/services/Device.h"

#include "platform/services/Log.h"

#include <algorithm>
#include <array>
#include <netdb.h>
#include <optional>

namespace platform {

namespace {

std::string DefaultPlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "iOS";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Linux";
#endif
}

struct State {
  std::string platformName = DefaultPlatformName();
  bool offline = false;
  std::string probeHost;
  std::optional<bool> probeResolves;
  std::vector<std::string> openedUrls;
  std::function<bool(std::string_view)> urlHandler;
  bool quitRequested = false;
  std::string clipboard;
  std::function<std::string()> clipboardGet;
  std::function<void(const std::string&)> clipboardSet;
  std::vector<std::string> installedPackages;
  std::function<bool(const std::string&)> screenshotHandler;
};

State& S() {
  static State state;
  return state;
}

bool HostResolves(const std::string& host) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* result = nullptr;
  const int status = getaddrinfo(host.c_str(), nullptr, &hints, &result);
  if (result != nullptr) freeaddrinfo(result);
  return status == 0;
}

bool IsAllowedScheme(std::string_view url) {
  constexpr std::array<std::string_view, 5> CONST_Schemes = {"http://", "https://", "market://",
                                                             "itms-apps://", "fb://"};
  return std::any_of(CONST_Schemes.begin(), CONST_Schemes.end(), [url](std::string_view scheme) {
    return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme;
  });
}

}  // namespace

const std::string& Device::PlatformName() { return S().platformName; }
void Device::SetPlatformName(std::string name) { S().platformName = std::move(name); }

InternetReachability Device::Reachability() {
  State& s = S();
  if (s.offline) return InternetReachability::NotReachable;
  if (s.probeHost.empty()) return InternetReachability::ReachableViaLocalArea;
  if (!s.probeResolves) s.probeResolves = HostResolves(s.probeHost);
  return *s.probeResolves ? InternetReachability::ReachableViaLocalArea : InternetReachability::NotReachable;
}

void Device::SetOffline(bool offline) { S().offline = offline; }
bool Device::IsOffline() { return S().offline; }

void Device::SetProbeHost(std::string host) {
  S().probeHost = std::move(host);
  S().probeResolves.reset();
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsAllowedScheme(url)) {
    Log::Warning("OpenURL() refused: " + std::string(url));
    return false;
  }
  State& s = S();
  s.openedUrls.emplace_back(url);
  Log::Info("OpenURL() " + std::string(url));
  return s.urlHandler ? s.urlHandler(url) : true;
}

const std::vector<std::string>& Device::OpenedUrls() { return S().openedUrls; }
void Device::SetUrlHandler(std::function<bool(std::string_view)> handler) {
  S().urlHandler = std::move(handler);
}

bool Device::RequestScreenshot(const std::string& file) {
  if (!S().screenshotHandler) {
    Log::Warning("screenshot: nothing is drawn in a headless run: " + file);
    return false;
  }
  return S().screenshotHandler(file);
}

void Device::SetScreenshotHandler(std::function<bool(const std::string&)> handler) {
  S().screenshotHandler = std::move(handler);
}

void Device::Quit() {
  if (!S().quitRequested) Log::Info("Application.Quit()");
  S().quitRequested = true;
}
bool Device::QuitRequested() { return S().quitRequested; }

std::string Device::Clipboard() { return S().clipboardGet ? S().clipboardGet() : S().clipboard; }

void Device::SetClipboard(std::string text) {
  if (S().clipboardSet) S().clipboardSet(text);
  S().clipboard = std::move(text);
}

void Device::SetClipboardHandler(std::function<std::string()> get,
                                 std::function<void(const std::string&)> set) {
  S().clipboardGet = std::move(get);
  S().clipboardSet = std::move(set);
}

const std::vector<std::string>& Device::InstalledPackages() { return S().installedPackages; }
void Device::SetInstalledPackages(std::vector<std::string> packages) {
  S().installedPackages = std::move(packages);
}

void Device::Reset() { S() = State{}; }

}  // namespace platform
