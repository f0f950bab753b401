#pragma once
// Services of the device the game runs on. The window backend plugs in the real
// handlers (opening links, clipboard); headless runs keep their effects in memory so
// tests can look at them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class InternetReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Device {
 public:
  // "Linux", "Android", "iOS", ... (the build's platform unless set, e.g. by tests).
  static const std::string& PlatformName();
  static void SetPlatformName(std::string name);

  // NotReachable when the game runs offline (--offline) or the probe host (the game
  // server's host, when set) does not resolve. Never blocks a frame: the host is resolved
  // on a thread of its own, started at the first call and again once the last answer is
  // older than the refresh interval, and each call picks up the latest answer. Until the
  // first one the device counts as reachable (the requests then tell for themselves). A
  // host that does not resolve is logged as a warning naming it, once until it resolves.
  static InternetReachability Reachability();
  static void SetOffline(bool offline);
  static bool IsOffline();
  static void SetProbeHost(std::string host);
  static constexpr double CONST_ReachabilityRefreshSec = 5.0;
  static void SetReachabilityRefreshSec(double seconds);
  // Resolves a host name: empty when it resolves, else why not. Runs on the probe's thread,
  // so it must not touch the game. The system's resolver unless set (tests).
  using HostResolver = std::function<std::string(const std::string& host)>;
  static void SetHostResolver(HostResolver resolver);

  // Opens the address with the system's handler. Only web and store addresses are
  // passed on (http, https, market, itms-apps, fb); others are refused and logged.
  static bool OpenUrl(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();
  static void SetUrlHandler(std::function<bool(std::string_view)> handler);

  // Asks the backend that draws to write the next drawn frame as a PNG; false when
  // nothing is drawn (a headless run).
  static bool RequestScreenshot(const std::string& file);
  static void SetScreenshotHandler(std::function<bool(const std::string&)> handler);

  static void Quit();
  static bool QuitRequested();

  static std::string Clipboard();
  static void SetClipboard(std::string text);
  static void SetClipboardHandler(std::function<std::string()> get,
                                  std::function<void(const std::string&)> set);

  // Package names of the installed apps, as the Android package manager lists them
  // (empty elsewhere; the Android bridge or a test sets them).
  static const std::vector<std::string>& InstalledPackages();
  static void SetInstalledPackages(std::vector<std::string> packages);

  // Asks the runtime to give back unused memory (nothing to do natively).
  static void CollectUnusedMemory() {}

  static void Reset();
};

}  // namespace platform
