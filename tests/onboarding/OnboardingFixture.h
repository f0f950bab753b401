#pragma once
// The playback and tutorial controllers on the real scene files, driven headless: the
// game's own component types, an empty in-memory store, a fresh registry and a seeded
// random source. The state that outlives scenes is reset as the session fixtures do.

#include "app/ComponentTypes.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "startup/LoadingSetting.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zantho::test {

inline constexpr const char* CONST_GridPath = "UIRoot/PlayerOptionBankParent/PlayerOptionScrollView/Grid";

class OnboardingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterComponentTypes();
    platform::KeyValueStore::OpenInMemory();
    ResetProcessState();
    platform::Random::Seed(20240611);
  }
  void TearDown() override { ResetProcessState(); }

  // What outlives a scene, back to its start.
  static void ResetProcessState() {
    ZanthoStaticData::Reset();
    ZanthoStaticData::ClearPlayerData();
    platform::Localization::Reset();
    SoapBoxCalculation::Reset();
    SoapBoxCustomerAI::ResetShared();
    LoadingSetting::Reset();
    SoapBoxSceneManager::s_CrossAdvertisementIter = 0;
  }

  // A fresh start inside one test, for tables of cases that each open a scene.
  void Restart() {
    TearDown();
    SetUp();
    m_Harness.Log().Clear();
  }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
  static ZanthoPlayerData& Player() { return ZanthoStaticData::PlayerData(); }

  // Opens the scene and runs its set-up frame.
  void Open(std::string_view scene) {
    ASSERT_TRUE(m_Harness.LoadScene(scene));
    m_Harness.Step();
  }
  template <class T = SoapBoxSceneManager>
  T* Controller() {
    return dynamic_cast<T*>(m_Harness.Get<SoapBoxSceneManager>("SceneController"));
  }
  std::vector<SoapBoxCustomerAI*> Present() {
    std::vector<SoapBoxCustomerAI*> present;
    if (SoapBoxSceneManager* session = Controller()) {
      for (const auto& customer : session->Customers()) {
        if (SoapBoxCustomerAI* ai = customer.Get()) present.push_back(ai);
      }
    }
    return present;
  }
  // The option buttons on show, by their names.
  std::vector<std::string> ShownOptionNames() {
    std::vector<std::string> names;
    if (platform::GameObject* grid = m_Harness.Find(CONST_GridPath)) {
      for (platform::GameObject* child : grid->Children()) {
        if (child->ActiveSelf() && !child->IsPendingDestroy()) names.push_back(child->Name());
      }
    }
    return names;
  }
  std::string LabelText(std::string_view path) {
    auto* label = m_Harness.Get<platform::Label>(path);
    return label != nullptr ? label->Text() : "<no label>";
  }

  platform::SceneHarness m_Harness;
};

}  // namespace zantho::test
