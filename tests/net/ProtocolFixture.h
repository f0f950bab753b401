#pragma once
// Game-server operations against a real zantho-server: a fresh registry, store, device
// and client for each test, and a way to run a request routine to its end.

#include "ServerProcess.h"

#include "app/ComponentTypes.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "network/NetworkUtility.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

class ProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override { zantho::ResetProcessState(); }
  void TearDown() override { zantho::ResetProcessState(); }

  // Starts a server and points the game at it (address and trusted certificate).
  std::unique_ptr<ServerProcess> StartServer(std::vector<std::string> arguments = {}) {
    auto server = std::make_unique<ServerProcess>(std::move(arguments));
    if (server->Ready()) UseServer(*server);
    return server;
  }
  static void UseServer(const ServerProcess& server) {
    zantho::ZanthoConstant::SetServerURLDirectory(server.BaseUrl());
    platform::HttpClient::SetExtraCaFile(server.CertificateFile());
  }

  // Steps the routine, polling the client between steps, until it ends (at most 20 s).
  static bool RunToEnd(platform::Routine routine) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    routine.Step();
    while (!routine.Done() && std::chrono::steady_clock::now() < deadline) {
      platform::HttpClient::WaitForActivity(20);
      routine.Step();
    }
    return routine.Done();
  }

  platform::LogCapture m_Log;
};

}  // namespace nettest
