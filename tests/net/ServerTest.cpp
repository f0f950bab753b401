// zantho-server as a program: its certificate, its bundle directory, its routes, its
// command line and its stopping.

#include "ServerProcess.h"

#include "app/ComponentTypes.h"
#include "app/launch/ChildProcess.h"
#include "network/ServerRecordParse.h"
#include "network/ServerRecords.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Resources.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using platform::HttpClient;

// Trusts the given server's certificate before asking, since servers with different data folders
// have different ones. The path has no leading slash because BaseUrl ends with one. A request that
// does not finish is recorded as a failure but still returned.
std::shared_ptr<platform::HttpOperation> Fetch(const nettest::ServerProcess& server,
                                               const std::string& path) {
  HttpClient::SetExtraCaFile(server.CertificateFile());
  auto request = HttpClient::Get(server.BaseUrl() + path);
  EXPECT_TRUE(nettest::Finish(request)) << path;
  return request;
}

// A file that cannot be read gives an empty text, so comparisons fail visibly instead of throwing.
std::string FileText(const std::filesystem::path& file) {
  return platform::Resources::ReadFile(file).value_or("");
}

// An exitCode of -1 means the program did not start, was killed or died from a signal; if it did
// not start, output holds the spawn error.
struct ProgramRun {
  int exitCode;
  std::string output;
};

// Runs the server to its end; a server that starts where it should have refused is
// killed after 20 s and fails the test instead of hanging it.
ProgramRun RunServer(std::vector<std::string> arguments) {
  const std::filesystem::path dir = nettest::MakeTempDir("zantho-net-run");
  // Unlike ServerProcess, this adds no port or data folder, so callers pass what the run needs.
  arguments.insert(arguments.begin(), ZANTHO_SERVER_BINARY);
  std::string error;
  const std::optional<pid_t> pid =
      zantho::ChildProcess::Spawn(std::move(arguments), dir / "output.log", error);
  if (!pid) return {-1, error};
  std::optional<int> status = zantho::ChildProcess::WaitForEnd(*pid, std::chrono::seconds(20));
  if (!status) {
    ::kill(*pid, SIGKILL);
    // Collects the killed child. The result is dropped on purpose: status stays empty, which turns
    // into exit code -1 below.
    zantho::ChildProcess::WaitForEnd(*pid, std::chrono::seconds(5));
  }
  // The output has to be read before its folder is removed on the next line.
  ProgramRun run{status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, FileText(dir / "output.log")};
  std::filesystem::remove_all(dir);
  return run;
}

// Resetting on both sides covers a test that stops early at an ASSERT, as TearDown still runs
// then.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override { zantho::ResetProcessState(); }
  void TearDown() override { zantho::ResetProcessState(); }
};

TEST_F(ServerTest, MakesItsCertificateOnceWithAPrivateKeyAndKeepsIt) {
  // The folder is handed to the servers, so they do not delete it; it carries the certificate from
  // one run to the next, and the test removes it at the end.
  const std::filesystem::path dir = nettest::MakeTempDir("zantho-net-cert");
  std::string certificate;
  {
    nettest::ServerProcess server({}, dir);
    ASSERT_TRUE(server.Ready()) << server.Output();
    const std::string line = "listening on https://127.0.0.1:" + std::to_string(server.Port()) + "/\n";
    EXPECT_TRUE(server.Output().ends_with(line)) << server.Output();
    // Together with the check above, this proves the line was printed once and last: the first
    // "listening" must be where the final line begins.
    EXPECT_EQ(server.Output().find("listening"), server.Output().size() - line.size());
    struct stat key {};
    ASSERT_EQ(::stat((dir / "server.key").c_str(), &key), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // others.
    EXPECT_EQ(key.st_mode & 0777, 0600u);
    certificate = FileText(dir / "server.crt");
    EXPECT_TRUE(certificate.starts_with("-----BEGIN CERTIFICATE-----")) << certificate;
    EXPECT_EQ(server.Stop(), 0);
  }
  {
    nettest::ServerProcess again({}, dir);
    ASSERT_TRUE(again.Ready()) << again.Output();
    EXPECT_EQ(FileText(dir / "server.crt"), certificate);
    // An unchanged certificate is not enough; the TLS connection also shows that the kept key
    // still fits it.
    EXPECT_EQ(Fetch(again, "ServerInfo")->Status(), 200);
  }
  // A key that no longer reads: a new pair is made, and clients trust the new one.
  std::ofstream(dir / "server.key", std::ios::trunc) << "spoiled";
  {
    nettest::ServerProcess remade({}, dir);
    ASSERT_TRUE(remade.Ready()) << remade.Output();
    EXPECT_NE(FileText(dir / "server.crt"), certificate);
    EXPECT_EQ(Fetch(remade, "ServerInfo")->Status(), 200);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(ServerTest, StopsCleanlyOnSigtermAndSigint) {
  for (const int signal : {SIGTERM, SIGINT}) {
    nettest::ServerProcess server;
    ASSERT_TRUE(server.Ready()) << server.Output();
    EXPECT_EQ(Fetch(server, "ServerInfo")->Status(), 200);
    const auto started = std::chrono::steady_clock::now();
    // Stop gives -1 if the signal had to be followed by a kill, so 0 means the server ended by
    // itself within the wait.
    EXPECT_EQ(server.Stop(std::chrono::milliseconds(3000), signal), 0) << signal;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
  }
}

TEST_F(ServerTest, AHangingRequestDoesNotHoldTheStop) {
  nettest::ServerProcess server({"--misbehave", "hang"});
  ASSERT_TRUE(server.Ready()) << server.Output();
  HttpClient::SetExtraCaFile(server.CertificateFile());
  const auto request = HttpClient::Get(server.BaseUrl() + "ServerInfo");
  // Gives the request time to reach the server before the stop; the loop leaves early if an answer
  // does come, and the next check then fails.
  for (int i = 0; i < 20 && !request->IsDone(); ++i) HttpClient::WaitForActivity(10);
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(server.Stop(std::chrono::milliseconds(3000)), 0);
  ASSERT_TRUE(nettest::Finish(request));
  // The stop may cut the connection or answer with an error status. Both are accepted, but a
  // normal answer is not.
  EXPECT_TRUE(request->IsHttpError() || request->IsNetworkError());
}

TEST_F(ServerTest, UnknownRoutesAnswerCannot) {
  nettest::ServerProcess server;
  ASSERT_TRUE(server.Ready()) << server.Output();
  const auto get = Fetch(server, "x/y?z=1");
  EXPECT_EQ(get->Status(), 404);
  // The query is left out of the text: "x/y?z=1" is reported as /x/y.
  EXPECT_EQ(get->Text(), "Cannot GET /x/y");
  const auto post = HttpClient::Post(server.BaseUrl() + "ServerInfo", "{}", "application/json");
  ASSERT_TRUE(nettest::Finish(post));
  // A path that exists for GET is answered with 404, not 405, when posted to.
  EXPECT_EQ(post->Status(), 404);
  EXPECT_EQ(post->Text(), "Cannot POST /ServerInfo");
}

// Refusals, the library's as the routes', say in the operations' envelope what was wrong.
TEST_F(ServerTest, RefusedRequestsSayWhyInTheEnvelope) {
  struct Case {
    const char* name;
    std::string path;
    std::optional<std::string> upload;  // posted as application/json; none: a GET
    int status;
    const char* message;
  };
  // The 9000 letters alone exceed the 8192-byte request line, so that row is refused for its
  // length, whatever routes exist.
  const Case cases[] = {
      {"a number for the text", "UploadContent", R"({"Content": 123, "Author": "me"})", 400,
       "Content has the wrong type (a JSON string is expected)"},
      {"a list for the author", "UploadContent", R"({"Content": "a line", "Author": ["me"]})", 400,
       "Author has the wrong type (a JSON string is expected)"},
      {"no JSON", "UploadContent", "{", 400, "content is not a JSON upload"},
      {"no text", "UploadContent", R"({"Content": "", "Author": "me"})", 400, "content is empty"},
      {"a request line past the limit", std::string(9000, 'a'), std::nullopt, 414,
       "request line too long (limit 8192 bytes)"},
  };
  nettest::ServerProcess server;
  ASSERT_TRUE(server.Ready()) << server.Output();
  HttpClient::SetExtraCaFile(server.CertificateFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fetch has already waited for a GET, so the Finish below does its real waiting for the posted
    // cases.
    const auto request = c.upload ? HttpClient::Post(server.BaseUrl() + c.path, *c.upload, "application/json")
                                  : Fetch(server, c.path);
    ASSERT_TRUE(nettest::Finish(request));
    EXPECT_EQ(request->Status(), c.status);
    zantho::StandardResponse answer;
    ASSERT_EQ(zantho::ParseServerRecord(request->Text(), answer), zantho::RecordParse::Parsed)
        << request->Text();
    EXPECT_FALSE(answer.Success);
    // The envelope repeats the HTTP status, so a 414 must also show as Code 414.
    EXPECT_EQ(answer.Code, c.status);
    EXPECT_EQ(answer.Message, c.message);
  }
}

TEST_F(ServerTest, ServesBundleFilesAndNothingOutsideItsRoot) {
  const std::filesystem::path dir = nettest::MakeTempDir("zantho-net-bundles");
  const std::filesystem::path root = dir / "root";
  std::filesystem::create_directories(root / "Android" / "deeper");
  // The explicit length keeps the zero byte: 4 for "head", 3 odd bytes and 5 for " tail" make 12.
  // Without it the string would end after "head".
  const std::string bytes("head\0\x01\xff tail", 12);
  std::ofstream(root / "Android" / "ab_strategylist", std::ios::binary) << bytes;
  std::ofstream(root / "Android" / "deeper" / "ab_nested") << "nested";
  std::ofstream(root / "Android" / "empty");
  std::ofstream(dir / "secret.txt") << "secret";
  // The link lies inside the root but leads outside it, so checking the path's text alone would
  // let it through.
  std::filesystem::create_symlink(dir / "secret.txt", root / "Android" / "link");

  nettest::ServerProcess server({"--root", root.string()});
  ASSERT_TRUE(server.Ready()) << server.Output();
  const auto bundle = Fetch(server, "zantho/AssetBundles/Android/ab_strategylist");
  EXPECT_EQ(bundle->Status(), 200);
  EXPECT_EQ(bundle->Text(), bytes);
  EXPECT_EQ(bundle->ExpectedBytes(), static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(bundle->ReceivedBytes(), static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(Fetch(server, "zantho/AssetBundles/Android/deeper/ab_nested")->Text(), "nested");
  // An empty file is still a file: status 200 with no content, not 404.
  const auto empty = Fetch(server, "zantho/AssetBundles/Android/empty");
  EXPECT_EQ(empty->Status(), 200);
  EXPECT_EQ(empty->Text(), "");

  // Besides plain misses and folders, these try to climb out with encoded dots (%2e), slashes
  // (%2F) and backslashes (%5C), through the link, and with a double slash that could leave an
  // absolute path.
  for (const std::string path :
       {"zantho/AssetBundles/Android/%2e%2e/%2e%2e/secret.txt", "zantho/AssetBundles/%2E%2E/secret.txt",
        "zantho/AssetBundles/Android/link", "zantho/AssetBundles/Android/", "zantho/AssetBundles/Android",
        "zantho/AssetBundles/Android/none", "zantho/AssetBundles/Android/.%2Fab_strategylist",
        "zantho/AssetBundles/Android/..%5C..%5Csecret.txt", "zantho/AssetBundles//etc/passwd"}) {
    const auto refused = Fetch(server, path);
    EXPECT_EQ(refused->Status(), 404) << path;
    EXPECT_TRUE(refused->Text().starts_with("Cannot GET /zantho/AssetBundles/"))
        << path << ": " << refused->Text();
    // The refusal echoes the path, so "secret" may appear as part of "secret.txt". The file's
    // content alone would be found at 0 while "secret.txt" is not found, and the two would differ.
    EXPECT_EQ(refused->Text().find("secret"), refused->Text().find("secret.txt")) << path;
  }
  std::filesystem::remove_all(dir);
}

TEST_F(ServerTest, SettingsComeFromFlagsOrTheSettingsFile) {
  const std::filesystem::path dir = nettest::MakeTempDir("zantho-net-settings");
  std::ofstream(dir / "server.toml") << "server-version = \"4.4.4\"\nstrategy-num = \"77\"\n";
  // The strategy number is set in both places, 77 in the file and 78 here, while the version comes
  // from the file alone.
  nettest::ServerProcess server({"--settings", (dir / "server.toml").string(), "--strategy-num", "78"});
  ASSERT_TRUE(server.Ready()) << server.Output();
  const std::string text = Fetch(server, "ServerInfo")->Text();
  EXPECT_NE(text.find("\"ServerVersion\":\"4.4.4\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"StrategyNum\":\"78\""), std::string::npos) << text;  // the flag wins
  std::filesystem::remove_all(dir);
}

TEST_F(ServerTest, CommandLine) {
  const ProgramRun help = RunServer({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* flag : {"--port", "--data-dir", "--root", "--settings", "--misbehave", "--upload-limit"}) {
    EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
  }
  const std::filesystem::path dir = nettest::MakeTempDir("zantho-net-cli");
  const std::vector<std::string> data{"--port", "0", "--data-dir", dir.string()};
  // Adds a free port and a usable folder, so that a refusal comes from the argument under test and
  // not from a busy port.
  const auto with = [&data](std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), data.begin(), data.end());
    return arguments;
  };
  EXPECT_NE(RunServer(with({"--date", "2026-02-30"})).exitCode, 0);
  EXPECT_NE(RunServer(with({"--misbehave", "sometimes"})).exitCode, 0);
  EXPECT_NE(RunServer(with({"--version-table", (dir / "none.json").string()})).exitCode, 0);

  nettest::ServerProcess holder;
  ASSERT_TRUE(holder.Ready());
  const std::string port = std::to_string(holder.Port());
  // Passes its arguments directly, because the helper above would add a second --port with 0.
  const ProgramRun busy = RunServer({"--port", port, "--data-dir", dir.string()});
  EXPECT_EQ(busy.exitCode, 1);
  EXPECT_NE(busy.output.find("cannot listen on 127.0.0.1 port " + port), std::string::npos) << busy.output;
  std::filesystem::remove_all(dir);
}

}  // namespace
