#pragma once
// Sessions on the real scene "SoapBox": a fresh registry, an empty in-memory store, the
// shipped localisation in its default language and a seeded random source; the game's
// own component types. SettlementProbe stands in for the scene's controller where a test
// must set what a session won before it ends.

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Json.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxSessionRecords.h"
#include "soapbox/autoplay/SoapBoxAutoPlayer.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zantho::test {

// Adds no state and overrides nothing, so the session behaves as it does with its normal
// controller. It opens protected members to the tests, and its pointers belong to the scene and
// are valid no longer than it is.
class SettlementProbe : public SoapBoxSceneManager {
 public:
  // Replaces what the session has gathered so far and does not add to it.
  void SetWon(std::vector<std::string> kinds, int money, bool byCollection) {
    m_CustomerFollowerList = std::move(kinds);
    m_MoneyNumber = money;
    m_FollowerIncreased = byCollection;
  }
  void SetFlyingCash(int cash) { m_FlyingCash = cash; }
  void SetCurrentSkill(std::string key) { m_CurrentSkill = std::move(key); }
  platform::Label* TimeLabel() const { return m_TimeLabel; }
  platform::Label* MoneyLabel() const { return m_MoneyLabel; }
  platform::GameObject* Dialog() const { return m_CustomerDialog; }
  platform::Sprite* DialogSprite() const { return m_CustomerDialogSprite; }
  platform::Label* DialogText() const { return m_CustomerDialogText; }
  MessageQueueController* MessageLine() const { return m_MessageQueue; }
  VictoryPanelController* Panel() const { return m_VictoryPanelController; }
  platform::Camera* WorldCamera() const { return m_WorldCamera; }
  platform::Camera* UICamera() const { return m_UICamera; }
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessState(); }
  // Also puts the scene's own controller back in place of a probe.
  void TearDown() override {
    m_Harness.reset();
    ResetProcessState();
  }

  // Opens the session scene; with the probe the scene's controller is a SettlementProbe.
  void OpenSession(std::uint64_t seed, bool withProbe = false) {
    // The scene creates its controller by this registered name, so the swap has to come before
    // LoadScene.
    if (withProbe) platform::ComponentRegistry::Register<SettlementProbe>("SoapBoxSceneManager");
    // Seeded before the load, so that draws made while the scene starts are repeatable too.
    platform::Random::Seed(seed);
    // Frees the old scene before the new harness is built. With the assignment alone, both
    // harnesses would exist for a moment.
    m_Harness.reset();
    m_Harness = std::make_unique<platform::SceneHarness>();
    ASSERT_TRUE(m_Harness->LoadScene("SoapBox"));
  }

  template <class T>
  static T* FindInScene() {
    return platform::FindInActiveScene<T>();
  }
  static SoapBoxSceneManager* Session() { return FindInScene<SoapBoxSceneManager>(); }
  static SettlementProbe* Probe() { return dynamic_cast<SettlementProbe*>(Session()); }

  // Plays with the simple player until the end panel; false when it never came.
  bool PlayToTheEnd(SoapBoxAutoPlayer& player, int maxFrames = 60 * 400) {
    // The default limit is 24000 frames, 400 s of play at 60 frames a second, so a session that
    // never settles ends the loop instead of hanging the test.
    for (int i = 0; i < maxFrames && player.SettlementLine().empty(); ++i) m_Harness->Step();
    return !player.SettlementLine().empty();
  }

  static SoapBoxVictoryData Victory() {
    SoapBoxVictoryData victory;
    const auto json = platform::ParseJson(ZanthoStaticData::s_SoapBoxVictoryData);
    // Text that does not parse leaves the default values, which callers see as a victory with no
    // customers.
    if (json) platform::FromJson(*json, victory);
    return victory;
  }
  static std::optional<platform::Json> StoredRecord() {
    const std::string text = platform::KeyValueStore::Current().GetString("PlayerData");
    // An empty text means that nothing has been saved, which is kept apart from a saved record
    // without content.
    if (text.empty()) return std::nullopt;
    return platform::ParseJson(text);
  }
  static std::vector<std::string> Localized(const std::string& prefix, int count) {
    std::vector<std::string> texts;
    // The keys run from prefix 0 up to count - 1.
    for (int i = 0; i < count; ++i) texts.push_back(platform::Localization::Get(prefix + std::to_string(i)));
    return texts;
  }

  std::unique_ptr<platform::SceneHarness> m_Harness;
};

}  // namespace zantho::test
