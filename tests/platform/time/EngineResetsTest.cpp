// The engine's own process-wide state comes back to a new process's after the one reset.

#include "platform/core/GameObject.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/time/EngineResets.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/GameClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

// Eight draws from 2^30 values serve as a fingerprint of the generator's state. Drawing moves the
// generator on, so two fingerprints are comparable only if each is taken straight after a reset.
std::vector<int> Draws() {
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 1 << 30));
  return draws;
}

TEST(EngineResetsTest, ScenesClockDeviceStoreAndRandomSequenceStartOver) {
  RegisterEngineResets();
  // Clears whatever earlier tests in this program left, so that startSequence is what a fresh
  // state draws.
  ProcessState::ResetAll();
  const std::vector<int> startSequence = Draws();

  GameObject::Create("Leftover");
  FrameLoop::Step(0.5);
  GameClock::SetTimeScale(2.0f);
  Device::SetOffline(true);
  KeyValueStore::Current().SetString("Leftover", "1");
  Random::Seed(99);
  // Proves that the leftover object was there, so that not finding it after the reset means
  // something.
  ASSERT_NE(GameObject::FindInScenes("Leftover"), nullptr);

  ProcessState::ResetAll();
  EXPECT_EQ(GameObject::FindInScenes("Leftover"), nullptr);
  EXPECT_EQ(GameClock::Time(), 0.0f);
  EXPECT_EQ(GameClock::FrameCount(), 0);
  EXPECT_EQ(GameClock::TimeScale(), 1.0f);
  EXPECT_FALSE(Device::IsOffline());
  EXPECT_FALSE(KeyValueStore::Current().HasKey("Leftover"));
  EXPECT_EQ(Draws(), startSequence);
}

}  // namespace
}  // namespace platform
