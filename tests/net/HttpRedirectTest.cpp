// Redirects seen by the HTTP client: followed while they stay on TLS, refused when they
// would go on in the clear, where no certificate vouches for the answer. The redirecting
// servers are real ones on loopback, the secure one with zantho-server's certificate.

#include "ServerProcess.h"

#include "app/ComponentTypes.h"
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace {

using platform::HttpClient;

// An HTTP(S) server on a free loopback port, serving from its own thread until destroyed.
template <class Server>
class LoopbackServer {
 public:
  template <class... Args>
  explicit LoopbackServer(Args&&... args) : m_Server(std::forward<Args>(args)...) {}
  ~LoopbackServer() {
    m_Server.stop();
    if (m_Thread.joinable()) m_Thread.join();
  }
  Server& Routes() { return m_Server; }
  bool Start() {
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) return false;
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    return true;
  }
  int Port() const { return m_Port; }

 private:
  Server m_Server;
  int m_Port = 0;
  std::thread m_Thread;
};

TEST(HttpRedirectTest, RedirectsAreFollowedOnlyWhileTheyStayOnTls) {
  nettest::ServerProcess identity;  // makes the certificate and key the secure server uses
  ASSERT_TRUE(identity.Ready()) << identity.Output();
  zantho::ResetProcessState();
  HttpClient::SetExtraCaFile(identity.CertificateFile());

  LoopbackServer<httplib::Server> clear;
  clear.Routes().Get("/answer", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"Success\":true}", "application/json");
  });
  ASSERT_TRUE(clear.Start());

  const std::string key = (identity.DataDir() / "server.key").string();
  LoopbackServer<httplib::SSLServer> secure(identity.CertificateFile().c_str(), key.c_str());
  ASSERT_TRUE(secure.Routes().is_valid());
  const std::string clearAnswer = "http://127.0.0.1:" + std::to_string(clear.Port()) + "/answer";
  secure.Routes().Get("/answer", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"Success\":true}", "application/json");
  });
  secure.Routes().Get("/to-secure", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("/answer");
  });
  secure.Routes().Get("/to-clear", [&clearAnswer](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(clearAnswer);
  });
  ASSERT_TRUE(secure.Start());
  const std::string secureBase = "https://127.0.0.1:" + std::to_string(secure.Port());

  const auto followed = HttpClient::Get(secureBase + "/to-secure");
  ASSERT_TRUE(nettest::Finish(followed));
  EXPECT_FALSE(followed->IsNetworkError()) << followed->Error();
  EXPECT_EQ(followed->Status(), 200);
  EXPECT_EQ(followed->Text(), "{\"Success\":true}");

  const auto downgraded = HttpClient::Get(secureBase + "/to-clear");
  ASSERT_TRUE(nettest::Finish(downgraded));
  EXPECT_TRUE(downgraded->IsNetworkError()) << downgraded->Status() << " " << downgraded->Text();
  EXPECT_EQ(downgraded->Text(), "");

  // A request that began in the clear may still be sent on to TLS, or stay in the clear.
  const auto plain = HttpClient::Get(clearAnswer);
  ASSERT_TRUE(nettest::Finish(plain));
  EXPECT_EQ(plain->Text(), "{\"Success\":true}") << plain->Error();
  zantho::ResetProcessState();
}

}  // namespace
