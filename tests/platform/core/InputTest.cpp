/*
 * Checks that input flags hold for a single frame, and that a scene document supplied by the
 * caller opens under the name given with it. Both tests drive a headless harness; the input test
 * compares what a sampling behaviour saw, frame by frame.
 */
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Samples the input state inside Update, where game code reads it.
class InputSampler : public Behaviour {
 public:
  // One entry for each Update, left empty when no flag was set.
  std::vector<std::string> seen;

 protected:
  void Update() override {
    std::string frame;
    if (Input::KeyPressedThisFrame(Key::Escape)) frame += "escape down ";
    if (Input::KeyReleasedThisFrame(Key::Escape)) frame += "escape up ";
    if (Input::PointerPressedThisFrame()) frame += "pointer down ";
    if (Input::PointerReleasedThisFrame()) frame += "pointer up ";
    if (Input::IsPointerDown()) frame += "held ";
    seen.push_back(frame);
  }
};

TEST(Input, ThisFrameFlagsLastOneFrame) {
  SceneHarness harness;
  auto& sampler = GameObject::Create("Sampler").AddComponent<InputSampler>();
  harness.PressBackKey();
  harness.Step();
  harness.MovePointer({12, 34});
  harness.SetPointerDown(true);
  harness.Step();
  harness.SetPointerDown(false);
  // Five entries come from only two Step calls: pressing the back key and each pointer change run
  // a frame of their own, while moving the pointer does not.
  EXPECT_EQ(sampler.seen, (std::vector<std::string>{"escape down escape up ", "", "pointer down held ",
                                                    "held ", "pointer up "}));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(12, 34));
}

TEST(SceneDocuments, ASceneFromElsewhereOpensUnderItsName) {
  SceneHarness harness;
  const auto document = SceneFile::Parse(R"({"objects": [{"name": "FromBundle"}]})", "bundle");
  SceneManager::LoadSceneDocument("Bundled", document);
  harness.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Bundled");
  EXPECT_NE(harness.Find("FromBundle"), nullptr);
  // A null document is reported in the log under the requested scene name.
  SceneManager::LoadSceneDocument("Nothing", nullptr);
  EXPECT_TRUE(harness.Log().Contains("LoadSceneDocument() no document for the scene Nothing"));
}

}  // namespace
}  // namespace platform
