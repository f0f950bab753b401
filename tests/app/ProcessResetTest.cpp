// The game's one reset: every holder of process-wide state, engine and game, is back at
// its start afterwards. A library that forgets to register a reset fails its row here.

#include "app/ComponentTypes.h"
#include "bundles/ABFetcherLoaderBase.h"
#include "bundles/BundleManager.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "network/NetworkUtility.h"
#include "platform/core/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/services/AudioClips.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "startup/LoadingSetting.h"
#include "ui/CustomerMaterialHelpers.h"
#include "ui/RandomizeAStrategyText.h"
#include "ui/UiButtonInvokeChain.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zantho {
namespace {

// One row of the table: change moves a piece of process-wide state away from its start, and
// atStart tells whether it is there. atStart is asked twice, and has to answer false after the
// change and true after the reset. The name only labels the row in failure messages.
struct Holder {
  const char* name;
  std::function<void()> change;
  std::function<bool()> atStart;
};

// Stands in for the generator's position: two equal sequences of eight numbers, drawn from a range
// of about a billion, mean in practice that both began at the same point. Drawing moves the
// generator on, so a second call without a reset in between gives different numbers.
std::vector<int> Draws() {
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(platform::Random::Range(0, 1 << 30));
  return draws;
}

// The bundle folder a new loader reports: its own (empty) unless the override is active.
std::string NewLoaderFolder() {
  // Asks a newly made loader, so the answer shows what the override does to loaders created from
  // now on. Each call leaves a Loader object behind, which goes with the scenes at the next reset.
  return platform::GameObject::Create("Loader").AddComponent<ABFetcherLoaderBase>().AssetbundleFolderURL();
}

// Puts a reset on both sides of the test: the first removes what earlier tests in this process
// left, the last keeps this test's changes from later ones.
class ProcessResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come before the draws, or the reference sequence would begin somewhere in
    // the middle and the random row could not match it.
    ResetProcessState();
    m_StartSequence = Draws();
  }
  void TearDown() override { ResetProcessState(); }
  std::vector<int> m_StartSequence;
};

TEST_F(ProcessResetTest, EveryHolderIsBackAtItsStart) {
  using platform::GameObject;
  // A change must reach a value that differs from the start, or the row proves nothing: the extra
  // seconds go from 0 to 30, the quoted line from -1 to 2. New process-wide state needs a row here
  // as well as its registered reset.
  const std::vector<Holder> holders = {
      {"scenes", [] { GameObject::Create("Leftover"); },
       [] { return GameObject::FindInScenes("Leftover") == nullptr; }},
      {"clock", [] { platform::FrameLoop::Step(0.5); },
       [] { return platform::GameClock::FrameCount() == 0; }},
      {"device", [] { platform::Device::SetOffline(true); }, [] { return !platform::Device::IsOffline(); }},
      {"store", [] { platform::KeyValueStore::Current().SetString("Leftover", "1"); },
       [] { return !platform::KeyValueStore::Current().HasKey("Leftover"); }},
      {"random", [] { platform::Random::Seed(99); }, [this] { return Draws() == m_StartSequence; }},
      {"localisation", [] { platform::Localization::LoadCsv("KEY,English\nTest.OnlyHere,x\n"); },
       [] { return !platform::Localization::Exists("Test.OnlyHere"); }},
      {"sound clips",
       [] {
         // The content is arbitrary, since the row asks only whether the name is found.
         platform::AudioClips::Add("Leftover", {1, 2});
       },
       [] { return platform::AudioClips::Find("Leftover") == nullptr; }},
      {"registry", [] { ZanthoStaticData::s_SoapBoxSceneExtraSec = 30; },
       [] { return ZanthoStaticData::s_SoapBoxSceneExtraSec == 0; }},
      {"player record", [] { ZanthoStaticData::PlayerData().Money = 5; },
       [] { return ZanthoStaticData::PlayerData().Money == 0; }},
      {"server address", [] { ZanthoConstant::SetServerURLDirectory("https://127.0.0.1:1/"); },
       [] {
         // The start value here is the built-in default address, so the row compares with that
         // constant instead of testing for empty.
         return ZanthoConstant::ServerURLDirectory() == ZanthoConstant::CONST_DefaultServerURLDirectory;
       }},
      {"trusted certificate", [] { platform::HttpClient::SetExtraCaFile("/nowhere/server.crt"); },
       [] { return platform::HttpClient::ExtraCaFile().empty(); }},
      {"time-outs", [] { NetworkUtility::SetTimeouts(1.0, 2.0); },
       [] { return NetworkUtility::ConnectTimeoutSec() == NetworkUtility::CONST_DefaultConnectTimeoutSec; }},
      {"loading target", [] { LoadingSetting::s_SceneName = "Room"; },
       [] { return LoadingSetting::s_SceneName.empty(); }},
      {"back key chain",
       [] { UiButtonInvokeChain::PushButton(&GameObject::Create("Close").AddComponent<platform::Button>()); },
       [] { return UiButtonInvokeChain::Count() == 0; }},
      {"stone materials",
       [] {
         // The start value is null, so a plain new material is enough to count as a change.
         SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody = std::make_shared<platform::Material>();
       },
       [] { return SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody == nullptr; }},
      {"session formulas", [] { SoapBoxCalculation::s_ActiveSkill = "RapKing"; },
       [] { return SoapBoxCalculation::s_ActiveSkill.empty(); }},
      {"passers-by's spots",
       [] {
         // One point will do: the row looks at whether the list is empty, not at the coordinates.
         SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition.push_back({1, 2, 3});
       },
       [] { return SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition.empty(); }},
      {"advertisement turn", [] { SoapBoxSceneManager::s_CrossAdvertisementIter = 3; },
       [] { return SoapBoxSceneManager::s_CrossAdvertisementIter == 0; }},
      {"quoted line", [] { RandomizeAStrategyText::s_SpeifiedIndex = 2; },
       [] { return RandomizeAStrategyText::s_SpeifiedIndex == -1; }},
      {"bundle manager", [] { BundleManager::m_LocalBundleTable["ab_leftover"] = 1; },
       [] { return BundleManager::m_LocalBundleTable.empty(); }},
      {"bundle folder override",
       [] { ABFetcherLoaderBase::ActiveOverrideBundleFolderURL(true, "https://127.0.0.1:1/"); },
       [] { return NewLoaderFolder().empty(); }},
  };
  for (const Holder& holder : holders) {
    // The checks below are the same for all rows, so the trace is what tells which holder failed.
    SCOPED_TRACE(holder.name);
    holder.change();
    // Shows first that atStart notices the change; a check that was true regardless would
    // otherwise pass without a reset. A failure here ends the test, and the remaining rows are not
    // run.
    ASSERT_FALSE(holder.atStart()) << "the change did not take";
    // Resetting inside the loop judges a holder on its own change and gives the next row a fresh
    // start. The player's money, for example, goes from 0 to 5 and must be 0 again.
    ResetProcessState();
    // A failure here lets the loop go on, so one run can report several holders that were not
    // reset.
    EXPECT_TRUE(holder.atStart());
  }
}

}  // namespace
}  // namespace zantho
