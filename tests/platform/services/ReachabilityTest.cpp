// Reachability of the game server's host: answered at once on the frame's thread while the
// host is resolved on another, refreshed, and a host that does not resolve is logged.

#include "platform/services/Device.h"
#include "platform/services/Log.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace platform {
namespace {

class ReachabilityTest : public ::testing::Test {
 protected:
  void TearDown() override { Device::Reset(); }
  // Asks as a frame would until `done` holds (at most 5 s); false when it never did.
  static bool AskUntil(const std::function<bool(InternetReachability)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done(Device::Reachability())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  static bool Reachable(InternetReachability answer) { return answer != InternetReachability::NotReachable; }
  static bool NotReachable(InternetReachability answer) {
    return answer == InternetReachability::NotReachable;
  }

  LogCapture m_Log;
};

TEST_F(ReachabilityTest, AHostStillBeingResolvedHoldsNoFrame) {
  std::promise<std::string> answer;
  const std::shared_future<std::string> later = answer.get_future().share();
  Device::SetHostResolver([later](const std::string&) { return later.get(); });
  Device::SetProbeHost("game.example");
  // The resolver waits for the test: every question is answered meanwhile.
  const auto started = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_EQ(Device::Reachability(), InternetReachability::ReachableViaLocalArea);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  answer.set_value("Name or service not known");
  EXPECT_TRUE(AskUntil(NotReachable));
  EXPECT_TRUE(m_Log.Contains(
      "Device::Reachability() the host game.example does not resolve (Name or service not known): counted as "
      "not reachable"));
}

// What a resolver in a test was asked and answers; shared with the probe threads, which may
// outlive the test that started them.
struct FakeResolver {
  std::atomic<int> asked{0};
  std::atomic<bool> resolves{false};
  static void Install(const std::shared_ptr<FakeResolver>& fake) {
    Device::SetHostResolver([fake](const std::string& host) {
      ++fake->asked;
      return fake->resolves && host == "game.example" ? std::string() : std::string("no address");
    });
  }
};

TEST_F(ReachabilityTest, TheAnswerIsRefreshedAndEachChangeLoggedOnce) {
  const auto fake = std::make_shared<FakeResolver>();
  FakeResolver::Install(fake);
  Device::SetReachabilityRefreshSec(3600.0);
  Device::SetProbeHost("game.example");
  ASSERT_TRUE(AskUntil(NotReachable));
  for (int frame = 0; frame < 200; ++frame) Device::Reachability();
  EXPECT_EQ(fake->asked, 1) << "one resolution per refresh, not one per frame";

  fake->resolves = true;
  Device::SetReachabilityRefreshSec(0.0);
  ASSERT_TRUE(AskUntil(Reachable));
  EXPECT_TRUE(m_Log.Contains("Device::Reachability() the host game.example resolves again"));
  fake->resolves = false;
  ASSERT_TRUE(AskUntil(NotReachable));
  ASSERT_TRUE(AskUntil([&](InternetReachability) { return fake->asked > 10; })) << "asked again and again";
  EXPECT_EQ(m_Log.Count(LogLevel::Warning), 2) << "once each time it stopped resolving";
}

TEST_F(ReachabilityTest, OfflineOrWithoutAHostNothingIsResolved) {
  const auto fake = std::make_shared<FakeResolver>();
  FakeResolver::Install(fake);
  EXPECT_EQ(Device::Reachability(), InternetReachability::ReachableViaLocalArea);
  Device::SetOffline(true);
  Device::SetProbeHost("game.example");
  EXPECT_EQ(Device::Reachability(), InternetReachability::NotReachable);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Device::Reachability(), InternetReachability::NotReachable);
  EXPECT_EQ(fake->asked, 0);
  EXPECT_EQ(m_Log.Count(LogLevel::Warning), 0) << "offline is no failure to resolve";
}

}  // namespace
}  // namespace platform
