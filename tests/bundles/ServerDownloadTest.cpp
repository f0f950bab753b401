// Bundles fetched from the real zantho-server on loopback: a newer bundle is downloaded,
// cached and reused by the next run without the server; one whose bytes do not match the
// manifest is refused and the shipped copy used.

#include "BundleFixture.h"
#include "ServerProcess.h"

#include "platform/net/HttpClient.h"
#include "platform/services/Sha256.h"

namespace zantho {
namespace {

using test::TextBundle;

class ServerDownloadTest : public test::BundleFixture {
 protected:
  void SetUp() override {
    BundleFixture::SetUp();
    Ship("ab_test", TextBundle("Text", "shipped 12"));
    ShipManifest({{"ab_test", TextBundle("Text", "shipped 12")}});
  }
  // Starts the server on the bundle folder `root` (one folder per platform).
  void StartServer() {
    m_Server =
        std::make_unique<nettest::ServerProcess>(std::vector<std::string>{"--root", m_Root.Path().string()});
    ASSERT_TRUE(m_Server->Ready()) << m_Server->Output();
    Trust(m_Server->CertificateFile());
  }
  // What the server publishes for Android: `bytes` as ab_test, and a manifest whose hash is
  // that of `listed`.
  void Publish(const std::string& bytes, const std::string& listed) {
    test::WriteFile(m_Root.Path() / "Android" / "ab_test", bytes);
    test::WriteFile(m_Root.Path() / "Android" / "Android", test::ManifestBundle({{"ab_test", listed}}));
  }
  // One run of the game's start: tables as start-up fills them, the fetcher pointed at the
  // server's bundle folder (or at a closed port once the server is gone).
  void StartRun(std::optional<int> serverVersion) {
    BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 12}};
    BundleManager::m_VersionTable = {{"Android", 1}};
    if (serverVersion) BundleManager::m_VersionTable["ab_test"] = *serverVersion;
    const std::string base = m_Server ? m_Server->BaseUrl() : std::string("https://127.0.0.1:9/");
    Loader().SetAssetbundleFolderURL(base + "zantho/AssetBundles/");
    Initialized();
  }
  std::vector<std::string> CachedFiles() {
    std::vector<std::string> names;
    const auto folder = m_Data.Path() / "AssetBundles" / "Android" / "ab_test";
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename());
    return names;
  }

  test::TempFolder m_Root;
  std::unique_ptr<nettest::ServerProcess> m_Server;
};

TEST_F(ServerDownloadTest, ANewerBundleIsFetchedCachedAndReusedWithoutTheServer) {
  const std::string newer = TextBundle("Text", "server 13");
  Publish(newer, newer);
  StartServer();
  StartRun(13);
  EXPECT_TRUE(BundleManager::IsManifestNotNull());
  EXPECT_EQ(BundleManager::AssetBundleManifestObject()->GetAssetBundleHash("ab_test"),
            platform::Sha256Hex(newer))
      << "the server's manifest, fetched because its version is newer";
  EXPECT_EQ(LoadText("ab_test", "Text"), "server 13");
  EXPECT_EQ(CachedFiles(), std::vector<std::string>{"version-13.bundle"});
  EXPECT_FALSE(m_Harness->Log().ContainsPrefix("Failed downloading"));

  m_Server->Stop();
  m_Server.reset();
  Restart();
  StartRun(13);
  EXPECT_EQ(LoadText("ab_test", "Text"), "server 13");
  EXPECT_FALSE(m_Harness->Log().ContainsPrefix("Failed downloading")) << "nothing was downloaded";
}

TEST_F(ServerDownloadTest, ABundleKnownToNeitherTableIsCachedByItsHash) {
  const std::string bytes = TextBundle("Text", "unversioned");
  Publish(bytes, bytes);
  StartServer();
  StartRun(std::nullopt);
  BundleManager::m_LocalBundleTable.erase("ab_test");
  EXPECT_EQ(LoadText("ab_test", "Text"), "unversioned");
  EXPECT_EQ(CachedFiles(), std::vector<std::string>{"hash-" + platform::Sha256Hex(bytes) + ".bundle"});

  m_Server->Stop();
  m_Server.reset();
  Restart();
  StartRun(std::nullopt);
  BundleManager::m_LocalBundleTable.erase("ab_test");
  EXPECT_EQ(LoadText("ab_test", "Text"), "unversioned");
}

TEST_F(ServerDownloadTest, BytesThatDoNotMatchTheManifestAreRefusedForTheShippedCopy) {
  const std::string honest = TextBundle("Text", "server 13");
  Publish(TextBundle("Text", "tamper 13"), honest);  // as long as the honest one
  StartServer();
  StartRun(13);
  EXPECT_EQ(LoadText("ab_test", "Text"), "shipped 12");
  EXPECT_TRUE(m_Harness->Log().ContainsPrefix("Failed downloading bundle ab_test from " +
                                              m_Server->BaseUrl() +
                                              "zantho/AssetBundles/Android/ab_test: content hash "));
  EXPECT_TRUE(m_Harness->Log().Contains("BundleDownload uses the shipped copy of ab_test"));
  EXPECT_TRUE(CachedFiles().empty()) << "refused bytes are not cached";
}

// A download is cut off as soon as it passes the bytes its bundle may have: the size the
// manifest records, or for an older manifest without sizes the limit for unsized bundles.
TEST_F(ServerDownloadTest, ADownloadPastItsByteLimitIsCutOffForTheShippedCopy) {
  const std::string small = TextBundle("Text", "server 13");
  const std::string large = TextBundle("Text", std::string(4 << 20, 'x'));
  const auto olderManifest = [](const std::string& bytes) {
    const std::string text = R"({"Bundles":[{"Name":"ab_test","Variant":"","Dependencies":[],"Hash":")" +
                             platform::Sha256Hex(bytes) + R"("}]})";
    return test::MakeBundle({{"AssetBundleManifest", platform::BundleAssetKind::Manifest, text}});
  };
  struct Case {
    const char* name;
    std::string published;
    std::string manifest;
    std::int64_t unsizedLimit;
    const char* loaded;
  };
  const Case cases[] = {
      {"larger than its recorded size", large, test::ManifestBundle({{"ab_test", small}}),
       BundleManager::CONST_DefaultMaxUnsizedBundleBytes, "shipped 12"},
      {"older manifest, larger than the unsized limit", large, olderManifest(large), 1 << 20, "shipped 12"},
      {"older manifest, within the unsized limit", small, olderManifest(small), 1 << 20, "server 13"},
  };
  StartServer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    test::WriteFile(m_Root.Path() / "Android" / "ab_test", c.published);
    test::WriteFile(m_Root.Path() / "Android" / "Android", c.manifest);
    BundleManager::s_MaxUnsizedBundleBytes = c.unsizedLimit;
    StartRun(13);
    EXPECT_EQ(LoadText("ab_test", "Text"), c.loaded);
    const bool refused = std::string(c.loaded) == "shipped 12";
    EXPECT_EQ(m_Harness->Log().Contains("Failed downloading bundle ab_test from " + m_Server->BaseUrl() +
                                        "zantho/AssetBundles/Android/ab_test: response too large"),
              refused);
    EXPECT_EQ(CachedFiles().empty(), refused);
    BundleManager::Cache().Clear();
  }
}

TEST_F(ServerDownloadTest, AMissingServerBundleFallsBackToTheShippedCopy) {
  const std::string newer = TextBundle("Text", "server 13");
  test::WriteFile(m_Root.Path() / "Android" / "Android", test::ManifestBundle({{"ab_test", newer}}));
  StartServer();
  StartRun(13);
  EXPECT_EQ(LoadText("ab_test", "Text"), "shipped 12");
  EXPECT_TRUE(m_Harness->Log().ContainsPrefix("Failed downloading bundle ab_test from "));
}

}  // namespace
}  // namespace zantho
