// Animators, sounds, effects, renderers, meshes and touch areas from a real scene file.

#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/ProcessState.h"
#include "platform/time/EngineResets.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Mesh.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Renderer.h"
#include "platform/world/WorldRegistration.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Gives each test its own harness with the TestWorld scene loaded. The order in SetUp matters: the
// engine resets are registered before ResetAll runs, and the component types before the scene that
// uses them is loaded.
class WorldSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineResets();
    RegisterWorldComponents();
    ProcessState::ResetAll();
    ASSERT_TRUE(m_Harness.LoadScene("TestWorld"));
  }
  SceneHarness m_Harness;
};

TEST_F(WorldSceneTest, AnimatorPlaysStatesByNameOrHashAtANormalisedTime) {
  auto* animator = m_Harness.Get<Animator>("Character");
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentStateName(), "Stay");  // the default state
  m_Harness.Step(60);                               // one second of a two-second state
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);

  animator->Play(Animator::StringToHash("Walking_down"), 0, 0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "Walking_down");
  animator->SetSpeed(2.0f);
  // Six frames are 0.1 s, doubled to 0.2 s of state time, which is 0.4 of a 0.5 s state. It is
  // added to the 0.25 that Play started from, so the speed change affects a state already running.
  m_Harness.Step(6);  // 0.1 s at double speed of a 0.5 s state
  EXPECT_NEAR(animator->NormalizedTime(), 0.25f + 0.4f, 1e-4f);

  // Playing an unknown state leaves the current one running and logs the state and the object by
  // name.
  animator->Play("Flying");
  EXPECT_EQ(animator->CurrentStateName(), "Walking_down");
  EXPECT_TRUE(m_Harness.Log().Contains("Animator.Play() no state Flying on Character"));
  EXPECT_EQ(Animator::StringToHash("Stay"), Animator::StringToHash("Stay"));
  EXPECT_NE(Animator::StringToHash("Stay"), Animator::StringToHash("stay"));
}

TEST_F(WorldSceneTest, SoundPlaysForItsClipLength) {
  auto* audio = m_Harness.Get<AudioSource>("Character");
  EXPECT_FALSE(audio->IsPlaying());
  audio->Play();
  // 14 frames are about 0.233 s, just short of the 0.25 s clip, so the next single frame is the
  // one that ends it.
  m_Harness.Step(14);
  EXPECT_TRUE(audio->IsPlaying());
  m_Harness.Step(1);  // 15 frames = 0.25 s
  EXPECT_FALSE(audio->IsPlaying());
  audio->PlayOneShot("Ding");
  // The list holds the source's own clip from Play() and then the one-shot, in the order they were
  // started.
  EXPECT_EQ(audio->PlayedClips(), (std::vector<std::string>{"Step", "Ding"}));
}

TEST_F(WorldSceneTest, ParticleEffectStopsAfterItsDuration) {
  auto* effect = m_Harness.Get<ParticleSystem>("Character");
  EXPECT_FALSE(effect->IsPlaying());  // not played on awake
  effect->Play();
  // The effect lasts 30 frames, or 0.5 s: still playing after 29, stopped after one more.
  m_Harness.Step(29);
  EXPECT_TRUE(effect->IsPlaying());
  m_Harness.Step(1);
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(WorldSceneTest, PausedParticleEffectHoldsItsTimeUntilPlayedAgain) {
  auto* effect = m_Harness.Get<ParticleSystem>("Character");
  effect->Play();
  m_Harness.Step(12);
  effect->Pause();
  const float held = effect->Time();
  m_Harness.Step(60);  // well past its duration: a paused effect does not run out
  EXPECT_TRUE(effect->IsPaused());
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_FLOAT_EQ(effect->Time(), held);
  // Play after Pause starts over at zero; it does not resume from the held time.
  effect->Play();
  EXPECT_FALSE(effect->IsPaused());
  EXPECT_FLOAT_EQ(effect->Time(), 0.0f);
}

TEST_F(WorldSceneTest, InstanceMaterialsLeaveTheSharedOnesAlone) {
  auto* body = m_Harness.Get<SkinnedMeshRenderer>("Character/Body");
  auto* twin = m_Harness.Get<MeshRenderer>("Twin");
  ASSERT_EQ(body->SharedMaterials().size(), 2u);
  EXPECT_EQ(body->SharedMaterials()[0], twin->SharedMaterial());  // one shared material
  EXPECT_EQ(body->SharedMaterials()[0]->MainTexture(), "Test/Body");
  EXPECT_EQ(body->SharedMaterials()[1]->MainTexture(), "Test/Face");

  // The colour is written through the renderer's own material instance. The next Materials() call
  // must return that same instance with the change kept, while the twin's shared material stays
  // white. The instance still carries the texture of the material it came from.
  body->Materials()[0]->SetColor("_MainColor", Color::Black());
  EXPECT_EQ(body->Materials()[0]->GetColor("_MainColor"), Color::Black());
  EXPECT_EQ(twin->SharedMaterial()->GetColor("_MainColor"), Color::White());
  EXPECT_EQ(body->Materials()[0]->MainTexture(), "Test/Body");
}

TEST(Mesh, TrianglesMustNameExistingVertices) {
  LogCapture log;
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
  EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
  // Three vertices allow indices 0 to 2, so 3 is refused, and so is a list whose length is not a
  // multiple of three. Both failures leave the earlier triangle in place, hence the count of 1.
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
  EXPECT_FALSE(mesh.SetTriangles({0, 1}));
  EXPECT_EQ(mesh.TriangleCount(), 1u);
  EXPECT_EQ(mesh.BoundsMax(), glm::vec3(1, 2, 0));
  EXPECT_TRUE(log.Contains("Mesh.SetTriangles() index out of the vertices"));
}

TEST(BoxCollider, ContainsPointsOfItsTurnedScaledBox) {
  SceneHarness harness;
  GameObject& object = GameObject::Create("Mark");
  object.GetTransform().SetPosition({10, 0, 0});
  object.GetTransform().SetLocalEulerAngles({0, 0, 90});
  object.GetTransform().SetLocalScale({2, 2, 2});
  auto& box = object.AddComponent<BoxCollider>();
  // Scale 2 gives 4 x 2 = 8 by 1 x 2 = 2, and the quarter turn about z puts the long side along y.
  // Around (10, 0, 0) the box reaches 1 in x and 4 in y: 3.9 up is inside, 3 sideways is outside.
  // With no depth, a z offset of 0.5 is outside too.
  box.SetSize({4, 1, 0});  // flat, 8 x 2 world units, turned upright
  EXPECT_TRUE(box.Contains({10, 3.9f, 0}));
  EXPECT_FALSE(box.Contains({13, 0, 0}));
  EXPECT_FALSE(box.Contains({10, 0, 0.5f}));
}

}  // namespace
}  // namespace platform
