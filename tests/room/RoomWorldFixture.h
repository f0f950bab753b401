#pragma once
// The room's world on its real scene: the calendar, the dictionary, the configuration
// panel and the upload, with a real local server when a test needs one.

#include "ServerProcess.h"

#include "data/ZanthoConstant.h"
#include "platform/net/HttpClient.h"
#include "platform/widgets/Button.h"
#include "tests/room/RoomFrameFixture.h"
#include "ui/UiButtonInvokeChain.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zantho::test {

inline constexpr const char* CONST_ConfigPath = "UIRoot/SystemConfigPanel";
inline constexpr const char* CONST_ConfigGridPath = "UIRoot/SystemConfigPanel/ScrollView/Grid";
inline constexpr const char* CONST_DictionaryPath = "UIRoot/StrategyDictionaryPanel";
inline constexpr const char* CONST_DetailPath = "UIRoot/StrategyDictionaryItemDetail";
inline constexpr const char* CONST_CalanderObjectPath = "UIRoot/Room/RoomRegion/Background/Calander";
inline constexpr const char* CONST_CalanderPanelPath = "UIRoot/CalanderPanel";
inline constexpr const char* CONST_UploadPanelPath = "UIRoot/UploadContentPanel";

class RoomWorldFixture : public RoomFrameFixture {
 protected:
  // A server the game talks to: its address and certificate become the game's.
  std::unique_ptr<nettest::ServerProcess> StartServer(std::vector<std::string> arguments = {}) {
    auto server = std::make_unique<nettest::ServerProcess>(std::move(arguments));
    if (server->Ready()) {
      ZanthoConstant::SetServerURLDirectory(server->BaseUrl());
      platform::HttpClient::SetExtraCaFile(server->CertificateFile());
    }
    return server;
  }

  // Steps frames (waiting on the network between them) until `done` holds; false after
  // 20 s of real time.
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      platform::HttpClient::WaitForActivity(5);
      m_Harness.Step();
    }
    return true;
  }

  // The object's own switch, whatever its parents show.
  bool SelfActive(std::string_view path) const {
    const platform::GameObject* object = m_Harness.Find(path);
    return object != nullptr && object->ActiveSelf();
  }
  // What the room's back key does with a panel open: clicks the close button on top of the
  // stack (one frame later, as a tap would be) and pops it when it is still on top.
  void BackKey() {
    platform::Button* top = UiButtonInvokeChain::Top();
    ASSERT_NE(top, nullptr) << "no panel to close";
    ASSERT_TRUE(m_Harness.Press(top->GetGameObject().Path()));
    if (UiButtonInvokeChain::Top() == top) UiButtonInvokeChain::Pop();
  }
};

}  // namespace zantho::test
