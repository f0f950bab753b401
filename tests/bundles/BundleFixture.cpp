/*
 * Gives bundle tests a run of the engine they can restart at will, and helpers that step it frame
 * by frame until asynchronous work is done. A restart drops the harness and the process-wide state
 * but keeps the two folders, so a test can carry cached files into a new run. Tables and other
 * static settings of the manager must be filled after a restart and before the loader is
 * initialised.
 */
#include "BundleFixture.h"

#include "app/ComponentTypes.h"
#include "platform/net/HttpClient.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Device.h"

namespace zantho::test {

// The path is remembered because Restart resets the process state and has to hand the certificate
// over again.
void BundleFixture::Trust(const std::filesystem::path& certificate) {
  m_TrustedCertificate = certificate;
  platform::HttpClient::SetExtraCaFile(certificate);
}

void BundleFixture::Restart() {
  // The old engine goes before the shared state is reset, and the new one is made only after it.
  m_Harness.reset();
  ResetProcessState();
  m_Harness = std::make_unique<platform::SceneHarness>();
  platform::Device::SetPlatformName("Android");
  platform::DataDirectory::Set(m_Data.Path());
  BundleManager::SetPackagedContentFolder(m_Content.Path());
  if (!m_TrustedCertificate.empty()) platform::HttpClient::SetExtraCaFile(m_TrustedCertificate);
  ASSERT_TRUE(m_Harness->LoadScene("TestBundles"));
  m_Harness->Step();
}

void BundleFixture::TearDown() {
  m_Harness.reset();
  ResetProcessState();
}

void BundleFixture::Ship(const std::string& name, const std::string& bytes) {
  WriteFile(m_Content.Path() / "AssetBundles" / "Android" / name, bytes);
}

ABFetcherLoaderBase& BundleFixture::Loader(const std::string& path) {
  ABFetcherLoaderBase* loader = m_Harness->Get<ABFetcherLoaderBase>(path);
  // Throwing ends the test with the path in the message, as a reference cannot stand for a missing
  // loader.
  if (loader == nullptr) throw std::runtime_error("no loader at " + path);
  return *loader;
}

ABFetcherLoaderBase& BundleFixture::Initialized(const std::string& path) {
  ABFetcherLoaderBase& loader = Loader(path);
  loader.StartInitialize();
  EXPECT_TRUE(StepUntil([&] { return loader.IsInitialized(); }));
  return loader;
}

// The condition is tested before each step and once more after the last, so one that already holds
// costs no frame.
bool BundleFixture::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    m_Harness->Step();
    // Downloads need real time to pass between frames.
    if (platform::HttpClient::InFlightCount() > 0) platform::HttpClient::WaitForActivity(10);
  }
  return done();
}

std::string BundleFixture::LoadText(const std::string& bundle, const std::string& asset) {
  ABFetcherLoaderBase& loader = Loader();
  bool answered = false;
  std::string text = "<none>";
  loader.StartRoutine(loader.CheckAndLoadAsset_Callback(bundle, asset, [&](auto loaded) {
    answered = true;
    if (const auto textAsset = std::dynamic_pointer_cast<const platform::TextAsset>(loaded))
      text = textAsset->Text();
  }));
  EXPECT_TRUE(StepUntil([&] { return answered; })) << bundle << "/" << asset << " never answered";
  return text;
}

bool BundleFixture::IsLoaded(const std::string& name) {
  std::string error;
  return BundleManager::GetLoadedBundle(name, error) != nullptr;
}

}  // namespace zantho::test
