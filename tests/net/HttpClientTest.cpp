// The HTTP client against a real zantho-server on loopback.

#include "ServerProcess.h"
#include "SilentPort.h"

#include "app/ComponentTypes.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Sha256.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Waits.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using platform::HttpClient;
using platform::HttpOperation;
using platform::HttpRequest;

// One server process serves the whole suite, while the client's state is reset around each test.
// Sending returns a request that is not done yet; the tests pass it to Finish and look at the
// outcome only after that.
class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_Server = new nettest::ServerProcess(); }
  static void TearDownTestSuite() {
    delete s_Server;
    s_Server = nullptr;
  }
  // The certificate is set last so that the reset cannot undo it. Without it the requests to this
  // server would fail, as the "no extra CA" case below shows.
  void SetUp() override {
    ASSERT_TRUE(s_Server->Ready()) << s_Server->Output();
    zantho::ResetProcessState();
    HttpClient::SetExtraCaFile(s_Server->CertificateFile());
  }
  void TearDown() override { zantho::ResetProcessState(); }

  static std::string Url(const std::string& path) { return s_Server->BaseUrl() + path; }

  static nettest::ServerProcess* s_Server;
};

nettest::ServerProcess* HttpClientTest::s_Server = nullptr;

TEST_F(HttpClientTest, GetReadsStatusAndBodyOfTheServer) {
  const auto request = HttpClient::Get(Url("ServerInfo"));
  // Nothing has polled the client yet, so the request still counts as in flight; it leaves the
  // count once it has finished.
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(HttpClient::InFlightCount(), 1);
  ASSERT_TRUE(nettest::Finish(request));
  EXPECT_FALSE(request->IsNetworkError()) << request->Error();
  EXPECT_FALSE(request->IsHttpError());
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Error(), "");
  EXPECT_TRUE(request->Text().starts_with("{\"Success\":true,")) << request->Text();
  EXPECT_EQ(request->Progress(), 1.0f);
  EXPECT_EQ(HttpClient::InFlightCount(), 0);
}

TEST_F(HttpClientTest, PostSendsItsBodyAndContentType) {
  const auto request =
      HttpClient::Post(Url("UploadContent"), R"({"Content":"a line","Author":"me"})", "application/json");
  ASSERT_TRUE(nettest::Finish(request));
  EXPECT_EQ(request->Status(), 200) << request->Error();
  EXPECT_NE(request->Text().find("\"Success\":true"), std::string::npos) << request->Text();

  // The server takes only JSON bodies, so what it refuses shows the content type arrived.
  struct Case {
    std::string body;
    std::string contentType;
    long status;
    std::string statusLine;
  };
  // A body that is not JSON gives 400, a content type that is not JSON gives 415. The two 415
  // cases send the same body that was accepted above, with a different or an empty type, so the
  // type alone decides.
  const std::vector<Case> refusals{
      {"not json at all", "application/json; charset=utf-8", 400, "HTTP/1.1 400 Bad Request"},
      {R"({"Content":"a line","Author":"me"})", "text/plain", 415, "HTTP/1.1 415 Unsupported Media Type"},
      {R"({"Content":"a line","Author":"me"})", "", 415, "HTTP/1.1 415 Unsupported Media Type"},
  };
  for (const Case& c : refusals) {
    const auto refused = HttpClient::Post(Url("UploadContent"), c.body, c.contentType);
    ASSERT_TRUE(nettest::Finish(refused));
    EXPECT_TRUE(refused->IsHttpError()) << c.contentType;
    EXPECT_EQ(refused->Status(), c.status) << c.contentType;
    EXPECT_EQ(refused->Error(), c.statusLine);
    EXPECT_NE(refused->Text().find("\"Success\":false"), std::string::npos) << refused->Text();
  }
}

TEST_F(HttpClientTest, ABodyTheServerRefusesMidwayEndsTheRequestNotTheProgram) {
  // The server answers and closes long before 32 MiB have gone out; writing on must not
  // raise a signal that ends the game.
  const auto request =
      HttpClient::Post(Url("UploadContent"), std::string(32 << 20, 'x'), "application/json; charset=utf-8");
  ASSERT_TRUE(nettest::Finish(request));
  EXPECT_TRUE(request->IsDone());
  // Two ends are allowed, depending on whether the answer is read before the broken connection is
  // noticed: a network error, or the server's 413.
  if (!request->IsNetworkError()) {
    EXPECT_EQ(request->Status(), 413);
  }
}

TEST_F(HttpClientTest, AnUnknownRouteIsAnHttpErrorWithTheStatusLine) {
  const auto request = HttpClient::Get(Url("NoSuchOperation"));
  ASSERT_TRUE(nettest::Finish(request));
  // The two kinds of error are kept apart: this is a complete answer with a bad status, so it is
  // no network error, and its body stays readable beside the status line in Error().
  EXPECT_FALSE(request->IsNetworkError());
  EXPECT_TRUE(request->IsHttpError());
  EXPECT_EQ(request->Status(), 404);
  EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(request->Text(), "Cannot GET /NoSuchOperation");
}

TEST_F(HttpClientTest, CertificatesAreVerifiedAndTheExtraCaFileIsTrusted) {
  struct Case {
    std::string name;
    std::filesystem::path caFile;
    std::string host;
    bool succeeds;
  };
  const std::filesystem::path junk = nettest::MakeTempDir("zantho-net-ca") / "junk.pem";
  std::ofstream(junk) << "not a certificate\n";
  // A second server with a certificate of its own gives a well-formed file that vouches for the
  // wrong server.
  nettest::ServerProcess other;
  ASSERT_TRUE(other.Ready()) << other.Output();
  const std::vector<Case> cases{
      {"no extra CA", {}, "127.0.0.1", false},
      {"the server's certificate", s_Server->CertificateFile(), "127.0.0.1", true},
      {"the server's certificate, by name", s_Server->CertificateFile(), "localhost", true},
      {"another server's certificate", other.CertificateFile(), "127.0.0.1", false},
      {"a file that is not a certificate", junk, "127.0.0.1", false},
      {"a missing file", junk.parent_path() / "missing.pem", "127.0.0.1", false},
  };
  for (const Case& c : cases) {
    // Each case replaces the trust left by the one before.
    HttpClient::SetExtraCaFile(c.caFile);
    const auto request =
        HttpClient::Get("https://" + c.host + ":" + std::to_string(s_Server->Port()) + "/ServerInfo");
    ASSERT_TRUE(nettest::Finish(request)) << c.name;
    EXPECT_EQ(!request->IsNetworkError(), c.succeeds) << c.name << ": " << request->Error();
    // Status 0 means that no HTTP answer arrived, as the failure comes in the handshake.
    EXPECT_EQ(request->Status(), c.succeeds ? 200 : 0) << c.name;
    EXPECT_EQ(request->Error().empty(), c.succeeds) << c.name;
  }
  std::filesystem::remove_all(junk.parent_path());
}

TEST_F(HttpClientTest, ARequestKeepsTheTrustItWasSentUnder) {
  const auto trusted = HttpClient::Get(Url("ServerInfo"));
  // Changed before the first request is polled, so that request succeeds only if its trust was
  // fixed when it was sent and not when it connects.
  HttpClient::SetExtraCaFile({});
  const auto untrusted = HttpClient::Get(Url("ServerInfo"));
  ASSERT_TRUE(nettest::Finish(trusted));
  ASSERT_TRUE(nettest::Finish(untrusted));
  EXPECT_EQ(trusted->Status(), 200) << trusted->Error();
  EXPECT_TRUE(untrusted->IsNetworkError());
  // Trusted again: the connection refused a moment ago leaves nothing behind.
  HttpClient::SetExtraCaFile(s_Server->CertificateFile());
  const auto again = HttpClient::Get(Url("ServerInfo"));
  ASSERT_TRUE(nettest::Finish(again));
  EXPECT_EQ(again->Status(), 200) << again->Error();
  EXPECT_EQ(HttpClient::InFlightCount(), 0);
}

TEST_F(HttpClientTest, ARefusedConnectionIsANetworkError) {
  const auto request =
      HttpClient::Get("https://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/ServerInfo");
  ASSERT_TRUE(nettest::Finish(request));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_FALSE(request->IsHttpError());
  // A refusal is an answer of its own and must not be reported as a time-out.
  EXPECT_FALSE(request->IsTimedOut());
  EXPECT_NE(request->Error().find("Couldn't connect"), std::string::npos) << request->Error();
}

TEST_F(HttpClientTest, APeerThatNeverAnswersEndsAtTheTotalTimeOut) {
  nettest::SilentPort silent;
  ASSERT_GT(silent.Port(), 0);
  HttpRequest request;
  request.m_Url = "https://127.0.0.1:" + std::to_string(silent.Port()) + "/ServerInfo";
  // Both limits are short against the 10 seconds given to Finish and the 5 seconds checked below,
  // so an end within those shows the request's own limits at work.
  request.m_ConnectTimeoutSec = 0.3;
  request.m_TotalTimeoutSec = 0.6;
  const auto started = std::chrono::steady_clock::now();
  const auto operation = HttpClient::Send(request);
  ASSERT_TRUE(nettest::Finish(operation, std::chrono::seconds(10)));
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_TRUE(operation->IsNetworkError());
  EXPECT_TRUE(operation->IsTimedOut()) << operation->Error();
  EXPECT_FALSE(operation->Error().empty());
  EXPECT_LT(took, std::chrono::seconds(5));
}

// curl reads a time-out of 0 ms as none at all: one that rounds to 0 must still end the request.
TEST_F(HttpClientTest, ATimeOutBelowAMillisecondStillEndsTheRequest) {
  nettest::SilentPort silent;
  ASSERT_GT(silent.Port(), 0);
  // 0.0004 s is 0.4 ms, which rounds to 0 ms. Each pass shortens one limit and leaves the other at
  // its default, so the two are tested separately.
  for (const bool connectOnly : {true, false}) {
    SCOPED_TRACE(connectOnly ? "connect time-out" : "total time-out");
    HttpRequest request;
    request.m_Url = "https://127.0.0.1:" + std::to_string(silent.Port()) + "/ServerInfo";
    (connectOnly ? request.m_ConnectTimeoutSec : request.m_TotalTimeoutSec) = 0.0004;
    const auto operation = HttpClient::Send(request);
    ASSERT_TRUE(nettest::Finish(operation, std::chrono::seconds(10)));
    EXPECT_TRUE(operation->IsTimedOut()) << operation->Error();
  }
}

// The server announces its lengths: one past the limit fails before any of the body is held.
TEST_F(HttpClientTest, AResponseLongerThanTheLimitFails) {
  for (const char* path : {"CalanderInfo", "zantho/AssetBundles/Linux/Linux"}) {
    HttpRequest request;
    request.m_Url = Url(path);
    // Both answers are longer than 64 bytes. The failure counts as a network error although the
    // server did respond.
    request.m_MaxResponseBytes = 64;
    const auto operation = HttpClient::Send(request);
    ASSERT_TRUE(nettest::Finish(operation));
    EXPECT_TRUE(operation->IsNetworkError()) << path;
    EXPECT_EQ(operation->Error(), "response too large") << path;
    EXPECT_EQ(operation->ReceivedBytes(), 0) << path;
  }
}

TEST_F(HttpClientTest, ABodyAskedToBeHashedIsHashedAsItArrivesAndHandedOverWhole) {
  for (const bool hashed : {true, false}) {
    HttpRequest request;
    request.m_Url = Url("zantho/AssetBundles/Linux/Linux");
    request.m_HashBody = hashed;
    const auto operation = HttpClient::Send(request);
    ASSERT_TRUE(nettest::Finish(operation));
    ASSERT_EQ(operation->Status(), 200) << operation->Error();
    // TakeText hands the body over and leaves Text() empty, so the expected hash is computed from
    // this copy.
    const std::string body = operation->TakeText();
    EXPECT_TRUE(body.starts_with("ZBDL"));
    // Without the flag on the request no hash is kept and the result is empty.
    EXPECT_EQ(operation->BodySha256(), hashed ? platform::Sha256Hex(body) : "");
    EXPECT_EQ(operation->Text(), "");
  }
}

TEST_F(HttpClientTest, AbortEndsTheRequestAtOnce) {
  nettest::SilentPort silent;
  const auto request = HttpClient::Get("https://127.0.0.1:" + std::to_string(silent.Port()) + "/x");
  // One poll lets the transfer start. No poll follows Abort(), so the request has to be over when
  // that call returns.
  HttpClient::Poll();
  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(HttpClient::InFlightCount(), 0);
  request->Abort();  // a second abort changes nothing
  EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(HttpClientTest, ResetAbortsEveryRequestInFlight) {
  nettest::SilentPort silent;
  const auto first = HttpClient::Get("https://127.0.0.1:" + std::to_string(silent.Port()) + "/a");
  const auto second = HttpClient::Get("https://127.0.0.1:" + std::to_string(silent.Port()) + "/b");
  // Neither request has been polled, yet both must end. The handles stay valid after the reset, so
  // their state can still be read, and the extra CA file is cleared as well.
  HttpClient::Reset();
  EXPECT_TRUE(first->IsNetworkError());
  EXPECT_TRUE(second->IsNetworkError());
  EXPECT_EQ(HttpClient::InFlightCount(), 0);
  EXPECT_TRUE(HttpClient::ExtraCaFile().empty());
}

TEST_F(HttpClientTest, TheFrameLoopFinishesRequestsAndARoutineWaitsForThem) {
  platform::FrameLoop::Reset();
  std::string seen;
  // The lambda captures nothing, because its temporary object is gone after this statement while
  // the coroutine lives on. url is a copy held by the coroutine, and out refers to seen, which is
  // declared earlier and so outlives the routine.
  auto routine = [](std::string url, std::string& out) -> platform::Routine {
    const auto request = HttpClient::Get(url);
    co_await platform::WaitFor(request);
    // The first 15 characters are exactly {"Success":true, which keeps the rest of the answer out
    // of the comparison.
    out = std::to_string(request->Status()) + " " + request->Text().substr(0, 15);
  }(Url("ServerInfo"), seen);
  // The first step runs up to the wait, where the routine stays until the request is done.
  routine.Step();
  EXPECT_FALSE(routine.Done());
  // Only frames move the request on here: no direct poll.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The deadline keeps a lost request from looping for ever; seen would then still be empty and
  // the check below would fail.
  while (!routine.Done() && std::chrono::steady_clock::now() < deadline) {
    platform::FrameLoop::Step(1.0 / 60.0);
    // Stepped after the frame, so a request that finished in this frame can be noticed in the same
    // pass.
    routine.Step();
  }
  EXPECT_EQ(seen, "200 {\"Success\":true");
  platform::FrameLoop::Reset();
}

}  // namespace
