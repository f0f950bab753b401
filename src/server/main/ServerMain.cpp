// zantho-server: the local game server and bundle server, over HTTPS on loopback.

#include "data/TalkStrategy.h"
#include "data/ZanthoStaticData.h"
#include "network/ServerRecordParse.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Resources.h"
#include "server/GameServer.h"
#include "server/ParentWatch.h"
#include "server/ServerCalendar.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

// What the command line fills in before Serve completes it. Some flags write straight into
// `settings`; the folders and the version table wait here as plain strings, and Serve puts a
// default in place of those left empty.
struct Options {
  zantho::ServerSettings settings;
  std::string dataDir;
  std::string root;
  std::string versionTable;
  // Raised by the callback of --strategy-num, so Serve can tell a given count from the value the
  // settings start with.
  bool strategyNumGiven = false;
  pid_t exitWithParent = 0;  // 0: runs on when the process that started it ends
};

// Parses into a table of its own and moves the list out only at the end. A file that is missing or
// has the wrong shape prints a message and leaves `bundles` as it was.
bool ReadVersionTable(const std::string& file, std::vector<zantho::ABSetupInfo>& bundles) {
  const std::optional<std::string> text = platform::Resources::ReadFile(file);
  zantho::ABSetupInfoListRoot table;
  if (!text || zantho::ParseServerRecord(*text, table) != zantho::RecordParse::Parsed) {
    std::fprintf(stderr, "zantho-server: %s is not a version table ({\"List\": [...]})\n", file.c_str());
    return false;
  }
  bundles = std::move(table.List);
  return true;
}

// How many talk strategies the shipped list holds: the server's own list is that one.
std::string ShippedStrategyCount() {
  std::vector<zantho::TalkStrategy> strategies;
  zantho::ZanthoStaticData::LoadStrategyByListResourceLoad(strategies);
  return std::to_string(strategies.size());
}

// Completes the options, then blocks until the server ends. The result is the exit code: 2 for a
// bad version table or date, 1 when the server cannot start or its run reports failure, 0
// otherwise.
int Serve(Options& options) {
  zantho::ServerSettings& settings = options.settings;
  settings.m_DataDir = options.dataDir.empty() ? platform::DataDirectory::Get() / "server"
                                               : std::filesystem::path(options.dataDir);
  settings.m_BundleRoot = options.root.empty() ? platform::Resources::Root() / "AssetBundles"
                                               : std::filesystem::path(options.root);
  // A named table that cannot be used ends the start; the default versions stand in only when no
  // table was named.
  if (!options.versionTable.empty() && !ReadVersionTable(options.versionTable, settings.m_Bundles)) return 2;
  if (options.versionTable.empty()) settings.m_Bundles = zantho::DefaultBundleVersions();
  if (!options.strategyNumGiven) settings.m_StrategyNum = ShippedStrategyCount();
  if (!settings.m_Date.empty() && !zantho::ServerCalendar::ParseDate(settings.m_Date)) {
    std::fprintf(stderr, "zantho-server: --date %s is not a yyyy-mm-dd date\n", settings.m_Date.c_str());
    return 2;
  }
  // Only a warning: the server still starts without the folder.
  if (!std::filesystem::is_directory(settings.m_BundleRoot)) {
    std::fprintf(stderr, "zantho-server: warning: no bundle folder at %s\n", settings.m_BundleRoot.c_str());
  }

  // Stop signals are taken by one thread that stops the server; the others never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Threads inherit the mask of the thread that makes them, so this comes before the server and
  // the stopper exist. In a thread with SIGTERM unblocked, the signal's default action would end
  // the process without a call to Stop.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the client has closed would otherwise end the process; ignored, the
  // signal leaves the write to fail with an error.
  std::signal(SIGPIPE, SIG_IGN);
  if (options.exitWithParent > 0) zantho::StopWhenParentEnds(options.exitWithParent);

  zantho::GameServer server(settings);
  std::string error;
  // Returns before the stopper is made, so this path has no thread to wake or join.
  if (!server.Start(error)) {
    std::fprintf(stderr, "zantho-server: %s\n", error.c_str());
    return 1;
  }
  std::atomic<bool> finished{false};
  std::thread stopper([&server, &finished, stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // A stop asked for before the server has begun listening would be lost: ask until it ends.
    while (!finished.load()) {
      // If the signal comes 50 ms before the server listens, the calls at 0, 20 and 40 ms may find
      // nothing to stop, and the one near 60 ms ends the run.
      server.Stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  // Printed from the server and not from the settings, where --port 0 names no real port.
  std::printf("listening on https://127.0.0.1:%d/\n", server.Port());
  // Output to a pipe or file is held in a buffer, so without the flush a process waiting for this
  // line might not get it while the server runs.
  std::fflush(stdout);
  const bool served = server.Run();
  // Set before the wake-up below: a stopper that woke and still read false would call Stop again
  // and sleep another 20 ms.
  finished = true;
  // Wakes the stopper when the server ended for another reason than a signal.
  pthread_kill(stopper.native_handle(), SIGTERM);
  // The stopper uses `server` and `finished` by reference, so it has to end before they go out of
  // scope. Destroying the thread unjoined would also terminate the process.
  stopper.join();
  return served ? 0 : 1;
}

}  // namespace

// Ties the flags to fields of `options`, which CLI11 writes by reference during the parse, then
// hands over to Serve. Ranges are checked by the parser; the date and the version table are
// checked in Serve.
int main(int argc, char** argv) {
  CLI::App app{"zantho-server: the Zantho game server and bundle server (HTTPS, 127.0.0.1)"};
  Options options;
  zantho::ServerSettings& settings = options.settings;
  // A value given on the command line wins over the same name in the settings file.
  app.set_config("--settings", "", "Settings file of name = value lines, the same names as the flags");
  app.add_option("--port", settings.m_Port, "Port on 127.0.0.1 (0: any free port)")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataDir, "Folder of the certificate, its key and the uploads");
  app.add_option("--root", options.root, "Bundle folder served under /zantho/AssetBundles/");
  app.add_option("--server-version", settings.m_ServerVersion, "Server version announced")
      ->capture_default_str();
  app.add_option("--need-update-version", settings.m_NeedToUpdateClientVersion,
                 "Clients below this version must update")
      ->capture_default_str();
  app.add_option("--recommend-update-version", settings.m_RecommendToUpdateClientVersion,
                 "Clients below this version are advised to update")
      ->capture_default_str();
  // Shows no captured default, because the shipped list is counted only in Serve and only when
  // this flag is absent.
  app.add_option("--strategy-num", settings.m_StrategyNum,
                 "Strategy count announced (default: the shipped list's)")
      ->each([&options](const std::string&) { options.strategyNumGiven = true; });
  app.add_option(
      "--version-table", options.versionTable,
      "JSON file {\"List\": [{\"Key\", \"Version\", \"ReleaseTiming\"}]} of the bundles announced");
  app.add_option("--upload-limit", settings.m_UploadLimit, "Largest upload body in bytes")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--request-deadline", settings.m_RequestDeadlineSec,
                 "Seconds a connection has to hand over its whole request before it is cut off")
      ->capture_default_str()
      ->check(CLI::Range(0.1, 3600.0));
  app.add_option("--calendar-days", settings.m_CalendarDays, "Days in the calendar, from yesterday on")
      ->capture_default_str()
      ->check(CLI::Range(0, 3660));
  app.add_option("--date", settings.m_Date, "The server's day, yyyy-mm-dd (default: today)");
  app.add_option("--exit-with-parent", options.exitWithParent,
                 "Stop as on SIGTERM when this process, the one that started the server, is gone")
      ->check(CLI::PositiveNumber);
  // Matched without regard to case, so "Hang" and "hang" both give Hang; a word outside the map
  // fails the parse.
  const std::map<std::string, zantho::ServerMisbehaviour> misbehaviours{
      {"none", zantho::ServerMisbehaviour::None},
      {"hang", zantho::ServerMisbehaviour::Hang},
      {"cannot-200", zantho::ServerMisbehaviour::Cannot200},
      {"no-success", zantho::ServerMisbehaviour::NoSuccess}};
  app.add_option("--misbehave", settings.m_Misbehaviour, "For tests: hang, cannot-200 or no-success")
      ->transform(CLI::CheckedTransformer(misbehaviours, CLI::ignore_case))
      ->group("Testing");
  // On a parse error or --help the macro itself returns from main with CLI11's exit code, so Serve
  // is not reached.
  CLI11_PARSE(app, argc, argv);
  return Serve(options);
}
