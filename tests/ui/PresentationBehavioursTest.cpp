// The presentation behaviours on a real scene file, driven headless.

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Random.h"
#include "platform/widgets/Label.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "ui/CameraAnimation.h"
#include "ui/CustomerDialogBackgroundDetector.h"
#include "ui/CustomerMaterialHelpers.h"
#include "ui/LocalPositionMoveTo.h"
#include "ui/ShakeObject.h"
#include "ui/TimedDisable.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace zantho {
namespace {

using platform::Color;
using platform::GameObject;

// Compares each axis on its own, not the distance, so a point may be off by nearly eps on all
// three and still pass.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

// The scene's poses, waits and speeds are the source of the numbers expected below, so editing the
// scene file means revisiting them.
class PresentationBehavioursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some tests read or write static fields, such as the stone materials and the demo flag, so
    // the state is reset before the scene loads as well as after the test.
    ResetProcessState();
    // A fixed seed makes the shake's jitter the same in each run.
    platform::Random::Seed(7);
    ASSERT_TRUE(m_Harness.LoadScene("TestPresentation"));
    // This frame counts in the timings below: movers have already travelled one frame, and the
    // coin has already arrived.
    m_Harness.Step();  // the scene starts
  }
  void TearDown() override { ResetProcessState(); }
  // Gives the world position. The object has to exist, since Find returns null for an unknown
  // path.
  glm::vec3 PositionOf(std::string_view path) { return m_Harness.Find(path)->GetTransform().Position(); }

  platform::SceneHarness m_Harness;
};

TEST_F(PresentationBehavioursTest, CameraGoalPoseIsInTheTargetsAxes) {
  auto* animation = m_Harness.Get<CameraAnimation>("Camera");
  // The customer at (2, 0, 4) faces -Z: offset (0, 10, 10) + shift (0, 1, 0) turns to (0, 11, -10).
  EXPECT_TRUE(Near(animation->GoalPosition(), {2, 11, -6}));
  // The look point is the customer's position plus the shift, (2, 0, 4) + (0, 1, 0). Seen from the
  // goal at (2, 11, -6) it lies along (0, -10, 10), the direction checked below.
  EXPECT_TRUE(Near(animation->GoalLookPoint(), {2, 1, 4}));
  // True places the camera within the call, so no step is needed before the checks.
  animation->StartMoveToTarget(true);
  EXPECT_TRUE(Near(PositionOf("Camera"), {2, 11, -6}));
  EXPECT_TRUE(
      Near(m_Harness.Find("Camera")->GetTransform().Forward(), glm::normalize(glm::vec3(0, -10, 10))));
  EXPECT_FALSE(animation->IsInAnimationForward());
  animation->StartMoveBackToOriginal(true);
  EXPECT_TRUE(Near(PositionOf("Camera"), {0, 5, -20}));
  EXPECT_TRUE(Near(m_Harness.Find("Camera")->GetTransform().Forward(), {0, 0, 1}));
}

// The camera starts about 15.36 from its goal. One frame covers 2/60 of that and leaves about
// 14.85.
TEST_F(PresentationBehavioursTest, CameraEasesTowardsTheGoalAndSnapsWhenClose) {
  auto* animation = m_Harness.Get<CameraAnimation>("Camera");
  const glm::vec3 goal = animation->GoalPosition();
  const float before = glm::distance(PositionOf("Camera"), goal);
  animation->StartMoveToTarget(false);
  m_Harness.Step();
  // Each frame covers 2 * dt of what is left.
  EXPECT_NEAR(glm::distance(PositionOf("Camera"), goal), before * (1.0f - 2.0f / 60.0f), 1e-3f);
  EXPECT_TRUE(animation->IsInAnimationForward());

  // From 0.05 away, one eased frame would still leave about 0.048, far outside the tolerance of
  // Near, so only the snap can pass the check.
  m_Harness.Find("Camera")->GetTransform().SetPosition(goal + glm::vec3(0.05f, 0, 0));
  m_Harness.Step();
  EXPECT_TRUE(Near(PositionOf("Camera"), goal));
  EXPECT_FALSE(animation->IsInAnimationForward());
}

TEST_F(PresentationBehavioursTest, CameraEasesHomeWhenNotAskedForAtOnce) {
  auto* animation = m_Harness.Get<CameraAnimation>("Camera");
  animation->StartMoveToTarget(true);
  animation->StartMoveBackToOriginal(false);
  m_Harness.Step();
  EXPECT_FALSE(Near(PositionOf("Camera"), {0, 5, -20}, 1.0f));  // on its way, not there
  // In 300 frames easing alone would come within about 0.0006 of home, still more than the
  // tolerance of 0.0001, so this too depends on the snap.
  m_Harness.StepSeconds(5.0f);
  EXPECT_TRUE(Near(PositionOf("Camera"), {0, 5, -20}));
  EXPECT_TRUE(Near(m_Harness.Find("Camera")->GetTransform().Forward(), {0, 0, 1}));
}

TEST_F(PresentationBehavioursTest, ColourHelperTintsOnlyOnChange) {
  auto* helper = m_Harness.Get<SoapBoxCutomerMaterialColorHelper>("Customer");
  auto* body = m_Harness.Get<platform::SkinnedMeshRenderer>("Customer/Body");
  // Compared by pointer below, so Load has to return the very object that the scene's renderer
  // uses.
  const platform::MaterialPtr shared = platform::Material::Load("TestShared");
  helper->TrySetColor(Color::White());  // the colour already set: materials untouched, still shared
  EXPECT_EQ(body->SharedMaterials()[0], shared);

  const Color red{1, 0, 0, 1};
  // A real change gives the renderer materials of its own, one for each slot. That is why they are
  // read from the renderer again and not kept from before.
  helper->TrySetColor(red);
  EXPECT_EQ(helper->GetColor(), red);
  EXPECT_EQ(body->SharedMaterials()[0]->GetColor("_MainColor"), red);
  EXPECT_EQ(body->SharedMaterials()[1]->GetColor("_MainColor"), red);
  EXPECT_EQ(shared->GetColor("_MainColor"), Color::White());  // the shared material is left alone
}

// The stone materials are static templates shared by the customers. Each switch puts copies on the
// renderer and writes the customer's own textures into those, and reverting puts back the very
// same original materials.
TEST_F(PresentationBehavioursTest, StoneLookKeepsTheTexturesAndReverts) {
  auto* stone = m_Harness.Get<SoapBoxCutomerStoneMaterialHelper>("Customer");
  auto* body = m_Harness.Get<platform::SkinnedMeshRenderer>("Customer/Body");
  // A copy of the pointer list, so it keeps the originals alive and comparable after the
  // renderer's slots change.
  const auto originals = body->SharedMaterials();
  stone->TrySwitchToStone();  // the scene has not set the stone materials
  EXPECT_TRUE(m_Harness.Log().Contains("null == s_ReplaceMaterialBody || null == s_ReplaceMaterialFace"));
  EXPECT_EQ(body->SharedMaterials(), originals);

  SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody =
      std::make_shared<platform::Material>("StoneBody");
  SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialFace =
      std::make_shared<platform::Material>("StoneFace");
  stone->TrySwitchToStone();
  ASSERT_EQ(body->SharedMaterials().size(), 2u);
  // The "(Instance)" suffix marks a copy. The template's own _OcclusionMap is still empty below,
  // so one customer's texture cannot show up on another.
  EXPECT_EQ(body->SharedMaterials()[0]->Name(), "StoneBody (Instance)");
  EXPECT_EQ(body->SharedMaterials()[0]->GetTexture("_OcclusionMap"), "Test/Body");
  EXPECT_EQ(body->SharedMaterials()[1]->GetTexture("_OcclusionMap"), "Test/Face");
  EXPECT_EQ(SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody->GetTexture("_OcclusionMap"), "");
  stone->TryRevertOriginal();
  EXPECT_EQ(body->SharedMaterials(), originals);

  // Bare has no renderer to switch, which is logged and otherwise ignored.
  m_Harness.Get<SoapBoxCutomerStoneMaterialHelper>("Bare")->TrySwitchToStone();
  EXPECT_TRUE(m_Harness.Log().Contains("null == r"));
}

// The face is slot 1; slot 0, the body, has to keep its texture through the switch.
TEST_F(PresentationBehavioursTest, FaceHelperSwitchesTheMainTextureOfItsMaterial) {
  auto* face = m_Harness.Get<SoapBoxCutomerFaceMaterialHelper>("Customer");
  auto* body = m_Harness.Get<platform::SkinnedMeshRenderer>("Customer/Body");
  face->TrySwitchSmileTexture();
  EXPECT_EQ(body->SharedMaterials()[1]->MainTexture(), "Faces/Smile");
  EXPECT_EQ(body->SharedMaterials()[0]->MainTexture(), "Test/Body");
  face->TrySwitchDefaultTexture();
  EXPECT_EQ(body->SharedMaterials()[1]->MainTexture(), "Faces/Default");
}

TEST_F(PresentationBehavioursTest, NarrowBubbleLabelTogglesATrailingSpaceWideOneIsLeftAlone) {
  auto* narrow = m_Harness.Get<platform::Label>("Bubble");
  auto* wide = m_Harness.Get<platform::Label>("WideBubble");
  // The premise of the test: 30 is the width that separates the two cases, so a change of font or
  // text in the scene fails here first.
  ASSERT_LT(narrow->PrintedWidth(), 30.0f);
  ASSERT_GE(wide->PrintedWidth(), 30.0f);
  const std::string first = narrow->Text();
  m_Harness.Step();
  const std::string second = narrow->Text();
  EXPECT_NE(first, second);
  // Either text may be the longer one, because the set-up's frame has already run and the starting
  // phase is not fixed.
  EXPECT_EQ(first.size() + 1 == second.size() || second.size() + 1 == first.size(), true);
  m_Harness.Step();
  EXPECT_EQ(narrow->Text(), first);
  EXPECT_EQ(wide->Text(), "abcdefgh");

  // With no label beside it the detector has nothing to work on and switches itself off in its
  // first frame.
  auto& orphan = GameObject::Create("Orphan").AddComponent<CustomerDialogBackgroundDetector>();
  m_Harness.Step();
  EXPECT_FALSE(orphan.Enabled());
}

TEST_F(PresentationBehavioursTest, FlyingElementVanishesOnArrival) {
  // The scene's coin starts 5 from its target, within the check distance of 10: its first
  // frame (the set-up's step) destroyed it.
  EXPECT_EQ(m_Harness.Find("Coin"), nullptr);

  GameObject& far = GameObject::Create("Far");
  auto& mover = far.AddComponent<LocalPositionMoveTo>();
  mover.Setup({0, 0, 0}, {100, 0, 0}, 3.0f);
  m_Harness.Step();
  EXPECT_TRUE(Near(far.GetTransform().LocalPosition(), {5, 0, 0}));  // 3 / 60 of the way
  mover.Setup({0, 0, 0}, {100, 0, 0}, 120.0f);                       // a step that would pass it
  // 120 / 60 is twice the whole way, so without a cap the element would land at 200.
  m_Harness.Step();
  EXPECT_TRUE(Near(far.GetTransform().LocalPosition(), {100, 0, 0}));
}

TEST_F(PresentationBehavioursTest, ShakeEndsWhereItsLastJitterWasAndRemovesOnlyItself) {
  GameObject* shaker = m_Harness.Find("Shaker");
  // A weak handle turns false once the component is destroyed. This ends the loop below, and a raw
  // pointer could not tell.
  platform::Weak<ShakeObject> shake(m_Harness.Get<ShakeObject>("Shaker"));
  shake->Active();
  glm::vec3 last = shaker->GetTransform().LocalPosition();
  int frames = 0;
  // The limit of 100 frames keeps a shake that fails to end from hanging the test.
  while (shake && frames < 100) {
    last = shaker->GetTransform().LocalPosition();
    m_Harness.Step();
    ++frames;
    EXPECT_FLOAT_EQ(shaker->GetTransform().LocalPosition().y, 2.0f);  // horizontal jitter only
  }
  EXPECT_FALSE(shake);
  EXPECT_NEAR(frames, 31, 1);  // 0.5 s of frames
  EXPECT_NE(m_Harness.Find("Shaker"), nullptr);
  // The last frame neither jitters again nor restores the rest position (1, 2, 3), so the object
  // stays up to 0.1 away from where it began.
  EXPECT_EQ(shaker->GetTransform().LocalPosition(), last);
  EXPECT_NE(last, glm::vec3(1, 2, 3));
  EXPECT_LE(glm::distance(last, glm::vec3(1, 2, 3)), 0.1f + 1e-5f);
}

// The wait is bracketed, visible after 0.9 s and hidden after 1.1 s. The second round gives the
// same times only if showing the toast starts the wait afresh.
TEST_F(PresentationBehavioursTest, ShownAgainTheToastHidesAgainAfterItsWait) {
  GameObject* toast = m_Harness.Find("Toast");
  m_Harness.StepSeconds(0.9f);
  EXPECT_TRUE(toast->ActiveSelf());
  m_Harness.StepSeconds(0.2f);
  EXPECT_FALSE(toast->ActiveSelf());
  toast->SetActive(true);
  m_Harness.StepSeconds(0.9f);
  EXPECT_TRUE(toast->ActiveSelf());
  m_Harness.StepSeconds(0.2f);
  EXPECT_FALSE(toast->ActiveSelf());
}

TEST_F(PresentationBehavioursTest, WaitDisableObjectDestroysWhenAsked) {
  // Held weakly because the object itself is destroyed here, not just hidden; a plain pointer
  // would dangle at the last check.
  platform::Weak<GameObject> popup(m_Harness.Find("Popup"));
  m_Harness.StepSeconds(2.0f);
  EXPECT_TRUE(popup);  // hidden: never armed
  popup->SetActive(true);
  // Two seconds hidden did not count towards the wait, or the popup would be gone by now; it goes
  // between 0.45 and 0.55 s after being shown.
  m_Harness.StepSeconds(0.45f);
  EXPECT_TRUE(popup);
  m_Harness.StepSeconds(0.1f);
  EXPECT_FALSE(popup);
}

TEST_F(PresentationBehavioursTest, MotionInWorldOrOwnAxesAndFacingAboutTheVertical) {
  m_Harness.Step(60);  // one more second after the first frame
  // Moved 61 frames at 2 units per second; the parent is turned to face +X.
  const float moved = 2.0f * 61.0f / 60.0f;
  // 2 * 61 / 60 is about 2.033. The wider tolerance allows for rounding summed over 61 frames.
  EXPECT_TRUE(Near(PositionOf("Mover/World"), {0, 0, moved}, 1e-3f));
  EXPECT_TRUE(Near(PositionOf("Mover/Local"), {moved, 0, 0}, 1e-3f));
  const glm::vec3 forward = m_Harness.Find("Watcher")->GetTransform().Forward();
  // Only the horizontal direction to the customer counts, so the watcher turns without tilting.
  EXPECT_TRUE(Near(forward, glm::normalize(glm::vec3(2, 0, 4))));
}

// Letting go after half a second cancels the hold: the second that follows passes without the mode
// turning on. Held for 1.1 s, one switch sets the flag, counts the advertisement as watched and
// shows the panel.
TEST_F(PresentationBehavioursTest, HoldingTheHiddenControlForASecondTurnsOnDemoMode) {
  ASSERT_TRUE(m_Harness.Hold("DemoSwitch"));
  m_Harness.StepSeconds(0.5f);
  ASSERT_TRUE(m_Harness.Release("DemoSwitch"));
  m_Harness.StepSeconds(1.0f);
  EXPECT_FALSE(ZanthoStaticData::s_DemoModeIsActive);

  ASSERT_TRUE(m_Harness.Hold("DemoSwitch"));
  m_Harness.StepSeconds(1.1f);
  EXPECT_TRUE(ZanthoStaticData::s_DemoModeIsActive);
  EXPECT_TRUE(ZanthoStaticData::GetIsWatchedAdvertisementThisTime());
  EXPECT_TRUE(m_Harness.Find("DemoPanel")->ActiveSelf());
  EXPECT_TRUE(m_Harness.Log().Contains("ZanthoStaticData.s_DemoModeIsActive = true"));
}

TEST_F(PresentationBehavioursTest, ClickPlaysTheSound) {
  ASSERT_TRUE(m_Harness.Press("ClickSound"));
  auto* audio = m_Harness.Get<platform::AudioSource>("ClickSound");
  EXPECT_TRUE(audio->IsPlaying());
  // The whole list is compared, so a press that played the clip twice would fail.
  EXPECT_EQ(audio->PlayedClips(), (std::vector<std::string>{"Click"}));
}

// The marker and the customer are seen by different cameras, so their world positions cannot be
// compared. Both are projected to the screen, where x and y have to agree, while the marker's
// local z stays 0 to keep it in the interface plane.
TEST_F(PresentationBehavioursTest, InterfaceMarkerStaysOverTheCustomerOnScreen) {
  m_Harness.Find("Customer")->GetTransform().SetPosition({-3, 1, 6});
  // The marker follows during a frame, so its position is only valid for the moved customer after
  // this step.
  m_Harness.Step();
  auto* world = m_Harness.Get<platform::Camera>("Camera");
  auto* ui = m_Harness.Get<platform::Camera>("UI");
  const glm::vec3 customerOnScreen = world->WorldToScreenPoint({-3, 1, 6});
  const glm::vec3 markerOnScreen = ui->WorldToScreenPoint(PositionOf("UI/Marker"));
  EXPECT_NEAR(markerOnScreen.x, customerOnScreen.x, 1e-2f);
  EXPECT_NEAR(markerOnScreen.y, customerOnScreen.y, 1e-2f);
  EXPECT_FLOAT_EQ(m_Harness.Find("UI/Marker")->GetTransform().LocalPosition().z, 0.0f);
}

// Customer is the control: its absence shows that the old scene was really unloaded, so Keeper was
// carried over and not merely left behind.
TEST_F(PresentationBehavioursTest, KeptObjectOutlivesTheScene) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreOther"));
  EXPECT_NE(m_Harness.Find("Keeper"), nullptr);
  EXPECT_EQ(m_Harness.Find("Customer"), nullptr);
}

}  // namespace
}  // namespace zantho
