// The bundle sequencer and the scene-change releaser, on an object of the test scene.

#include "BundleFixture.h"

#include "bundles/ABChangeSceneReleaser.h"
#include "bundles/ABDownloader.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace zantho {
namespace {

using State = ABDownloaderBase::ProgressState;

// Records what a progress display would show.
template <class Base>
class ProgressProbe : public Base {
 public:
  // Grows in step with m_Ratios: entry i of both comes from the same call.
  std::vector<std::string> m_Messages;
  std::vector<float> m_Ratios;

 protected:
  void UpdateProgressUI(float ratio, const std::string& message) override {
    // Compares with the last message alone, so a text that returns after another one is recorded
    // again, while a new ratio under an unchanged text is dropped.
    if (!m_Messages.empty() && m_Messages.back() == message) return;  // shown every frame while pending
    m_Messages.push_back(message);
    m_Ratios.push_back(ratio);
  }
};

// Ships a small set of bundles, then drives one sequencer component on the scene's "Sequencer"
// object. A test adds the component, fills in its setups and folder URL, and only then calls Run,
// which activates the object.
class SequencerTest : public test::BundleFixture {
 protected:
  void SetUp() override {
    BundleFixture::SetUp();
    std::vector<test::ManifestSpec> listed;
    for (const char* name : {"ab_a", "ab_b", "ab_c", "ab_kept", "ab_bydemand"}) {
      const std::string bytes = test::TextBundle("Text", name);
      Ship(name, bytes);
      listed.push_back({name, bytes});
      // The same version the setups below ask for, so the shipped copy is as new as the one wanted
      // and the folder URL need not answer.
      BundleManager::m_LocalBundleTable[name] = 1;
    }
    // The manifest lists these same bytes, so their hash agrees and the load fails on the content
    // itself, not on a mismatch.
    Ship("ab_broken", "not a bundle");
    listed.push_back({"ab_broken", "not a bundle"});
    BundleManager::m_LocalBundleTable["ab_broken"] = 1;
    // "Android" is the bundle that carries the manifest; it needs a local version like the others.
    BundleManager::m_LocalBundleTable["Android"] = 0;
    // Comes last because the manifest must list every bundle shipped above.
    ShipManifest(listed);
  }
  // The reference points at a component owned by the scene object, so it must not be used after
  // Restart.
  template <class T>
  T& Add() {
    return m_Harness->Find("Sequencer")->AddComponent<T>();
  }
  // Returns once the sequencer reaches End. A timeout is recorded as a failure but does not stop
  // the test, so the expectations after it still run.
  void Run(ABDownloaderBase& sequencer) {
    m_Harness->Find("Sequencer")->SetActive(true);
    EXPECT_TRUE(StepUntil([&] { return sequencer.State() == State::End; }));
  }
  // The position of the first log line equal to `text`; -1 when there is none.
  int LineOf(const std::string& text) {
    // The whole line has to match, not just a prefix, and repeats after the first are ignored.
    const auto& lines = m_Harness->Log().Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].text == text) return static_cast<int>(i);
    }
    return -1;
  }
};

// Five rows lead to three requests, and the log positions prove their order: each bundle's handler
// line must come before the next bundle's request line.
TEST_F(SequencerTest, RequestsOneBundleAtATimeInTableOrderAndReleasesByTiming) {
  auto& sequencer = Add<ProgressProbe<ABDownloader>>();
  // The last row repeats ab_a with another version and timing. If it replaced the first, version 7
  // would show up in the version table below.
  sequencer.SetupBundleSetups({{"ab_a", 1, "KeepLoaded"},
                               {"ab_bydemand", 1, "LoadByDemand"},
                               {"ab_kept", 1, "UnloadByDemand"},
                               {"ab_c", 1, "Expired"},
                               {"ab_a", 7, "KeepUnload"}});
  sequencer.SetupBundlesDirectoryURL("https://127.0.0.1:9/zantho/AssetBundles/");
  Run(sequencer);

  // Five rows, less the expired ab_c and the repeated ab_a, leave 3.
  EXPECT_EQ(sequencer.TotalRequestedSize(), 3);
  EXPECT_EQ(BundleManager::m_VersionTable.at("ab_a"), 1) << "the first row of a key wins";
  EXPECT_LT(LineOf("Flow_Checking() TryStartLoadBundle=ab_a"), LineOf("DoBundleLoadHandler=ab_a"));
  EXPECT_LT(LineOf("DoBundleLoadHandler=ab_a"), LineOf("Flow_Checking() TryStartLoadBundle=ab_bydemand"));
  EXPECT_LT(LineOf("DoBundleLoadHandler=ab_bydemand"), LineOf("Flow_Checking() TryStartLoadBundle=ab_kept"));
  EXPECT_EQ(LineOf("Flow_Checking() TryStartLoadBundle=ab_c"), -1) << "expired bundles are not fetched";
  EXPECT_TRUE(m_Harness->Log().Contains("Flow_Checking() download complete m_Checks.Count=3"));
  // No interactive scene was set, so the sequencer logs the empty key and opens none.
  EXPECT_TRUE(m_Harness->Log().Contains("string.Empty == m_InteractiveABKey"));

  EXPECT_TRUE(IsLoaded("ab_a"));
  EXPECT_FALSE(IsLoaded("ab_bydemand")) << "released once it had come";
  // UnloadByDemand leaves the bundle in memory after the sequence, unlike LoadByDemand above.
  EXPECT_TRUE(IsLoaded("ab_kept"));
  // Shipped copies arrive within the frame they are asked for, so the display sees the end.
  EXPECT_EQ(sequencer.m_Messages, (std::vector<std::string>{"Loading 3/3", "Loading Complete"}));
  // Both texts come with a full bar: 3 of 3 is already 1.0, and the closing message keeps it
  // there.
  EXPECT_EQ(sequencer.m_Ratios, (std::vector<float>{1.0f, 1.0f}));
}

// The broken bundle is listed first, so ab_a can load only if the sequence moves on after the
// failure. Run also requires that End is still reached.
TEST_F(SequencerTest, AFailedBundleCountsAsDone) {
  auto& sequencer = Add<ABDownloader>();
  sequencer.SetupBundleSetups({{"ab_broken", 1, "KeepLoaded"}, {"ab_a", 1, "KeepLoaded"}});
  sequencer.SetupBundlesDirectoryURL("https://127.0.0.1:9/zantho/AssetBundles/");
  Run(sequencer);
  EXPECT_TRUE(m_Harness->Log().Contains("DoBundleLoadHandler() Fatal Error, Bundle missed"));
  EXPECT_TRUE(m_Harness->Log().Contains("ab_broken is not a valid asset bundle."));
  EXPECT_TRUE(IsLoaded("ab_a"));
}

// Three separate runs, each lacking something different: rows that are not expired, rows at all,
// and a folder URL. Each block keeps its component reference to itself, so none outlives the
// Restart that follows.
TEST_F(SequencerTest, EndsWithoutWorkWhenThereIsNothingToDo) {
  {
    auto& allExpired = Add<ProgressProbe<ABDownloader>>();
    allExpired.SetupBundleSetups({{"ab_a", 1, "Expired"}, {"ab_b", 1, "Expired"}});
    allExpired.SetupBundlesDirectoryURL("https://127.0.0.1:9/zantho/AssetBundles/");
    Run(allExpired);
    // Both rows are expired, so the requested size is 0 and the check list stays empty.
    EXPECT_TRUE(m_Harness->Log().Contains("Flow_Initialize_CheckList() 0 == m_TotalRequestedSize"));
    EXPECT_TRUE(allExpired.Checks().empty());
    EXPECT_TRUE(allExpired.m_Messages.empty()) << "no progress text";
    EXPECT_FALSE(IsLoaded("ab_a"));
  }
  Restart();
  {
    auto& empty = Add<ABDownloader>();
    Run(empty);
    EXPECT_TRUE(m_Harness->Log().Contains("0 == table.Count"));
  }
  Restart();
  {
    auto& noFolder = Add<ABDownloader>();
    noFolder.SetupBundleSetups({{"ab_a", 1, "KeepLoaded"}});
    Run(noFolder);
    EXPECT_TRUE(m_Harness->Log().Contains("string.Empty == bundlesDirectoryURL"));
    // The missing URL stops the run before even the manifest is loaded.
    EXPECT_FALSE(BundleManager::IsManifestNotNull()) << "nothing was started";
  }
}

// A scene to play while the bundles come, as a scene's layout would name it.
class InteractiveSequencer : public ABDownloader {
 public:
  // Must be called before Run, because the sequencer looks at the key while it runs; an empty key
  // means no scene.
  void SetInteractiveScene(std::string bundle, std::string scene) {
    m_InteractiveABKey = std::move(bundle);
    m_InteractiveSceneName = std::move(scene);
  }
};

TEST_F(SequencerTest, OpensTheInteractiveSceneBesideTheOpenOneWhileBundlesCome) {
  // An object called "FromBundle" exists only in this bundled scene, so finding it proves that the
  // scene was opened.
  const std::string level = test::MakeBundle(
      {{"WaitingGame", platform::BundleAssetKind::Scene, R"({"objects":[{"name":"FromBundle"}]})"}});
  Ship("ab_level", level);
  BundleManager::m_LocalBundleTable["ab_level"] = 1;
  ShipManifest({{"ab_a", test::TextBundle("Text", "ab_a")}, {"ab_level", level}});
  auto& sequencer = Add<InteractiveSequencer>();
  // ab_level is left out of the setups on purpose: only the interactive key can bring it in.
  sequencer.SetupBundleSetups({{"ab_a", 1, "KeepLoaded"}});
  sequencer.SetupBundlesDirectoryURL("https://127.0.0.1:9/zantho/AssetBundles/");
  sequencer.SetInteractiveScene("ab_level", "WaitingGame");
  Run(sequencer);
  // Reaching End does not by itself show that the scene is open, so this is waited for separately.
  ASSERT_TRUE(StepUntil([&] { return m_Harness->Find("FromBundle") != nullptr; }));
  EXPECT_NE(m_Harness->Find("Sequencer"), nullptr) << "opened beside the open scene";
  EXPECT_TRUE(IsLoaded("ab_a"));
  EXPECT_FALSE(m_Harness->Log().Contains("string.Empty == m_InteractiveABKey"));

  // The scene is asked for once, and its handler goes with its first call.
  ASSERT_TRUE(platform::SceneManager::UnloadScene("WaitingGame"));
  // The scene was just unloaded, so finding "FromBundle" again can only come from this second
  // load.
  sequencer.StartRoutine(sequencer.CheckAndLoadLevel_Delegate("ab_level", "WaitingGame", true));
  ASSERT_TRUE(StepUntil([&] { return m_Harness->Find("FromBundle") != nullptr; }));
  // Extra frames give a handler that was still registered the chance to run again before the lines
  // are counted.
  m_Harness->Step(3);
  const auto& lines = m_Harness->Log().Lines();
  const auto isHandlerLine = [](const auto& line) { return line.text == "DoLevelLoadHandler"; };
  // The log covers both loads, so a handler kept after its first call would make this 2.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), isHandlerLine), 1);
}

// Adds a releaser with one setup row per timing. The tests differ in the bundles they preload and
// the load or unload commands they pass.
class ReleaserTest : public SequencerTest {
 protected:
  // Loads the bundles through the shared manager as an earlier scene would have.
  void Preload(const std::vector<std::string>& keys) {
    // The manager has to be initialized before it is asked for a bundle.
    Initialized();
    for (const std::string& key : keys) {
      const auto operation = BundleManager::LoadBundleAsync(key);
      ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }));
    }
  }
  // The setups stay the same in every test, so a different outcome comes from `actions` or from
  // what was preloaded.
  ABChangeSceneReleaser& Releaser(std::vector<ABReleaseAction> actions) {
    auto& releaser = Add<ABChangeSceneReleaser>();
    releaser.SetupBundleSetups({{"ab_kept", 1, "KeepLoaded"},
                                {"ab_bydemand", 1, "LoadByDemand"},
                                {"ab_a", 1, "KeepUnload"},
                                {"ab_b", 1, "UnloadByDemand"}});
    releaser.SetupBundlesDirectoryURL("https://127.0.0.1:9/zantho/AssetBundles/");
    releaser.SetupOperators(std::move(actions));
    return releaser;
  }
};

// Activating the object is not enough for a releaser: it stays Invalid for five frames until
// TryStart is called.
TEST_F(ReleaserTest, WaitsUntilStarted) {
  auto& releaser = Releaser({});
  m_Harness->Find("Sequencer")->SetActive(true);
  m_Harness->Step(5);
  EXPECT_EQ(releaser.State(), State::Invalid);
  releaser.TryStart();
  EXPECT_TRUE(StepUntil([&] { return releaser.State() == State::End; }));
  releaser.TryStart();
  m_Harness->Step(2);
  EXPECT_EQ(releaser.State(), State::End) << "a finished releaser is not restarted";
  EXPECT_TRUE(m_Harness->Log().Contains("ABChangeSceneReleaser::Flow_ChangeScene() ProgressState.End"));
}

// Only ab_b is named by a command. ab_bydemand and ab_a go because of their timings, and ab_kept
// stays because of its own.
TEST_F(ReleaserTest, ReleasesWhatTheNextSceneDoesNotNeed) {
  Preload({"ab_kept", "ab_bydemand", "ab_a", "ab_b"});
  auto& releaser = Releaser({{"ab_b", ABReleaseCommand::Unload}});
  // Called before Run activates the object, the reverse of the order in WaitsUntilStarted; both
  // orders must reach End.
  releaser.TryStart();
  Run(releaser);
  EXPECT_TRUE(IsLoaded("ab_kept")) << "KeepLoaded stays across a change that does not name it";
  EXPECT_FALSE(IsLoaded("ab_bydemand"));
  EXPECT_FALSE(IsLoaded("ab_a"));
  EXPECT_FALSE(IsLoaded("ab_b")) << "named by an unload command";
  EXPECT_TRUE(
      m_Harness->Log().Contains("ABChangeSceneReleaser::Flow_Initialize_CheckList() A un load command is "
                                "added by KeepUnload:ab_bydemand"));
}

// The unload of ab_c is listed before its loads and still loses, so the kind of command decides,
// not its position. ab_c is neither preloaded nor in the setups, so only the load command can
// bring it in.
TEST_F(ReleaserTest, ALoadWinsOverAnUnloadOfTheSameKey) {
  Preload({"ab_bydemand"});
  auto& releaser = Releaser({{"ab_c", ABReleaseCommand::Unload},
                             {"ab_c", ABReleaseCommand::Load},
                             {"ab_bydemand", ABReleaseCommand::Load},
                             {"ab_c", ABReleaseCommand::Load}});
  releaser.TryStart();
  Run(releaser);
  EXPECT_TRUE(IsLoaded("ab_c"));
  EXPECT_TRUE(IsLoaded("ab_bydemand"));
  // Three load commands name two keys: ab_c twice and ab_bydemand once.
  EXPECT_EQ(releaser.Checks().size(), 2u) << "each load key once";
  const std::string prefix = "ABChangeSceneReleaser::Flow_Initialize_CheckList() ";
  EXPECT_TRUE(m_Harness->Log().Contains(prefix + "A unload command is skipped by conflict:ab_c"));
  // The LoadByDemand timing would release ab_bydemand, as in the test above; the load command
  // cancels that.
  EXPECT_TRUE(m_Harness->Log().Contains(prefix + "A load command override KeepUnload:ab_bydemand"));
  EXPECT_TRUE(m_Harness->Log().Contains("DoBundleLoadHandler() ab_c"));
}

}  // namespace
}  // namespace zantho
