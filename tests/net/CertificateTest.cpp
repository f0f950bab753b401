// The local server's certificate, which the game trusts for all its HTTPS: a leaf for the
// server's own names that cannot vouch for any other host, read as OpenSSL reads it.

#include "ServerProcess.h"

#include "platform/net/HttpClient.h"
#include "platform/services/Resources.h"
#include "server/Certificate.h"
#include "server/SelfSignedCertificate.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <thread>

namespace {

using platform::HttpClient;
using zantho::CertificateFields;
using zantho::CertificatePtr;
using zantho::KeyPtr;

// A certificate authority of the kind the server once made: it may sign for any host.
CertificateFields UnconstrainedAuthority() {
  // CA:TRUE and keyCertSign let it sign certificates, and no name constraints narrow that down.
  // The alternative names describe only this certificate, not what it may sign.
  return {"localhost",
          {{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
           {NID_basic_constraints, "critical,CA:TRUE"},
           {NID_key_usage, "critical,digitalSignature,keyCertSign"},
           {NID_ext_key_usage, "serverAuth"},
           {NID_subject_key_identifier, "hash"}}};
}

// Both files are flushed and closed on return, so a server can load them straight away. The null
// cipher leaves the key unencrypted, and a failed assertion ends only this helper, not the test
// calling it.
void WritePair(const std::filesystem::path& dir, X509* certificate, EVP_PKEY* key) {
  std::unique_ptr<FILE, int (*)(FILE*)> crt(std::fopen((dir / "server.crt").c_str(), "w"), &std::fclose);
  std::unique_ptr<FILE, int (*)(FILE*)> pem(std::fopen((dir / "server.key").c_str(), "w"), &std::fclose);
  ASSERT_TRUE(crt && pem);
  ASSERT_EQ(PEM_write_X509(crt.get(), certificate), 1);
  ASSERT_EQ(PEM_write_PrivateKey(pem.get(), key, nullptr, nullptr, 0, nullptr, nullptr), 1);
}

// An HTTPS server on another loopback address, 127.0.0.2, under the certificate in `dir`.
class OtherHost {
 public:
  explicit OtherHost(const std::filesystem::path& dir)
      : m_Server((dir / "server.crt").c_str(), (dir / "server.key").c_str()) {
    m_Server.Get("/ServerInfo", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("other host", "text/plain");
    });
    m_Server.set_keep_alive_max_count(1);  // no idle connection holds the stop
    // Bound here and not on the thread, so the port for Url() is known once the constructor
    // returns. A failed bind gives no positive port, and Ready() is then false.
    m_Port = m_Server.bind_to_any_port("127.0.0.2");
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
  }
  // stop() makes listen_after_bind return so that the join can finish; destroying a thread that is
  // still joinable would end the program.
  ~OtherHost() {
    m_Server.stop();
    m_Thread.join();
  }
  std::string Url() const { return "https://127.0.0.2:" + std::to_string(m_Port) + "/ServerInfo"; }
  bool Ready() const { return m_Port > 0 && m_Server.is_valid(); }

 private:
  httplib::SSLServer m_Server;
  int m_Port = 0;
  std::thread m_Thread;
};

// The client's trust is shared by the whole process, so it is cleared on both sides of each test.
// The folder is made before SetUp runs and removed afterwards.
class CertificateTest : public ::testing::Test {
 protected:
  void SetUp() override { HttpClient::Reset(); }
  void TearDown() override {
    HttpClient::Reset();
    std::filesystem::remove_all(m_Dir);
  }
  std::filesystem::path m_Dir = nettest::MakeTempDir("zantho-net-certificate");
};

TEST_F(CertificateTest, TheServersCertificateIsALeafForItsOwnNames) {
  nettest::ServerProcess server;
  ASSERT_TRUE(server.Ready()) << server.Output();
  const CertificatePtr certificate = zantho::ReadCertificate(server.CertificateFile());
  ASSERT_NE(certificate, nullptr);
  EXPECT_EQ(X509_check_ca(certificate.get()), 0) << "no certificate authority of any kind";
  std::unique_ptr<BASIC_CONSTRAINTS, decltype(&BASIC_CONSTRAINTS_free)> constraints(
      static_cast<BASIC_CONSTRAINTS*>(
          X509_get_ext_d2i(certificate.get(), NID_basic_constraints, nullptr, nullptr)),
      &BASIC_CONSTRAINTS_free);
  ASSERT_NE(constraints, nullptr) << "basicConstraints is written, not left to be assumed";
  EXPECT_FALSE(constraints->ca);
  // OpenSSL returns all bits set when the extension is absent, so the exact comparison also proves
  // that it is present.
  EXPECT_EQ(X509_get_key_usage(certificate.get()), std::uint32_t{KU_DIGITAL_SIGNATURE | KU_KEY_ENCIPHERMENT});
  EXPECT_EQ(X509_get_extended_key_usage(certificate.get()), std::uint32_t{XKU_SSL_SERVER});
  EXPECT_EQ(X509_check_host(certificate.get(), "localhost", 0, 0, nullptr), 1);
  EXPECT_EQ(X509_check_ip_asc(certificate.get(), "127.0.0.1", 0), 1);
  // The address OtherHost listens on must not be covered.
  EXPECT_EQ(X509_check_ip_asc(certificate.get(), "127.0.0.2", 0), 0);

  // The game trusting it still reaches the server, by address and by name.
  HttpClient::SetExtraCaFile(server.CertificateFile());
  // The certificate lists one as an IP address and the other as a DNS name, and the two are
  // matched separately, so both are tried.
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    const auto request =
        HttpClient::Get("https://" + host + ":" + std::to_string(server.Port()) + "/ServerInfo");
    ASSERT_TRUE(nettest::Finish(request));
    EXPECT_EQ(request->Status(), 200) << host << ": " << request->Error();
  }
}

// Whoever has the server's key (it sits in a data folder) signs a certificate for another
// host: a client trusting the server's certificate must refuse it. Signed by the old kind of
// authority instead, the same certificate is taken, which is what this guards against.
TEST_F(CertificateTest, ACertificateForAnotherHostSignedByTheServersKeyIsRefused) {
  nettest::ServerProcess server;
  ASSERT_TRUE(server.Ready()) << server.Output();
  std::string error;
  const KeyPtr oldKey = zantho::MakeKey(error);
  // Without an issuer the certificate is signed with its own key.
  const CertificatePtr oldAuthority =
      zantho::IssueCertificate(UnconstrainedAuthority(), oldKey.get(), nullptr, nullptr, error);
  ASSERT_NE(oldAuthority, nullptr) << error;
  const std::filesystem::path oldFile = m_Dir / "old-authority.crt";
  {
    // The inner scope closes the file before the client is told to trust it.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(oldFile.c_str(), "w"), &std::fclose);
    ASSERT_EQ(PEM_write_X509(out.get(), oldAuthority.get()), 1);
  }
  const CertificatePtr serverCertificate = zantho::ReadCertificate(server.CertificateFile());
  const KeyPtr serverKey = zantho::ReadKey(server.DataDir() / "server.key");
  ASSERT_TRUE(serverCertificate && serverKey);

  // issuer and issuerKey are borrowed from the owning pointers above, which outlive the loop.
  struct Case {
    const char* name;
    X509* issuer;
    EVP_PKEY* issuerKey;
    std::filesystem::path trusted;
    bool taken;
  };
  // The cases differ in who signs and, to match, in which file is trusted. The second must
  // succeed, which shows that the issued certificate and the server setup are otherwise in order
  // and that the refusal in the first comes from the issuer.
  const Case cases[] = {
      {"signed by the server's key", serverCertificate.get(), serverKey.get(), server.CertificateFile(),
       false},
      {"signed by an unconstrained authority", oldAuthority.get(), oldKey.get(), oldFile, true},
  };
  // Names exactly the address in OtherHost's Url(), so a mismatch of names cannot be the reason
  // for a refusal.
  const CertificateFields otherHost{"127.0.0.2",
                                    {{NID_subject_alt_name, "IP:127.0.0.2"},
                                     {NID_basic_constraints, "critical,CA:FALSE"},
                                     {NID_ext_key_usage, "serverAuth"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path dir = m_Dir / c.name;
    std::filesystem::create_directories(dir);
    const KeyPtr key = zantho::MakeKey(error);
    const CertificatePtr forged =
        zantho::IssueCertificate(otherHost, key.get(), c.issuer, c.issuerKey, error);
    ASSERT_NE(forged, nullptr) << error;
    // Written before OtherHost is built, as its constructor loads both files.
    WritePair(dir, forged.get(), key.get());
    OtherHost other(dir);
    ASSERT_TRUE(other.Ready());
    HttpClient::SetExtraCaFile(c.trusted);
    const auto request = HttpClient::Get(other.Url());
    ASSERT_TRUE(nettest::Finish(request));
    EXPECT_EQ(!request->IsNetworkError(), c.taken) << request->Error();
    // A refused handshake leaves no body.
    EXPECT_EQ(request->Text(), c.taken ? "other host" : "");
  }
}

TEST_F(CertificateTest, AnOldUnconstrainedAuthorityInTheDataFolderIsReplaced) {
  std::string error;
  const KeyPtr key = zantho::MakeKey(error);
  const CertificatePtr old =
      zantho::IssueCertificate(UnconstrainedAuthority(), key.get(), nullptr, nullptr, error);
  ASSERT_NE(old, nullptr) << error;
  // Uses the file names the server looks for in its data folder, so it finds this pair when it
  // starts.
  WritePair(m_Dir, old.get(), key.get());
  // Read before the server starts, since the server will overwrite the file.
  const std::string oldText = platform::Resources::ReadFile(m_Dir / "server.crt").value_or("");
  // The pair passes as usable, so a damaged or mismatched pair cannot explain the replacement that
  // follows.
  ASSERT_TRUE(zantho::SelfSignedCertificate::IsUsable(m_Dir / "server.crt", m_Dir / "server.key"));

  nettest::ServerProcess server({}, m_Dir);
  ASSERT_TRUE(server.Ready()) << server.Output();
  EXPECT_NE(server.Output().find(
                "[warning] SelfSignedCertificate::Ensure() replacing " + (m_Dir / "server.crt").string() +
                ": a certificate authority without name constraints could vouch for any host\n"),
            std::string::npos)
      << server.Output();
  EXPECT_NE(platform::Resources::ReadFile(m_Dir / "server.crt").value_or(""), oldText);
  const CertificatePtr made = zantho::ReadCertificate(server.CertificateFile());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(X509_check_ca(made.get()), 0);
  HttpClient::SetExtraCaFile(server.CertificateFile());
  // The new certificate has to work for a real request, as the server's own and as the client's
  // trust file, not just look right.
  const auto request = HttpClient::Get(server.BaseUrl() + "ServerInfo");
  ASSERT_TRUE(nettest::Finish(request));
  EXPECT_EQ(request->Status(), 200) << request->Error();
}

}  // namespace
