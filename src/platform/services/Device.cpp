/*
 * Keeps settings, recorded effects and plugged-in handlers in one State, which the static methods
 * use without a lock, so they belong on one thread. Links and the clipboard go to a handler when
 * one is set, and are remembered in memory either way. Reachability alone involves a second
 * thread: one call starts a name lookup, a later call collects its answer, and a Probe is the one
 * object both sides touch.
 */
#include "platform/services/Device.h"

#include "platform/services/Log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <optional>
#include <thread>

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

// One resolution of the probe host. Shared with its thread, so that neither a new host nor
// the end of the run waits for a resolver that hangs.
struct Probe {
  // Guards done and error, written by the lookup thread and read by PickUpProbe.
  std::mutex mutex;
  bool done = false;
  std::string error;  // why the host does not resolve; empty when it does
};

// Reset goes back to these initial values, so a new field needs a default that suits the start of
// a run.
struct State {
  std::string platformName = DefaultPlatformName();
  bool offline = false;
  std::string probeHost;
  Device::HostResolver resolver;
  std::chrono::duration<double> refresh{Device::CONST_ReachabilityRefreshSec};
  std::shared_ptr<Probe> probe;  // the resolution in flight
  // Empty until the first answer for the current host, which keeps "not known yet" apart from
  // "does not resolve".
  std::optional<bool> probeResolves;
  // The time the answer was picked up, not the time the lookup ended.
  std::chrono::steady_clock::time_point answeredAt;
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

std::string SystemResolve(const std::string& host) {
  // The zeroed family field admits both IPv4 and IPv6, so a host with either kind of address
  // resolves.
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* result = nullptr;
  const int status = getaddrinfo(host.c_str(), nullptr, &hints, &result);
  if (result != nullptr) freeaddrinfo(result);
  return status == 0 ? std::string() : std::string(gai_strerror(status));
}

void StartProbe(State& s) {
  auto probe = std::make_shared<Probe>();
  s.probe = probe;
  // The thread gets its own copies of the host and resolver, because State may be changed or reset
  // while it runs.
  std::thread([probe, host = s.probeHost, resolve = s.resolver ? s.resolver : SystemResolve] {
    // Resolving happens before the lock is taken; otherwise PickUpProbe would wait for a slow
    // lookup.
    std::string error = resolve(host);
    const std::lock_guard lock(probe->mutex);
    probe->error = std::move(error);
    probe->done = true;
  }).detach();
}

// Takes the answer of a finished resolution, logging a change for the worse or the better.
void PickUpProbe(State& s) {
  if (!s.probe) return;
  std::string error;
  {
    const std::lock_guard lock(s.probe->mutex);
    if (!s.probe->done) return;
    error = s.probe->error;
  }
  s.probe.reset();
  const bool resolves = error.empty();
  // An empty optional differs from false, so a first failure is logged, while a first success is
  // silent: it does not equal false either.
  if (!resolves && s.probeResolves != false) {
    Log::Warning("Device::Reachability() the host " + s.probeHost + " does not resolve (" + error +
                 "): counted as not reachable");
  } else if (resolves && s.probeResolves == false) {
    Log::Info("Device::Reachability() the host " + s.probeHost + " resolves again");
  }
  s.probeResolves = resolves;
  s.answeredAt = std::chrono::steady_clock::now();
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
  PickUpProbe(s);
  // One lookup runs at a time. With a refresh of 5 seconds, an answer picked up at second 10
  // serves until a call at second 15 starts the next lookup, and that call still returns the old
  // answer.
  if (!s.probe && (!s.probeResolves || std::chrono::steady_clock::now() - s.answeredAt >= s.refresh)) {
    StartProbe(s);
  }
  return s.probeResolves.value_or(true) ? InternetReachability::ReachableViaLocalArea
                                        : InternetReachability::NotReachable;
}

void Device::SetOffline(bool offline) { S().offline = offline; }
bool Device::IsOffline() { return S().offline; }

void Device::SetProbeHost(std::string host) {
  State& s = S();
  s.probeHost = std::move(host);
  s.probeResolves.reset();
  // Letting go of an unfinished lookup keeps the old host's answer from counting for the new one.
  // Its thread still shares ownership of the Probe and can finish writing to it.
  s.probe.reset();
  // Resolved when first asked for, not here: setting an address (a settings file read, a
  // test) must not send a name query anywhere by itself.
}

void Device::SetReachabilityRefreshSec(double seconds) {
  S().refresh = std::chrono::duration<double>(seconds);
}
// A lookup already under way keeps the resolver it copied.
void Device::SetHostResolver(HostResolver resolver) { S().resolver = std::move(resolver); }

bool Device::OpenUrl(std::string_view url) {
  if (!IsAllowedScheme(url)) {
    Log::Warning("OpenURL() refused: " + std::string(url));
    return false;
  }
  State& s = S();
  // Recorded before the handler is asked, so an address the handler turns down is listed too.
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
  // Only raises the flag that QuitRequested reports; nothing is stopped here.
  S().quitRequested = true;
}
bool Device::QuitRequested() { return S().quitRequested; }

std::string Device::Clipboard() { return S().clipboardGet ? S().clipboardGet() : S().clipboard; }

void Device::SetClipboard(std::string text) {
  // The handler must see the text before the move below empties it.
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

// Also drops the handlers and any lookup in flight.
void Device::Reset() { S() = State{}; }

}  // namespace platform
