// Requests to the local server over loopback HTTPS, and reading the server's answers.

#include "app/launch/LocalServer.h"
#include "network/ServerRecordParse.h"
#include "network/ServerRecords.h"
#include "network/StartupRequests.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// One server for the whole run, with a bundle folder holding a 1 MiB bundle.
class BenchServer {
 public:
  // The folder and its bundle are written before the server starts with that folder as its root.
  // The process id in the name keeps two runs at the same time apart.
  BenchServer() {
    m_Dir = std::filesystem::temp_directory_path() / ("zantho-bench-net-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_Dir / "root" / "Android");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, and the
    // full 1,048,576 bytes are on disk before the launch.
    std::ofstream(m_Dir / "root" / "Android" / "ab_big", std::ios::binary) << std::string(1 << 20, 'b');
    zantho::LocalServer::Launch launch;
    launch.binary = ZANTHO_SERVER_BINARY;
    launch.dataDir = m_Dir / "server";
    launch.extraArguments = {"--root", (m_Dir / "root").string()};
    m_Ready = m_Server.Start(launch);
    // The server answers over HTTPS with its own certificate, so the client is given that file
    // before the first request.
    platform::HttpClient::SetExtraCaFile(m_Server.CertificateFile());
  }
  // The server's data directory lies inside m_Dir, so the server is stopped before the folder is
  // removed.
  ~BenchServer() {
    m_Server.Stop();
    std::filesystem::remove_all(m_Dir);
  }
  bool Ready() const { return m_Ready; }
  // The path is joined straight on to the base URL, so callers pass it without a leading slash.
  std::string Url(const std::string& path) const { return m_Server.BaseUrl() + path; }

 private:
  std::filesystem::path m_Dir;
  zantho::LocalServer m_Server;
  bool m_Ready = false;
};

// Built on first use: a run filtered down to the parsing benchmark starts no server. The
// destructor cleans up at exit.
BenchServer& Server() {
  static BenchServer server;
  return server;
}

// An expectedBytes of 0 means that any length will do, and the byte rate then comes out as 0. One
// request is in flight at a time, so an iteration is one full round trip.
void Fetch(benchmark::State& state, const std::string& path, std::size_t expectedBytes) {
  platform::Log::SetConsoleEnabled(false);
  if (!Server().Ready()) {
    state.SkipWithError("zantho-server did not start");
    return;
  }
  const std::string url = Server().Url(path);
  for (auto _ : state) {
    const auto request = platform::HttpClient::Get(url);
    while (!request->IsDone()) platform::HttpClient::WaitForActivity(5);
    if (request->Status() != 200 || (expectedBytes > 0 && request->Text().size() != expectedBytes)) {
      state.SkipWithError(("request failed: " + request->Error()).c_str());
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(expectedBytes));
}

// A new TLS connection each time: the server keeps none alive.
void BM_ServerInfoRoundTrip(benchmark::State& state) { Fetch(state, "ServerInfo", 0); }
// Most of a request is spent waiting on another process, which costs little CPU time here, so the
// wall clock is what counts.
BENCHMARK(BM_ServerInfoRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BundleDownload1MiB(benchmark::State& state) {
  Fetch(state, "zantho/AssetBundles/Android/ab_big", 1 << 20);
}
BENCHMARK(BM_BundleDownload1MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ParseVersionTable1000Rows(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  zantho::ABSetupInfoListRoot table;
  // The names repeat after 700 rows: row 700 is "ab_bundle0" again, with version 700. The parser
  // so meets 700 distinct names and 300 repeats.
  for (int i = 0; i < 1000; ++i)
    table.List.push_back({"ab_bundle" + std::to_string(i % 700), i, "KeepLoaded"});
  const std::string content = platform::ToJsonText(table);
  for (auto _ : state) {
    // A new map each time, so no iteration starts with the names of the one before.
    nlohmann::ordered_map<std::string, int> versions;
    benchmark::DoNotOptimize(zantho::StartupRequests::ParseVersionTable(content, versions));
    benchmark::DoNotOptimize(versions.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.size()));
}
BENCHMARK(BM_ParseVersionTable1000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
