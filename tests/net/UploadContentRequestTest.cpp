// A text the player uploads from the room: stored by the server, or a clear failure.

#include "ProtocolFixture.h"
#include "SilentPort.h"
#include "StoredUploads.h"

#include "network/UploadContentRequest.h"

namespace {

using nettest::StoredUpload;
using nettest::StoredUploads;
using zantho::UploadContentRequest;

class UploadContentRequestTest : public nettest::ProtocolTest {
 protected:
  // Stays empty when the callback never runs, which equals neither true nor false, so a lost
  // callback fails either expectation.
  std::optional<bool> Upload(std::string content, std::string author) {
    std::optional<bool> outcome;
    EXPECT_TRUE(RunToEnd(UploadContentRequest::StartSendRequest(std::move(content), std::move(author),
                                                                [&outcome](bool ok) { outcome = ok; })));
    return outcome;
  }
};

TEST_F(UploadContentRequestTest, UploadsAreStoredAsTheyWereTyped) {
  const auto server = StartServer();
  ASSERT_TRUE(server->Ready()) << server->Output();
  // The last texts hold a NUL, so their lengths are given: 3 + 1 + 1 = 5 and 6 + 1 + 5 = 12.
  // Without them the string would end at the NUL. An empty author is accepted, unlike an empty
  // content.
  const std::vector<StoredUpload> sent{
      {"Mei", "講道的好句子"},
      {"", "'); DROP TABLE uploads; --"},
      {"Robert'); --", "quotes \" and \\ backslashes\nand lines"},
      {std::string("Nul\0l", 5), std::string("before\0after", 12)},
  };
  // Upload takes the content first, while StoredUpload has the author first.
  for (const StoredUpload& upload : sent) EXPECT_EQ(Upload(upload.content, upload.author), true);
  EXPECT_EQ(StoredUploads(server->DataDir()), sent);
  EXPECT_TRUE(m_Log.ContainsPrefix("StartSendRequest complete response={\"Success\":true"));
}

TEST_F(UploadContentRequestTest, FailedUploadsAreLoggedAndReportedAsFailures) {
  struct Case {
    std::vector<std::string> arguments;
    std::string content;
    std::string responseLine;  // the logged response begins so
  };
  // The first row sends 100 bytes against a limit of 64. The empty text is refused with the
  // default settings.
  const std::vector<Case> cases{
      {{"--upload-limit", "64"},
       std::string(100, 'x'),
       R"(StartSendRequest complete response={"Success":false,"Code":413,"Message":"content too large)"},
      {{},
       "",
       R"(StartSendRequest complete response={"Success":false,"Code":400,"Message":"content is empty")"},
      {{"--misbehave", "cannot-200"},
       "a line",
       "StartSendRequest complete response=Cannot POST /UploadContent"},
      {{"--misbehave", "no-success"}, "a line", "StartSendRequest complete response={\"Code\":200"},
  };
  for (const Case& c : cases) {
    m_Log.Clear();
    const auto server = StartServer(c.arguments);
    ASSERT_TRUE(server->Ready()) << server->Output();
    EXPECT_EQ(Upload(c.content, "me"), false) << c.responseLine;
    EXPECT_TRUE(m_Log.ContainsPrefix(c.responseLine)) << c.responseLine;
    // A server that leaves out Success may still have stored the text: the game only knows it failed.
    const bool storedDespiteFailure = c.arguments == std::vector<std::string>{"--misbehave", "no-success"};
    EXPECT_EQ(StoredUploads(server->DataDir()).size(), storedDespiteFailure ? 1u : 0u) << c.responseLine;
  }
}

TEST_F(UploadContentRequestTest, NoServerIsAFailureWithTheTransportError) {
  zantho::ZanthoConstant::SetServerURLDirectory("https://127.0.0.1:" + std::to_string(nettest::ClosedPort()) +
                                                "/");
  EXPECT_EQ(Upload("a line", "me"), false);
  // A transport failure is reported exactly once, as an error, and no response line goes with it.
  ASSERT_EQ(m_Log.Lines().size(), 1u);
  EXPECT_EQ(m_Log.Lines()[0].level, platform::LogLevel::Error);
  EXPECT_NE(m_Log.Lines()[0].text.find("Couldn't connect"), std::string::npos) << m_Log.Lines()[0].text;
}

}  // namespace
