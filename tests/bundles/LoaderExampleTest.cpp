// The plain loader that initialises itself when it starts: it points the manager at the
// data folder, waits for the manifest and keeps its object across scenes.

#include "BundleFixture.h"

#include "bundles/LoaderExample.h"
#include "platform/core/GameObject.h"
#include "platform/services/DataDirectory.h"
#include "platform/time/Waits.h"

namespace zantho {
namespace {

using test::BundleFixture;
using test::TextBundle;

TEST_F(BundleFixture, APlainLoaderInitialisesItselfWhenItStartsAndOutlivesItsScene) {
  ShipManifest({{"ab_test", TextBundle("Text", "shipped")}});
  Ship("ab_test", TextBundle("Text", "shipped"));
  BundleManager::m_LocalBundleTable = {{"Android", 0}, {"ab_test", 1}};

  platform::GameObject& object = platform::GameObject::Create("PlainLoader");
  LoaderExample& loader = object.AddComponent<LoaderExample>();
  ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestNotNull(); }));
  EXPECT_EQ(BundleManager::BaseDownloadingURL(), platform::DataDirectory::Get().string() + "/Android/");
  EXPECT_NE(BundleManager::AssetBundleManifestObject()->Find("ab_test"), nullptr);

  ASSERT_TRUE(m_Harness->LoadScene("TestWorld"));
  m_Harness->Step();
  ASSERT_EQ(m_Harness->Get<LoaderExample>("PlainLoader"), &loader) << "kept across scenes";

  std::string text = "<none>";
  bool answered = false;
  loader.StartRoutine(loader.LoadAssetAsync_Callback("ab_test", "Text", [&](auto asset) {
    answered = true;
    if (const auto textAsset = std::dynamic_pointer_cast<const platform::TextAsset>(asset))
      text = textAsset->Text();
  }));
  ASSERT_TRUE(StepUntil([&] { return answered; }));
  EXPECT_EQ(text, "shipped");
}

}  // namespace
}  // namespace zantho
