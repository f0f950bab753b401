// The manifest: parsing, dependency lists, and refusal of names that could leave a folder.

#include "BundleTestSupport.h"

#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/BundleName.h"
#include "platform/services/Log.h"
#include "platform/services/Sha256.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

using platform::BundleManifest;

// A well-formed hash for entries whose bundles do not exist; parsing looks at its form only.
const std::string CONST_Hash = platform::Sha256Hex("x");

// The dependencies are raw JSON, quotes included, such as "b","c", and an empty string gives an
// empty list. Nothing is escaped, so names must not hold quotes or backslashes. No size is
// written.
std::string Entry(const std::string& name, const std::string& variant, const std::string& dependencies,
                  const std::string& hash = CONST_Hash) {
  return R"({"Name":")" + name + R"(","Variant":")" + variant + R"(","Dependencies":[)" + dependencies +
         R"(],"Hash":")" + hash + R"("})";
}
// Puts a comma before each entry but the first, so no entries give an empty list and two give one
// comma.
std::string Document(const std::vector<std::string>& entries) {
  std::string text = R"({"Bundles":[)";
  for (std::size_t i = 0; i < entries.size(); ++i) text += (i > 0 ? "," : "") + entries[i];
  return text + "]}";
}

// Other tests compare hashes made by this same function on both sides, which a wrong algorithm
// would pass. Fixed values tie it to real SHA-256 in lower-case hex.
TEST(ManifestTest, Sha256OfKnownText) {
  EXPECT_EQ(platform::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(platform::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(ManifestTest, ParsesBundlesVariantsAndDependencies) {
  const auto manifest =
      BundleManifest::Parse(Document({Entry("ab_localization.english", "english", ""),
                                      Entry("ab_localization.traditionalchinese", "traditionalchinese", ""),
                                      Entry("ab_scene", "", R"("ab_effect","ab_audio")"),
                                      Entry("ab_effect", "", R"("ab_audio")"), Entry("ab_audio", "", "")}),
                            "test");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->GetAllAssetBundles().size(), 5u);
  EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(),
            (std::vector<std::string>{"ab_localization.english", "ab_localization.traditionalchinese"}));
  // ab_audio is reached twice, directly and through ab_effect, but must be listed once.
  EXPECT_EQ(manifest->GetAllDependencies("ab_scene"), (std::vector<std::string>{"ab_effect", "ab_audio"}));
  EXPECT_EQ(manifest->GetAllDependencies("ab_audio"), std::vector<std::string>{});
  EXPECT_EQ(manifest->GetAssetBundleHash("ab_audio"), CONST_Hash);
  // An unknown bundle gives an empty hash rather than a failure, so callers have to tell the two
  // apart.
  EXPECT_EQ(manifest->GetAssetBundleHash("ab_missing"), "");

  // Writing, parsing and writing again must give the same text, so no field is lost or reordered
  // on the way.
  const auto again = BundleManifest::Parse(manifest->ToText(), "again");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ToText(), manifest->ToText());
}

// Manifests made before sizes were recorded read as sizing nothing: their bundles get the
// limit for unsized ones.
TEST(ManifestTest, SizesAreRecordedAndOlderManifestsWithoutThemStillRead) {
  // Spelled out by hand because Entry() writes no size.
  const std::string sized =
      R"({"Name":"ab_sized","Variant":"","Dependencies":[],"Hash":")" + CONST_Hash + R"(","Size":1234})";
  const auto manifest = BundleManifest::Parse(Document({Entry("ab_old", "", ""), sized}), "sizes");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->Find("ab_old")->Size, 0);
  // The second argument is the fallback, used for a size of 0 and for an unlisted bundle. A
  // recorded size wins even when it is larger, as 1234 over 77.
  EXPECT_EQ(manifest->ByteLimit("ab_old", 77), 77);
  EXPECT_EQ(manifest->ByteLimit("ab_sized", 77), 1234);
  EXPECT_EQ(manifest->ByteLimit("ab_unlisted", 77), 77);
  // The match runs to the closing brace, which fixes the size as the last field, written as a
  // plain number.
  EXPECT_NE(manifest->ToText().find(R"("Hash":")" + CONST_Hash + R"(","Size":1234})"), std::string::npos);
}

TEST(ManifestTest, DependencyCyclesEnd) {
  const auto manifest = BundleManifest::Parse(
      Document({Entry("a", "", R"("b")"), Entry("b", "", R"("c")"), Entry("c", "", R"("a","b")")}), "cycle");
  ASSERT_TRUE(manifest);
  // From a the walk goes to b, then c, which points back to a and b. Both are already known, so it
  // ends, and a is not listed as its own dependency.
  EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"b", "c"}));
}

TEST(ManifestTest, BundleNames) {
  for (const char* good : {"ab_localization", "ab_localization.english", "Android", "a-b.c_d", "x"}) {
    EXPECT_TRUE(platform::IsSafeBundleName(good)) << good;
  }
  // Covers more than path steps: a hidden file, a trailing dot, a drive letter, percent-escaped
  // dots, a space and a line break.
  for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "/etc/passwd", ".hidden", "a..b", "a.", "a b",
                          "C:x", "%2e%2e", "a\nb"}) {
    EXPECT_FALSE(platform::IsSafeBundleName(bad)) << bad;
  }
  // Every character here is allowed, so only the length of 129 can be the reason for refusal.
  EXPECT_FALSE(platform::IsSafeBundleName(std::string(129, 'a')));
}

// A manifest document and the end of the log line that its refusal must leave.
struct Refusal {
  std::string text;
  std::string reason;
};

TEST(ManifestTest, RefusesUnsafeOrMalformedManifestsWhole) {
  // The first case puts a good entry before the bad one: a single bad entry must refuse the whole
  // document, not just be dropped.
  const std::vector<Refusal> cases = {
      {Document({Entry("ab_ok", "", ""), Entry("../x", "", "")}), "bad bundle name \"../x\""},
      {Document({Entry("/abs", "", "")}), "bad bundle name \"/abs\""},
      {Document({Entry("a/b", "", "")}), "bad bundle name \"a/b\""},
      {Document({Entry("ab_ok", "", R"("../../etc")")}), "bad dependency name \"../../etc\" of ab_ok"},
      {Document({Entry("ab_ok", "", "", "ABC")}), "bad hash for ab_ok"},
      {R"({"Bundles":[{"Name":"ab_ok","Hash":")" + CONST_Hash + R"(","Size":-1}]})", "bad size for ab_ok"},
      {Document({Entry("ab_loc.english", "french", "")}),
       "variant \"french\" does not end the name ab_loc.english"},
      {Document({Entry("ab_ok", "", ""), Entry("ab_ok", "", "")}), "bundle named twice: ab_ok"},
      {R"({"Bundles":[{"Name":5}]})", "not a manifest document"},
      {R"({"Other":[]})", "not a manifest document"},
      {R"([1,2])", "not a manifest document"},
  };
  for (const Refusal& refusal : cases) {
    // A new capture for each case, so a message logged by an earlier case cannot satisfy this one.
    platform::LogCapture log;
    EXPECT_FALSE(BundleManifest::Parse(refusal.text, "m")) << refusal.text;
    EXPECT_TRUE(log.Contains("BundleManifest::Parse() m: " + refusal.reason))
        << refusal.text << " -> " << (log.Lines().empty() ? "" : log.Lines().back().text);
  }
  platform::LogCapture log;
  // Only the start of the message is compared, leaving the rest of its wording free.
  EXPECT_FALSE(BundleManifest::Parse("{not json", "m"));
  EXPECT_TRUE(log.ContainsPrefix("BundleManifest::Parse() m: not JSON"));
}

// Manifests built in code must keep the same rules as parsed ones, here for a repeated name and an
// unsafe one.
TEST(ManifestTest, AddRefusesWhatParseRefuses) {
  platform::LogCapture log;
  BundleManifest manifest;
  EXPECT_TRUE(manifest.Add({"ab_a", "", {}, CONST_Hash}));
  EXPECT_FALSE(manifest.Add({"ab_a", "", {}, CONST_Hash}));
  EXPECT_FALSE(manifest.Add({"..", "", {}, CONST_Hash}));
  // The refused entries must leave the manifest as it was, with the first ab_a alone in it.
  EXPECT_EQ(manifest.Entries().size(), 1u);
}

}  // namespace
}  // namespace zantho
