#pragma once
// A bundle manager test: a fresh engine with the scene "TestBundles" (two fetchers), the
// platform "Android", a temporary data folder (the cache) and a temporary packaged content
// folder that tests fill with shipped bundles.

#include "BundleTestSupport.h"

#include "bundles/ABFetcherLoaderBase.h"
#include "bundles/BundleManager.h"
#include "platform/backends/headless/SceneHarness.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zantho::test {

class BundleFixture : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override;
  // A new run: the engine, the manager, the registry and the scene start over (the
  // temporary folders stay).
  void Restart();
  // Trusts the certificate now and in every restarted run, as the game's setting does.
  void Trust(const std::filesystem::path& certificate);

  // Writes a shipped copy.
  void Ship(const std::string& name, const std::string& bytes);
  void ShipManifest(const std::vector<ManifestSpec>& bundles) { Ship("Android", ManifestBundle(bundles)); }
  // The loader of the test scene, initialised (frames stepped until it says so).
  ABFetcherLoaderBase& Initialized(const std::string& path = "Loader");
  ABFetcherLoaderBase& Loader(const std::string& path = "Loader");
  // Steps frames until `done` holds (at most `frames`); false when it never did.
  bool StepUntil(const std::function<bool()>& done, int frames = 600);
  // The text asset `asset` of `bundle`, as the loader hands it over ("<none>" for nothing).
  std::string LoadText(const std::string& bundle, const std::string& asset);
  bool IsLoaded(const std::string& name);

  TempFolder m_Content;
  TempFolder m_Data;
  std::unique_ptr<platform::SceneHarness> m_Harness;
  std::filesystem::path m_TrustedCertificate;
};

}  // namespace zantho::test
