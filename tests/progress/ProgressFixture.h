#pragma once
// Every progress test starts from a fresh registry, an empty in-memory store and the
// shipped localisation table in its default language.

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zantho {

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    platform::Random::Seed(7);
  }
  void TearDown() override { ResetProcessState(); }

  static ZanthoPlayerData& Record() { return ZanthoStaticData::PlayerData(); }

  static ZanthoFollowerData Follower(std::string_view kind, int level, float value = 0.0f, int id = 0) {
    ZanthoFollowerData follower;
    follower.Prefab = std::string(kind);
    follower.ReligionLevel = level;
    follower.ReligionValue = value;
    follower.ID = id;
    follower.Time = 1;
    return follower;
  }
};

}  // namespace zantho
