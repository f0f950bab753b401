// zantho-server against clients that hold connections without finishing a request: they
// neither keep others out nor hold on past the request deadline.

#include "ServerProcess.h"
#include "SlowTlsClient.h"

#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using platform::HttpClient;
using Clock = std::chrono::steady_clock;

class SlowClientTest : public ::testing::Test {
 protected:
  void SetUp() override { HttpClient::Reset(); }
  void TearDown() override { HttpClient::Reset(); }
};

// More slow clients than the library's default worker count (8, or the cores less one).
TEST_F(SlowClientTest, ANormalRequestIsAnsweredWhileManySlowClientsHoldConnections) {
  constexpr int CONST_SlowClients = 60;
  nettest::ServerProcess server;
  ASSERT_TRUE(server.Ready()) << server.Output();
  const Clock::time_point openBy = Clock::now() + std::chrono::seconds(10);
  std::vector<std::unique_ptr<nettest::SlowTlsClient>> slow;
  int opened = 0;
  for (int i = 0; i < CONST_SlowClients; ++i) {
    slow.push_back(
        std::make_unique<nettest::SlowTlsClient>(server.Port(), nettest::SlowStage::RequestStarted, openBy));
    opened += slow.back()->Open() ? 1 : 0;
  }
  EXPECT_EQ(opened, CONST_SlowClients);

  HttpClient::SetExtraCaFile(server.CertificateFile());
  const auto request = HttpClient::Get(server.BaseUrl() + "ServerInfo");
  // The slow ones go on trickling header lines while the normal request waits its turn.
  const Clock::time_point answerBy = Clock::now() + std::chrono::seconds(5);
  Clock::time_point nextLine = Clock::now();
  while (!request->IsDone() && Clock::now() < answerBy) {
    if (Clock::now() >= nextLine) {
      for (const auto& client : slow) client->SendHeaderLine();
      nextLine += std::chrono::seconds(1);
    }
    HttpClient::WaitForActivity(50);
  }
  ASSERT_TRUE(request->IsDone()) << "no answer within 5 s beside " << opened << " slow connections";
  EXPECT_EQ(request->Status(), 200) << request->Error();
}

TEST_F(SlowClientTest, AClientThatDoesNotFinishItsRequestIsCutOffAtTheDeadline) {
  struct Case {
    const char* name;
    nettest::SlowStage stage;
    bool trickles;  // a header line every 200 ms, well inside any per-read time-out
  };
  const Case cases[] = {
      {"connected, never shakes hands", nettest::SlowStage::Connected, false},
      {"shook hands, sends nothing", nettest::SlowStage::HandshakeDone, false},
      {"trickles its headers", nettest::SlowStage::RequestStarted, true},
  };
  nettest::ServerProcess server({"--request-deadline", "1"});
  ASSERT_TRUE(server.Ready()) << server.Output();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nettest::SlowTlsClient client(server.Port(), c.stage, Clock::now() + std::chrono::seconds(5));
    ASSERT_TRUE(client.Open());
    // The library's own time-outs (5 s a read) would keep it past this bound.
    const Clock::time_point cutBy = Clock::now() + std::chrono::milliseconds(4000);
    bool ended = false;
    while (!ended && Clock::now() < cutBy) {
      if (c.trickles) client.SendHeaderLine();
      ended = client.EndedByServer(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(ended);
  }
  // The deadline is the request's: a normal one, far quicker, is answered.
  HttpClient::SetExtraCaFile(server.CertificateFile());
  const auto request = HttpClient::Get(server.BaseUrl() + "ServerInfo");
  ASSERT_TRUE(nettest::Finish(request));
  EXPECT_EQ(request->Status(), 200) << request->Error();
}

}  // namespace
