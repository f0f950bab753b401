#pragma once
// The room on its real scene file, driven headless: the game's own component types, the
// one reset, an empty in-memory store and a seeded random source. Tests seed the record
// and the store before opening the scene.

#include "app/ComponentTypes.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "progress/ZanthoPlayerData.h"
#include "room/RoomManager.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zantho::test {

inline constexpr const char* CONST_RoomManagerPath = "UIRoot/RoomManager";

inline constexpr float CONST_FadeSec = 0.5f;  // longer than every room panel's fade

class RoomFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::KeyValueStore::OpenInMemory();
    ResetProcessState();
    platform::Random::Seed(20270102);
  }
  void TearDown() override { ResetProcessState(); }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
  static ZanthoPlayerData& Player() { return ZanthoStaticData::PlayerData(); }
  // The tutorial over, so that every room feature is on.
  static void PassTutorial() { Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, -1); }

  // Opens the room and runs its start frame.
  void OpenRoom() {
    ASSERT_TRUE(m_Harness.LoadScene("Room"));
    m_Harness.Step();
    ASSERT_NE(Room(), nullptr);
  }
  RoomManager* Room() const { return m_Harness.Get<RoomManager>(CONST_RoomManagerPath); }
  std::string LabelText(std::string_view path) const {
    const platform::Label* label = m_Harness.Get<platform::Label>(path);
    return label != nullptr ? label->Text() : "<no label at " + std::string(path) + ">";
  }
  // -1 for a panel that is not there.
  float PanelAlpha(std::string_view path) const {
    const platform::Panel* panel = m_Harness.Get<platform::Panel>(path);
    return panel != nullptr ? panel->Alpha() : -1.0f;
  }
  // Shown: the object and all its parents active.
  bool Active(std::string_view path) const {
    const platform::GameObject* object = m_Harness.Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }

  platform::SceneHarness m_Harness;
};

}  // namespace zantho::test
