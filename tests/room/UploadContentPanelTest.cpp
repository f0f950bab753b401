// The upload panel: a line the server stores, an empty line refused at once, failures told
// as messages, and an answer that comes after the room has closed.

#include "SilentPort.h"
#include "StoredUploads.h"

#include "platform/core/SceneManager.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Panel.h"
#include "platform/world/AudioSource.h"
#include "room/UploadContentPanel.h"
#include "tests/room/RoomWorldFixture.h"

#include <optional>

namespace zantho::test {
namespace {

class UploadContentPanelTest : public RoomWorldFixture {
 protected:
  // The configuration panel's upload row: closes the configuration and shows the upload.
  void OpenUpload() {
    PassTutorial();
    OpenRoom();
    ASSERT_TRUE(m_Harness.Press("UIRoot/Room/RoomRegion/TopZone/ConfigButton"));
    m_Harness.StepSeconds(0.5f);
    ASSERT_TRUE(m_Harness.Press(std::string(CONST_ConfigGridPath) + "/Upload/Button"));
    m_Harness.StepSeconds(0.5f);
    ASSERT_EQ(PanelAlpha(CONST_UploadPanelPath), 1.0f);
    ASSERT_EQ(PanelAlpha(CONST_ConfigPath), 0.0f);
  }
  void Type(std::string content, std::string author) {
    UploadContentPanel* panel = Room()->GetUploadContentPanel();
    ASSERT_NE(panel, nullptr);
    panel->ContentInput()->SetValue(std::move(content));
    panel->AuthorInput()->SetValue(std::move(author));
  }
  void Confirm() { ASSERT_TRUE(m_Harness.Press("UIRoot/UploadContentPanel/Background/ConfirmButton")); }
  // The room's message: still queued, or already on show (the room shows a queued message as
  // soon as no panel is open); its kind on show is told by the sound it played.
  std::optional<EventData> Message() const {
    if (!Room()->EventQueue().empty()) return Room()->EventQueue().front();
    const platform::Panel* shown = m_Harness.Get<platform::Panel>("UIRoot/EventMessagePanel");
    if (shown == nullptr || !m_Harness.Find("UIRoot/EventMessagePanel")->ActiveInHierarchy())
      return std::nullopt;
    const auto& played =
        m_Harness.Get<platform::AudioSource>("UIRoot/RoomManager/AudioPlayer")->PlayedClips();
    return EventData{LabelText("UIRoot/EventMessagePanel/Background/Title"), "",
                     !played.empty() && played.back() == "success"};
  }
};

TEST_F(UploadContentPanelTest, AnUploadIsStoredByTheServerAndThanked) {
  const auto server = StartServer();
  ASSERT_TRUE(server->Ready()) << server->Output();
  OpenUpload();
  Type("遇見你，是街頭最美的風景", "Mei");
  Confirm();
  m_Harness.StepSeconds(0.5f);
  EXPECT_EQ(PanelAlpha(CONST_UploadPanelPath), 0.0f);
  ASSERT_TRUE(StepUntil([this] { return Message().has_value(); }));
  const EventData message = *Message();
  EXPECT_EQ(message.Title, Text("Room.Message.UploadContentSucceed"));
  EXPECT_TRUE(message.Positive);
  EXPECT_EQ(nettest::StoredUploads(server->DataDir()),
            (std::vector<nettest::StoredUpload>{{"Mei", "遇見你，是街頭最美的風景"}}));
  EXPECT_EQ(Room()->GetUploadContentPanel()->ContentText(), "遇見你，是街頭最美的風景")
      << "the inputs keep their texts";
}

TEST_F(UploadContentPanelTest, AnEmptyLineIsRefusedAtOnceAndNothingIsSent) {
  const auto server = StartServer();
  ASSERT_TRUE(server->Ready()) << server->Output();
  OpenUpload();
  Type("", "Mei");
  Confirm();
  EXPECT_TRUE(SelfActive("UIRoot/ToastMessage"));
  EXPECT_EQ(LabelText("UIRoot/ToastMessage/Text"), Text("Room.Message.UploadContentEmpty"));
  m_Harness.StepSeconds(1.0f);
  EXPECT_EQ(PanelAlpha(CONST_UploadPanelPath), 1.0f) << "the panel stays open";
  EXPECT_FALSE(Message().has_value());
  EXPECT_FALSE(m_Harness.Log().ContainsPrefix("StartSendRequest complete"));
  EXPECT_TRUE(nettest::StoredUploads(server->DataDir()).empty());
}

TEST_F(UploadContentPanelTest, AFailedUploadIsToldAsABadMessage) {
  ZanthoConstant::SetServerURLDirectory("https://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/");
  OpenUpload();
  Type("a line", "");
  Confirm();
  ASSERT_TRUE(StepUntil([this] { return Message().has_value(); }));
  EXPECT_EQ(Message()->Title, Text("Room.Message.UploadContentFail"));
  EXPECT_FALSE(Message()->Positive);
}

TEST_F(UploadContentPanelTest, AnAnswerAfterTheRoomClosedTouchesNothing) {
  const auto server = StartServer({"--misbehave", "hang"});
  ASSERT_TRUE(server->Ready()) << server->Output();
  OpenUpload();
  Type("a line for a room that goes", "Mei");
  Confirm();
  m_Harness.Step(5);
  ASSERT_TRUE(platform::SceneManager::LoadScene("Title"));
  m_Harness.Step(3);
  ASSERT_EQ(platform::SceneManager::ActiveSceneName(), "Title");
  m_Harness.Log().Clear();
  // The server going away ends the request; nobody is left to hear of it.
  server->Stop();
  for (int frame = 0; frame < 60; ++frame) {
    platform::HttpClient::WaitForActivity(5);
    m_Harness.Step();
  }
  EXPECT_FALSE(m_Harness.Log().ContainsPrefix("StartSendRequest complete"));
  EXPECT_EQ(m_Harness.Log().Count(platform::LogLevel::Error), 0)
      << ::testing::PrintToString(m_Harness.Log().Lines());
}

}  // namespace
}  // namespace zantho::test
