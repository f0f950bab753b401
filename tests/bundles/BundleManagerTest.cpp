// Where bundles come from, how they are counted, variants, dependencies and failures, as
// seen through the shared fetcher of a real scene.

#include "BundleFixture.h"

#include "bundles/CheckABVariant.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Sha256.h"
#include "platform/world/AudioSource.h"

namespace zantho {
namespace {

using test::BundleFixture;
using test::TextBundle;

// A missing number means the bundle gets no entry in that table, which differs from having version
// 0.
struct SourceCase {
  const char* what;
  std::optional<int> local;
  std::optional<int> server;
  const char* expected;
};

// The server copy of "ab_test" is only in the cache (there is no server here), by version 13
// and by its hash, so the text shows which source was chosen.
TEST_F(BundleFixture, ChoosesTheShippedCopyOrTheServersByVersion) {
  const std::string shipped = TextBundle("Text", "shipped");
  const std::string server = TextBundle("Text", "server");
  // The server's copy wins only with a strictly higher number or when no shipped version is known;
  // a tie keeps the shipped copy.
  const std::vector<SourceCase> cases = {
      {"equal versions", 12, 12, "shipped"},
      {"newer on the server", 12, 13, "server"},
      {"older on the server", 12, 11, "shipped"},
      {"only shipped", 12, std::nullopt, "shipped"},
      {"only on the server", std::nullopt, 13, "server"},
      {"in neither table", std::nullopt, std::nullopt, "server"},
  };
  for (const SourceCase& source : cases) {
    // Each case starts a new run, since a bundle still loaded from the case before would answer
    // without any source being chosen.
    Restart();
    // The manifest describes the server's bytes, so a cached copy passes its check. The shipped
    // copy differs from it and is still accepted in the cases that expect "shipped": its bytes are
    // not held to the manifest's hash.
    ShipManifest({{"ab_test", server}});
    Ship("ab_test", shipped);
    BundleManager::m_LocalBundleTable["Android"] = 0;
    if (source.local) BundleManager::m_LocalBundleTable["ab_test"] = *source.local;
    if (source.server) BundleManager::m_VersionTable["ab_test"] = *source.server;
    BundleManager::Cache().WriteVersion("ab_test", 13, server);
    // The last case has no server version to look up, so it needs the copy stored under its hash.
    BundleManager::Cache().WriteHash("ab_test", platform::Sha256Hex(server), server);
    Initialized();
    EXPECT_EQ(LoadText("ab_test", "Text"), source.expected) << source.what;
  }
}

TEST_F(BundleFixture, LoadedTwiceNeedsTwoUnloads) {
  ShipManifest({{"ab_test", TextBundle("Text", "t")}});
  Ship("ab_test", TextBundle("Text", "t"));
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 1}};
  Initialized();
  const auto first = BundleManager::LoadBundleAsync("ab_test");
  // This request starts before the first has finished. The two share one load and together count
  // as one reference, so the count after both is 1 and not 2.
  const auto alongside = BundleManager::LoadBundleAsync("ab_test");
  ASSERT_TRUE(StepUntil([&] { return first->IsDone() && alongside->IsDone(); }));
  EXPECT_EQ(first->Bundle(), alongside->Bundle()) << "requests in flight together share one download";
  EXPECT_EQ(first->Bundle()->m_ReferencedCount, 1);
  // Asking again once the bundle is in memory adds a reference. The two unloads below then take
  // the count from 2 to 1, where the bundle stays, and from 1 to 0, where it goes.
  const auto second = BundleManager::LoadBundleAsync("ab_test");
  ASSERT_TRUE(StepUntil([&] { return second->IsDone(); }));
  EXPECT_EQ(first->Bundle()->m_ReferencedCount, 2);
  BundleManager::UnloadBundle("ab_test");
  EXPECT_TRUE(IsLoaded("ab_test"));
  BundleManager::UnloadBundle("ab_test");
  EXPECT_FALSE(IsLoaded("ab_test"));
  // The finished request still holds the bundle record, so it can be examined after the manager
  // has let go of it.
  EXPECT_TRUE(first->Bundle()->m_AssetBundle->IsUnloaded());
}

class VariantTest : public BundleFixture {
 protected:
  // The base set-up comes first because it restarts the run and resets the manager, which would
  // wipe the table filled here. The manifest and the shipped files use full names with their
  // variant, while the version table uses the bare name "ab_localization": both languages share
  // version 23.
  void SetUp() override {
    BundleFixture::SetUp();
    const std::string english = TextBundle("Localization", "english table");
    const std::string chinese = TextBundle("Localization", "chinese table");
    ShipManifest({{"ab_localization.english", english}, {"ab_localization.traditionalchinese", chinese}});
    Ship("ab_localization.english", english);
    Ship("ab_localization.traditionalchinese", chinese);
    BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_localization", 23}};
  }
};

TEST_F(VariantTest, TheActiveVariantIsLoaded) {
  // The variant has to be active before the bundle is requested, because the bare name is turned
  // into a full one at that point. The last check makes sure it was a real match and not the
  // fallback, which would give the same English text.
  m_Harness->Get<CheckABVariant>("Variant")->CheckVariant();
  EXPECT_EQ(BundleManager::ActiveVariants(), std::vector<std::string>{"english"});
  Initialized();
  EXPECT_EQ(LoadText("ab_localization", "Localization"), "english table");
  EXPECT_FALSE(m_Harness->Log().ContainsPrefix("Ambigious"));
}

TEST_F(VariantTest, WithoutActiveVariantsTheFirstListedIsTakenWithAWarning) {
  // No variant is active here, so the manifest's order decides, and English is listed first. The
  // text alone could not tell this from a proper match; the warning does.
  Initialized();
  EXPECT_EQ(LoadText("ab_localization", "Localization"), "english table");
  EXPECT_TRUE(m_Harness->Log().Contains(
      "Ambigious asset bundle variant chosen because there was no matching active variant: "
      "ab_localization.english"));
}

TEST_F(VariantTest, SwitchingTheLanguageUnloadsShippedBundlesSoTheOtherVariantComes) {
  CheckABVariant::CheckVariantByKey("English");
  Initialized();
  EXPECT_EQ(LoadText("ab_localization", "Localization"), "english table");
  // The bundle loaded under the bare name has to go with the switch. If it stayed in memory, the
  // next request for "ab_localization" would be answered with the English table again.
  CheckABVariant::CheckVariantByKey("TraditionalChineseNetizen");
  EXPECT_EQ(BundleManager::ActiveVariants(), std::vector<std::string>{"traditionalchinese"});
  EXPECT_FALSE(IsLoaded("ab_localization"));
  EXPECT_EQ(LoadText("ab_localization", "Localization"), "chinese table");
  // An unknown language key clears the active variants instead of keeping the previous ones.
  CheckABVariant::CheckVariantByKey("Klingon");
  EXPECT_TRUE(BundleManager::ActiveVariants().empty());
}

TEST_F(BundleFixture, ASecondLoaderIsInitialisedOnceAnyLoaderHasBeen) {
  // An empty manifest is still a manifest, so initialisation can succeed without any bundle to
  // list.
  ShipManifest({});
  BundleManager::m_LocalBundleTable = {{"Android", 0}};
  ABFetcherLoaderBase& second = Loader("SecondLoader");
  EXPECT_FALSE(second.IsInitialized());
  Initialized();
  EXPECT_TRUE(second.IsInitialized());
  // The second loader counts as initialised through the state it shares with the first, without
  // having made a request of its own.
  EXPECT_FALSE(second.HasInitRequest());

  // Without a manifest the shared flag alone answers.
  BundleManager::SetAssetBundleManifestObject(nullptr);
  EXPECT_TRUE(second.IsInitialized());
  // Destroying the manager clears the shared flag for both loaders. Either can then start over,
  // and here the second one does, which loads the manifest again.
  Loader().TryDestroyManager();
  EXPECT_TRUE(m_Harness->Log().Contains("TryDestroyManager"));
  EXPECT_FALSE(second.IsInitialized());
  Initialized("SecondLoader");
  EXPECT_TRUE(BundleManager::IsManifestNotNull());
}

TEST_F(BundleFixture, WithoutAManifestEveryRequestAnswersNothingAtOnce) {
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 1}};
  Ship("ab_test", TextBundle("Text", "t"));
  // No manifest was shipped, yet Initialized returns: initialisation also ends when the manifest
  // cannot be loaded. A loader that says it is initialised may therefore have no manifest, and
  // callers have to ask for that separately.
  ABFetcherLoaderBase& loader = Initialized();
  EXPECT_FALSE(loader.IsManifestObjectNotNull());
  EXPECT_TRUE(m_Harness->Log().ContainsPrefix("Failed downloading bundle Android from "));
  const auto asset = BundleManager::LoadAssetAsync("ab_test", "Text");
  const auto bundle = BundleManager::LoadBundleAsync("ab_test");
  const auto scene = BundleManager::LoadLevelAsync("ab_test", "Level", false);
  // No frame is stepped between the requests and these checks, so they must be finished on return.
  // The request objects themselves exist; it is their result that is null. Code waiting on them
  // ends at once instead of hanging.
  EXPECT_TRUE(asset->IsDone());
  EXPECT_TRUE(bundle->IsDone());
  EXPECT_TRUE(scene->IsDone());
  EXPECT_EQ(asset->GetAsset(), nullptr);
  EXPECT_EQ(bundle->Bundle(), nullptr);
  EXPECT_EQ(LoadText("ab_test", "Text"), "<none>");
}

TEST_F(BundleFixture, AManifestNamingAPathOutsideIsRefused) {
  BundleManager::m_LocalBundleTable = {{"Android", 0}};
  // The hash is well formed, so the name is the only thing the parser can object to. One bad entry
  // costs the whole manifest, not just that bundle.
  const std::string text = R"({"Bundles":[{"Name":"../x","Variant":"","Dependencies":[],"Hash":")" +
                           platform::Sha256Hex("x") + R"("}]})";
  Ship("Android", test::MakeBundle({{"AssetBundleManifest", platform::BundleAssetKind::Manifest, text}}));
  Initialized();
  EXPECT_FALSE(BundleManager::IsManifestNotNull());
  EXPECT_TRUE(m_Harness->Log().Contains("BundleManifest::Parse() Android: bad bundle name \"../x\""));
  // For a refused name the request itself is null, unlike a request made without a manifest, which
  // exists and is done. Callers must test the pointer before they ask whether it has finished.
  EXPECT_EQ(BundleManager::LoadAssetAsync("../x", "Text"), nullptr);
  // Joined to the platform's cache folder, "../x" would climb out of "Android" and land here.
  EXPECT_FALSE(std::filesystem::exists(m_Data.Path() / "AssetBundles" / "x"));
}

TEST_F(BundleFixture, UnsafeOrEmptyNamesGoToTheErrorHandlers) {
  ShipManifest({});
  BundleManager::m_LocalBundleTable = {{"Android", 0}};
  ABFetcherLoaderBase& loader = Initialized();
  std::vector<std::string> errors;
  loader.onError.Add([&](const std::string& message, const std::string& parameter) {
    errors.push_back(message + "|" + parameter);
  });
  // Both routines report their error before they first wait, so the list can be checked without
  // stepping a frame. The handler gets the message and the refused name apart; for the empty name
  // nothing follows the bar.
  loader.StartRoutine(loader.LoadAssetAsync_Delegate("../x", "Text"));
  loader.StartRoutine(loader.LoadLevelAsync_Delegate("", "Level", true));
  EXPECT_EQ(errors, (std::vector<std::string>{"assetBundleName is missing.|../x",
                                              "sceneAssetBundleName is missing.|"}));
  EXPECT_TRUE(m_Harness->Log().Contains("onError message=assetBundleName is missing. param=../x"));
  EXPECT_TRUE(m_Harness->Log().Contains("LoadAssetAsync() refused the bundle name \"../x\""));
}

TEST_F(BundleFixture, ABrokenBundleStaysFailedForTheRun) {
  // The manifest's hash belongs to other bytes than the shipped ones, but the error expected below
  // is about the bundle format: the shipped copy is judged by whether it can be read.
  ShipManifest({{"ab_test", "whatever"}});
  Ship("ab_test", "this is not a bundle");
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 1}};
  ABFetcherLoaderBase& loader = Initialized();
  std::vector<std::shared_ptr<LoadedBundle>> handed;
  loader.bundleLoadHandler.Add(
      [&](const std::string&, std::shared_ptr<LoadedBundle> bundle, auto) { handed.push_back(bundle); });
  // On failure the handler is still called, with a null bundle. The wait therefore looks at the
  // number of calls and not at what was handed over.
  loader.StartRoutine(loader.CheckAndLoadBundle_Delegate("ab_test"));
  ASSERT_TRUE(StepUntil([&] { return !handed.empty(); }));
  EXPECT_EQ(handed.front(), nullptr);
  EXPECT_TRUE(m_Harness->Log().Contains("ab_test is not a valid asset bundle."));
  EXPECT_TRUE(m_Harness->Log().ContainsPrefix("BundleFile::Read() ab_test: "));

  Ship("ab_test", TextBundle("Text", "fixed"));  // too late: a failed name stays failed
  EXPECT_EQ(LoadText("ab_test", "Text"), "<none>");
  std::string error;
  // The stored error comes back through the second argument, so a caller can tell a failed bundle
  // from one that is still loading.
  EXPECT_EQ(BundleManager::GetLoadedBundle("ab_test", error), nullptr);
  EXPECT_EQ(error, "ab_test is not a valid asset bundle.");
}

TEST_F(BundleFixture, DependenciesComeFirstAndAreReleasedWithTheBundle) {
  const std::string scene = TextBundle("Text", "needs effect");
  const std::string effect = TextBundle("Effect", "effect");
  // The third field lists what the bundle depends on. Only "ab_scene" is requested below, so
  // "ab_effect" can get into memory only through this entry.
  ShipManifest({{"ab_scene", scene, {"ab_effect"}}, {"ab_effect", effect}});
  Ship("ab_scene", scene);
  Ship("ab_effect", effect);
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_scene", 1}, {"ab_effect", 1}};
  Initialized();
  const auto loader = BundleManager::LoadBundleAsync("ab_scene");
  // The request is not done until its dependencies are loaded too, which is why the effect can be
  // checked straight away.
  ASSERT_TRUE(StepUntil([&] { return loader->IsDone(); }));
  ASSERT_TRUE(loader->Bundle());
  EXPECT_TRUE(IsLoaded("ab_effect"));
  BundleManager::UnloadBundle("ab_scene");
  EXPECT_FALSE(IsLoaded("ab_scene"));
  // The effect was held only on behalf of the scene, so one unload releases both. Had a test also
  // loaded it directly, a reference would be left.
  EXPECT_FALSE(IsLoaded("ab_effect"));
}

// A cached copy of other bytes fails its hash; one larger than the size its manifest records
// is not even read.
TEST_F(BundleFixture, ASpoiledCacheCopyIsDroppedAndTheShippedCopyUsed) {
  // A bundle with one asset called "Text" takes 12 bytes of header and 14 of table (2 + 4 + 8)
  // before its content. "server" makes 26 + 6 = 32 bytes, the size in the manifest. "tamper" has
  // the same length, so it passes the size check and fails on the hash. "server and more" makes 26
  // + 15 = 41 and is refused by size alone.
  const std::string server = TextBundle("Text", "server");
  const std::pair<std::string, std::string> cases[] = {
      {TextBundle("Text", "tamper"), "BundleDownload cached copy of ab_test does not match its hash"},
      {TextBundle("Text", "server and more"),
       "BundleCache " + (m_Data.Path() / "AssetBundles/Android/ab_test/version-13.bundle").string() +
           " has 41 bytes, more than the 32 its bundle may have: removed unread"},
  };
  for (const auto& [cached, logged] : cases) {
    SCOPED_TRACE(logged);
    Restart();
    ShipManifest({{"ab_test", server}});
    Ship("ab_test", TextBundle("Text", "shipped"));
    BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 12}};
    // Version 13 beats the shipped 12, so the server's copy is tried first. The cached one is
    // dropped, the download fails because no server is there, and the shipped copy is the last
    // resort.
    BundleManager::m_VersionTable = {{"ab_test", 13}};
    BundleManager::Cache().WriteVersion("ab_test", 13, cached);
    Initialized();
    EXPECT_EQ(LoadText("ab_test", "Text"), "shipped");
    EXPECT_TRUE(m_Harness->Log().Contains(logged));
    EXPECT_TRUE(m_Harness->Log().ContainsPrefix("Failed downloading bundle ab_test from Android/ab_test: "));
    // The copy must be gone from the disk and not merely ignored. The generous size limit makes
    // sure an empty answer does not come from the size check.
    EXPECT_FALSE(BundleManager::Cache().ReadVersion("ab_test", 13, BundleManager::s_MaxUnsizedBundleBytes));
  }
}

// The manifest has no hash to check a cached copy against: a copy that is not even a bundle
// is dropped like a spoiled bundle, instead of failing every bundle of this and later runs.
TEST_F(BundleFixture, ASpoiledCachedManifestIsDroppedAndTheShippedOneUsed) {
  ShipManifest({{"ab_test", TextBundle("Text", "shipped")}});
  Ship("ab_test", TextBundle("Text", "shipped"));
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 1}};
  // Only the manifest has a newer server version, so only the manifest is looked for in the cache.
  // The test bundle has no server version and comes from the shipped folder.
  BundleManager::m_VersionTable = {{"Android", 2}};
  BundleManager::Cache().WriteVersion("Android", 2, "ZBDL cut short");
  Initialized();
  EXPECT_TRUE(BundleManager::IsManifestNotNull());
  EXPECT_EQ(LoadText("ab_test", "Text"), "shipped");
  EXPECT_TRUE(m_Harness->Log().Contains("BundleDownload cached copy of Android is not a bundle"));
  EXPECT_FALSE(BundleManager::Cache().ReadVersion("Android", 2, BundleManager::s_MaxUnsizedBundleBytes));
}

// The packaged bundles of the game, as the session asks for them.
TEST_F(BundleFixture, ThePackagedEffectAndAudioLoad) {
  // This test leaves the temporary folder: with an empty path the manager falls back to the game's
  // own packaged content. The manifest bundle is named after the platform, so the table must list
  // "Linux" here and not "Android". Both settings have to be in place before the loader is
  // initialised.
  platform::Device::SetPlatformName("Linux");
  BundleManager::SetPackagedContentFolder({});
  BundleManager::m_LocalBundleTable = {{"Linux", 0}, {"ab_flamesparticleeffect", 1}, {"ab_audiozantho", 1}};
  ABFetcherLoaderBase& loader = Initialized();
  std::shared_ptr<const platform::LoadedAsset> effect;
  std::shared_ptr<const platform::LoadedAsset> audio;
  loader.StartRoutine(loader.CheckAndLoadAsset_Callback("ab_flamesparticleeffect", "FlamesParticleEffect",
                                                        [&](auto loaded) { effect = loaded; }));
  loader.StartRoutine(loader.CheckAndLoadAsset_Callback("ab_audiozantho", "ZanthoAudio",
                                                        [&](auto loaded) { audio = loaded; }));
  // The two requests run side by side, and the wait ends only when both pointers are set. A null
  // answer to either would show up here as a timeout.
  ASSERT_TRUE(StepUntil([&] { return effect && audio; }));
  const auto templ = std::dynamic_pointer_cast<const platform::SceneDocumentAsset>(effect);
  ASSERT_TRUE(templ);
  // The asset is a document and not a live object. Instantiate builds the object under the given
  // parent, so its path starts with "Effects".
  platform::GameObject* flames = templ->Instantiate(m_Harness->Find("Effects"));
  ASSERT_TRUE(flames);
  EXPECT_EQ(flames->Name(), "FlamesParticleEffect");
  EXPECT_EQ(flames->Path(), "Effects/FlamesParticleEffect");
  const auto clip = std::dynamic_pointer_cast<const platform::AudioClipAsset>(audio);
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->Length(), 0.0f);
}

}  // namespace
}  // namespace zantho

namespace zantho {
namespace {

TEST_F(BundleFixture, FetchersOutliveTheirScene) {
  // Kept to compare identity later: finding a loader of the same name after the scene change would
  // not prove that it is the same one.
  ABFetcherLoaderBase* top = &Loader();
  // The scene has run a frame: the child loader has been moved to the top when it started.
  EXPECT_EQ(m_Harness->Find("Holder/ChildLoader"), nullptr);
  ABFetcherLoaderBase* child = m_Harness->Get<ABFetcherLoaderBase>("ChildLoader");
  ASSERT_TRUE(child);
  // The child loader leaves its parent while the scene is still starting up. Its next sibling must
  // not be skipped when the list of children shrinks under the walk, and the clip it has played
  // shows that it did start.
  EXPECT_EQ(m_Harness->Get<platform::AudioSource>("Holder/After")->PlayedClips(),
            std::vector<std::string>{"flame"})
      << "the object after a loader is made whole";
  // The new scene replaces the old one, so "Holder" disappears with its remaining children while
  // the two loaders stay. The child loader survives only because it no longer sits under "Holder".
  ASSERT_TRUE(m_Harness->LoadScene("TestWorld"));
  m_Harness->Step();
  EXPECT_EQ(m_Harness->Get<ABFetcherLoaderBase>("Loader"), top);
  EXPECT_EQ(m_Harness->Get<ABFetcherLoaderBase>("ChildLoader"), child)
      << "moved to the top of the kept objects";
  EXPECT_EQ(m_Harness->Find("Holder"), nullptr);
}

TEST_F(BundleFixture, TheRegistryHandsOutOneFetcherAndMakesOneWhenNeeded) {
  ABFetcherLoaderBase& registered = Loader();
  ZanthoStaticData::SetABFetcher(&registered);
  EXPECT_EQ(ZanthoStaticData::GetABFetcher(), &registered);

  platform::GameObject::Destroy(registered.GetGameObject());
  // Destruction takes effect during the next frame, so one step is needed before the registry is
  // checked.
  m_Harness->Step();
  // The field is read directly because GetABFetcher would create a new fetcher and hide the fact
  // that the old one was cleared.
  EXPECT_EQ(ZanthoStaticData::s_ABFetcher, nullptr) << "a destroyed fetcher leaves the registry";
  ABFetcherLoaderBase* made = ZanthoStaticData::GetABFetcher();
  ASSERT_NE(made, nullptr);
  // A new fetcher may well take the destroyed one's address: its name tells them apart.
  EXPECT_EQ(m_Harness->Find("Loader"), nullptr);
  EXPECT_EQ(made->GetGameObject().Name(), "ABFetcher");
  // The new fetcher was registered when it was made, so a second call returns it instead of making
  // another.
  EXPECT_EQ(ZanthoStaticData::GetABFetcher(), made);
  ASSERT_TRUE(m_Harness->LoadScene("TestWorld"));
  EXPECT_EQ(m_Harness->Get<ABFetcherLoaderBase>("ABFetcher"), made) << "kept across scenes";
}

}  // namespace
}  // namespace zantho

namespace zantho {
namespace {

TEST_F(BundleFixture, ScenesOpenFromABundleAdditively) {
  const std::string bytes = test::MakeBundle(
      {{"BundledLevel", platform::BundleAssetKind::Scene, R"({"objects":[{"name":"FromBundle"}]})"}});
  ShipManifest({{"ab_level", bytes}});
  Ship("ab_level", bytes);
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_level", 1}};
  ABFetcherLoaderBase& loader = Initialized();

  int opened = 0;
  // The third argument opens the scene beside the current one. Without it the test scene would be
  // replaced, and the loader is looked up again below.
  loader.StartRoutine(loader.CheckAndLoadLevel_Callback("ab_level", "BundledLevel", true, [&] { ++opened; }));
  ASSERT_TRUE(StepUntil([&] { return opened == 1; }));
  EXPECT_NE(m_Harness->Find("FromBundle"), nullptr);
  EXPECT_NE(m_Harness->Find("Loader"), nullptr) << "opened beside the open scene";
  // The first copy has to be gone before the second opening, or the later search for "FromBundle"
  // would succeed without it. Unloading the scene leaves its bundle in memory.
  ASSERT_TRUE(platform::SceneManager::UnloadScene("BundledLevel"));
  m_Harness->Step();
  EXPECT_EQ(m_Harness->Find("FromBundle"), nullptr);

  // Now the bundle is in memory: the loader opens the scene from it directly.
  int levels = 0;
  loader.levelLoadHandler.Add([&] { ++levels; });
  loader.StartRoutine(loader.CheckAndLoadLevel_Delegate("ab_level", "BundledLevel", true));
  ASSERT_TRUE(StepUntil([&] { return levels == 1; }));
  EXPECT_NE(m_Harness->Find("FromBundle"), nullptr);

  // The bundle is there but the scene is not. The request still finishes and logs the reason, so a
  // waiting routine does not hang.
  const auto missing = BundleManager::LoadLevelAsync("ab_level", "NoSuchLevel", true);
  ASSERT_TRUE(StepUntil([&] { return missing->IsDone(); }));
  EXPECT_TRUE(m_Harness->Log().Contains("There is no scene with name \"NoSuchLevel\" in ab_level"));
}

}  // namespace
}  // namespace zantho

namespace zantho {
namespace {

TEST_F(BundleFixture, AssetsReachTheAssetHandlers) {
  ShipManifest({{"ab_test", TextBundle("Text", "t")}});
  Ship("ab_test", TextBundle("Text", "by handler"));
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 1}};
  ABFetcherLoaderBase& loader = Initialized();
  std::vector<std::string> texts;
  loader.assetLoadHandler.Add([&](std::shared_ptr<const platform::LoadedAsset> asset) {
    const auto text = std::dynamic_pointer_cast<const platform::TextAsset>(asset);
    texts.push_back(text ? text->Text() : "<none>");
  });
  loader.StartRoutine(loader.CheckAndLoadAsset_Delegate("ab_test", "Text"));  // fetched first
  ASSERT_TRUE(StepUntil([&] { return texts.size() == 1; }));
  // This and the next request start without a wait between them. The expected list shows that both
  // are answered and that the answers arrive in the order asked.
  loader.StartRoutine(loader.CheckAndLoadAsset_Delegate("ab_test", "Missing"));  // from memory
  loader.StartRoutine(loader.LoadAssetAsync_Delegate("ab_test", "Text"));
  ASSERT_TRUE(StepUntil([&] { return texts.size() == 3; }));
  EXPECT_EQ(texts, (std::vector<std::string>{"by handler", "<none>", "by handler"}));
}

}  // namespace
}  // namespace zantho

namespace zantho {
namespace {

TEST_F(BundleFixture, WithoutVersionCheckAServerBundleIsCachedByHash) {
  const std::string server = TextBundle("Text", "server");
  ShipManifest({{"ab_test", server}});
  Ship("ab_test", TextBundle("Text", "shipped"));
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 12}};
  BundleManager::m_VersionTable = {{"ab_test", 13}};
  // With the check off, the cache is searched by hash and not by version number. Only a hash entry
  // is written below: a search for version 13 would find nothing, the download would fail and the
  // text would read "shipped".
  BundleManager::m_EnableVersionCheck = false;
  BundleManager::Cache().WriteHash("ab_test", platform::Sha256Hex(server), server);
  Initialized();
  EXPECT_EQ(LoadText("ab_test", "Text"), "server");
}

TEST_F(BundleFixture, TheOverrideFolderWinsWhileActive) {
  ABFetcherLoaderBase& loader = Loader();
  loader.SetAssetbundleFolderURL("https://bundles.example/zantho/AssetBundles/");
  // The override is static and applies to loaders in general, while the folder set just before
  // belongs to this loader. It covers that folder without overwriting it, so switching it off at
  // the end brings the loader's own value back.
  ABFetcherLoaderBase::ActiveOverrideBundleFolderURL(true, "https://127.0.0.1:3102/zantho/AssetBundles/");
  EXPECT_TRUE(m_Harness->Log().Contains(
      "ActiveOverrideBundleFolderURL() _URLhttps://127.0.0.1:3102/zantho/AssetBundles/"));
  EXPECT_EQ(loader.AssetbundleFolderURL(), "https://127.0.0.1:3102/zantho/AssetBundles/");
  loader.StartInitialize();
  // Initialising takes the folder in force at that moment and adds the platform's name, so the
  // override must be set before this step.
  EXPECT_EQ(BundleManager::BaseDownloadingURL(), "https://127.0.0.1:3102/zantho/AssetBundles/Android/");
  ABFetcherLoaderBase::ActiveOverrideBundleFolderURL(false, "");
  EXPECT_EQ(loader.AssetbundleFolderURL(), "https://bundles.example/zantho/AssetBundles/");
}

}  // namespace
}  // namespace zantho

namespace zantho {
namespace {

// The variant starts at the first dot, so "ab_a.b.c" loses both parts and becomes "ab_a". A name
// without a dot is returned unchanged. Adding ".na" twice has the same effect as adding it once.
TEST(BundleNamesTest, KeysAndPostVariants) {
  EXPECT_EQ(BundleManager::RemovePostVariant("ab_localization.english"), "ab_localization");
  EXPECT_EQ(BundleManager::RemovePostVariant("ab_a.b.c"), "ab_a");
  EXPECT_EQ(BundleManager::RemovePostVariant("ab_strategylist"), "ab_strategylist");
  EXPECT_EQ(BundleManager::AddNAPostVariant("ab_audiozantho"), "ab_audiozantho.na");
  EXPECT_EQ(BundleManager::AddNAPostVariant("ab_audiozantho.na"), "ab_audiozantho.na");
}

TEST_F(BundleFixture, ForcedClearingReleasesEverythingAndForgottenErrorsAllowARetry) {
  const std::string good = TextBundle("Text", "good");
  // Both bundles are in the manifest, but only the first is shipped. The second is therefore a
  // known name whose load fails, which is the kind of error the manager remembers.
  ShipManifest({{"ab_a", good}, {"ab_b", good}});
  Ship("ab_a", good);
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_a", 1}, {"ab_b", 1}};
  Initialized();
  EXPECT_EQ(LoadText("ab_a", "Text"), "good");
  // The second load raises the count of "ab_a" to 2, so a single ordinary unload would not remove
  // it. The forced clearing has to ignore the count.
  EXPECT_EQ(LoadText("ab_a", "Text"), "good");
  EXPECT_EQ(LoadText("ab_b", "Text"), "<none>") << "not shipped yet";

  BundleManager::ForceClearAllBundles();
  EXPECT_FALSE(IsLoaded("ab_a")) << "whatever its count";
  Ship("ab_b", good);
  EXPECT_EQ(LoadText("ab_b", "Text"), "<none>") << "the failure is remembered";
  // Clearing the bundles does not clear the remembered failures; that is a step of its own. Only
  // after it is the file, shipped in the meantime, looked at again.
  BundleManager::ClearDownloadingError();
  EXPECT_EQ(LoadText("ab_b", "Text"), "good");
}

}  // namespace
}  // namespace zantho
