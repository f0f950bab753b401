// The disk cache of fetched bundles, and the packer that makes the shipped bundles.

#include "BundleTestSupport.h"

#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/BundlePacking.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "platform/services/Sha256.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

// Larger than anything the tests cache, where the limit is not what is tried.
constexpr std::int64_t CONST_AnySize = std::int64_t{1} << 20;

std::string BytesOf(const std::optional<platform::BundleCache::Copy>& copy) {
  return copy ? copy->bytes : "<none>";
}

TEST(BundleCacheTest, KeepsCopiesByVersionAndByHash) {
  test::TempFolder folder;
  const platform::BundleCache cache(folder.Path() / "Android");
  // The hash is that of "v13", yet the bytes stored under it are "by hash". The test thus expects
  // the hash to serve as a key only, and the differing bytes show which of the two copies a read
  // returned.
  const std::string hash = platform::Sha256Hex("v13");
  EXPECT_FALSE(cache.ReadVersion("ab_strategylist", 13, CONST_AnySize));
  ASSERT_TRUE(cache.WriteVersion("ab_strategylist", 13, "v13"));
  ASSERT_TRUE(cache.WriteHash("ab_strategylist", hash, "by hash"));
  EXPECT_EQ(BytesOf(cache.ReadVersion("ab_strategylist", 13, CONST_AnySize)), "v13");
  EXPECT_FALSE(cache.ReadVersion("ab_strategylist", 12, CONST_AnySize)) << "another version is another copy";
  EXPECT_EQ(BytesOf(cache.ReadHash("ab_strategylist", hash, CONST_AnySize)), "by hash");
  EXPECT_FALSE(cache.ReadHash("ab_strategylist", platform::Sha256Hex("other"), CONST_AnySize));

  // Both copies belong to the same bundle name, so removing the version must leave the one kept by
  // hash readable.
  cache.RemoveVersion("ab_strategylist", 13);
  EXPECT_FALSE(cache.ReadVersion("ab_strategylist", 13, CONST_AnySize));
  EXPECT_EQ(BytesOf(cache.ReadHash("ab_strategylist", hash, CONST_AnySize)), "by hash");

  // Nothing but the cached files is left behind (no temporary files).
  std::vector<std::string> names;
  // The walk is recursive because copies lie in a folder per bundle; the folders themselves are
  // skipped.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"hash-" + hash + ".bundle"});
  // Clearing takes away the cache's own root folder too, not just the files in it.
  EXPECT_TRUE(cache.Clear());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Android"));
}

// A copy is hashed as it is read, in pieces, and one larger than its bundle may be is not
// read at all: a spoiled or planted file of any size costs no more than a look at its size.
TEST(BundleCacheTest, ACopyIsHashedWhileReadAndOneOverItsLimitIsRemovedUnread) {
  test::TempFolder folder;
  const platform::BundleCache cache(folder.Path() / "Android");
  // 3 * 1048576 + 5 = 3145733 bytes, so the length is no whole multiple of a mebibyte and a short
  // rest must be read as well.
  std::string bytes(3 * CONST_AnySize + 5, 'z');
  // With equal bytes throughout, pieces joined in the wrong order would go unnoticed; one
  // differing byte at index 1048576 shows it.
  bytes[CONST_AnySize] = 'a';  // a piece boundary
  ASSERT_TRUE(cache.WriteVersion("ab_big", 2, bytes));
  // The limit equals the size exactly, which must still be allowed.
  const auto copy = cache.ReadVersion("ab_big", 2, static_cast<std::int64_t>(bytes.size()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->bytes, bytes);
  EXPECT_EQ(copy->sha256, platform::Sha256Hex(bytes));

  platform::LogCapture log;
  // One byte less, 3145732, is the largest limit that must refuse this file.
  EXPECT_FALSE(cache.ReadVersion("ab_big", 2, static_cast<std::int64_t>(bytes.size()) - 1));
  EXPECT_TRUE(log.Contains("BundleCache " +
                           (folder.Path() / "Android" / "ab_big" / "version-2.bundle").string() +
                           " has 3145733 bytes, more than the 3145732 its bundle may have: removed unread"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Android" / "ab_big" / "version-2.bundle"));
}

// Bundle names become folder names inside the cache, so parent steps, absolute paths, both kinds
// of slash and the empty name must be refused for reading as well as for writing.
TEST(BundleCacheTest, NamesThatWouldLeaveTheFolderAreRefused) {
  test::TempFolder folder;
  const platform::BundleCache cache(folder.Path() / "cache");
  platform::LogCapture log;
  for (const char* name : {"../x", "..", "/tmp/x", "a/b", "a\\b", ""}) {
    EXPECT_FALSE(cache.WriteVersion(name, 1, "bytes")) << name;
    EXPECT_FALSE(cache.ReadVersion(name, 1, CONST_AnySize)) << name;
  }
  EXPECT_TRUE(log.Contains("BundleCache refused the bundle name \"../x\""));
  // The hash becomes part of a file name, so it has to be checked even when the bundle name is
  // good.
  EXPECT_FALSE(cache.WriteHash("ab_ok", "../../../etc/passwd", "bytes"));
  // This is where "../x" would land, seen from the cache folder. The next check shows that refused
  // writes do not even create the cache's root.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "cache"));
}

// Two platforms and two bundles, one of them with a variant in its name and a dependency on the
// other. The files it names are relative to the folder handed to the packer.
std::string PackList() {
  return R"({"platforms":["Android","iOS"],"bundles":[
    {"name":"ab_text","assets":[{"name":"Hello","kind":"text","file":"hello.txt"}]},
    {"name":"ab_loc.english","dependencies":["ab_text"],"assets":[{"name":"Localization","kind":"text","file":"loc.csv"}]}]})";
}

TEST(BundlePackingTest, PacksEveryPlatformWithAManifestOfTrueHashes) {
  test::TempFolder folder;
  test::WriteFile(folder.Path() / "hello.txt", "hello");
  test::WriteFile(folder.Path() / "loc.csv", "KEY,English\n");
  const auto files = platform::PackBundles(PackList(), folder.Path());
  ASSERT_TRUE(files);
  // Two platforms, each with two bundles and one manifest bundle: 2 * (2 + 1) = 6.
  EXPECT_EQ(files->size(), 6u);
  for (const std::string platformName : {"Android", "iOS"}) {
    // The manifest bundle is named after its platform, so its key repeats the name, as in
    // "Android/Android".
    const auto manifestBundle =
        platform::AssetBundle::FromBytes(platformName, files->at(platformName + "/" + platformName));
    ASSERT_TRUE(manifestBundle);
    // The cast gives null for an asset of another type, which the check below turns into a test
    // failure.
    const auto text = std::dynamic_pointer_cast<const platform::TextAsset>(manifestBundle->LoadAsset(
        platform::BundleManifest::CONST_AssetName, platform::BundleAssetKind::Manifest));
    ASSERT_TRUE(text);
    const auto manifest = platform::BundleManifest::Parse(text->Text(), "packed");
    ASSERT_TRUE(manifest);
    // The hash is worked out again from the packed bytes, so a manifest made from anything but the
    // final bundle would fail.
    EXPECT_EQ(manifest->GetAssetBundleHash("ab_text"),
              platform::Sha256Hex(files->at(platformName + "/ab_text")));
    // The pack list has no variant field; the packer has to take "english" from the bundle's name.
    EXPECT_EQ(manifest->Find("ab_loc.english")->Variant, "english");
    EXPECT_EQ(manifest->GetAllDependencies("ab_loc.english"), std::vector<std::string>{"ab_text"});
  }
  // The asset is looked up by its name in the list, "Hello", not by its file, "hello.txt".
  const auto hello = platform::BundleFile::Read(files->at("iOS/ab_text"), "hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->Find("Hello")->bytes, "hello");

  // Compares every path and byte of two runs. The check of the shipped bundles relies on this,
  // since it compares a fresh pack with files made earlier.
  EXPECT_EQ(platform::PackBundles(PackList(), folder.Path()), files) << "packing must be deterministic";

  const auto out = folder.Path() / "out";
  // The result counts the files written: all six into the new folder, then none when the same
  // bytes are there already.
  EXPECT_EQ(platform::WritePackedBundles(*files, out), 6);
  EXPECT_EQ(platform::WritePackedBundles(*files, out), 0) << "unchanged files are not written again";
  EXPECT_EQ(platform::Resources::ReadFile(out / "Android" / "ab_loc.english"),
            files->at("Android/ab_loc.english"));
}

TEST(BundlePackingTest, RefusesBadListsAndMissingInputs) {
  test::TempFolder folder;
  platform::LogCapture log;
  // The list itself is good, but nothing has been written to the folder, so the first input cannot
  // be read.
  EXPECT_FALSE(platform::PackBundles(PackList(), folder.Path())) << "inputs are missing";
  EXPECT_TRUE(log.ContainsPrefix("PackBundles() cannot read "));
  EXPECT_FALSE(platform::PackBundles(
      R"({"platforms":["Android"],"bundles":[{"name":"a","assets":[{"name":"x","kind":"text","file":"../secret"}]}]})",
      folder.Path()));
  EXPECT_TRUE(log.Contains("PackBundles() file outside the resources: ../secret"));
  // Platform names start the output paths, so they are held to the same rule as bundle names.
  EXPECT_FALSE(platform::PackBundles(R"({"platforms":["../up"],"bundles":[]})", folder.Path()));
  EXPECT_FALSE(
      platform::PackBundles(R"({"platforms":[],"bundles":[{"name":"../x","assets":[]}]})", folder.Path()));
  EXPECT_FALSE(platform::PackBundles("{", folder.Path()));
}

// The bundles in the resources folder are what the packer makes of the game's list now.
TEST(BundlePackingTest, ShippedBundlesMatchAFreshPack) {
  // The list is read from the source tree through a path set at build time, while its inputs and
  // the shipped bundles come from the resources folder.
  const auto list = platform::Resources::ReadFile(std::filesystem::path(ZANTHO_SOURCE_DIR) / "tools" /
                                                  "bundle_packer" / "Bundles.json");
  ASSERT_TRUE(list);
  const auto files = platform::PackBundles(*list, platform::Resources::Root());
  ASSERT_TRUE(files);
  for (const std::string platformName : {"Android", "iOS", "Linux"}) {
    EXPECT_TRUE(files->contains(platformName + "/" + platformName)) << platformName;
  }
  // The checks in this loop do not stop the test, so one run names every bundle that is out of
  // date.
  for (const auto& [relative, bytes] : *files) {
    const auto shipped =
        platform::Resources::ReadFile(platform::Resources::Root() / "AssetBundles" / relative);
    // A shipped file that is missing counts as out of date too; testing the optional first keeps
    // it from being read while empty.
    EXPECT_TRUE(shipped && *shipped == bytes)
        << relative << " is out of date: build the target zantho_pack_bundles";
  }
  // Ties the packed asset to the loose text resource, so that both ways of loading the strategy
  // list give the same text.
  const auto strategies = platform::BundleFile::Read(files->at("Linux/ab_strategylist"), "strategies");
  ASSERT_TRUE(strategies);
  EXPECT_EQ(std::string(strategies->Find("StrategyList")->bytes),
            platform::Resources::LoadText("StrategyList"));
}

}  // namespace
}  // namespace zantho
