/*
 * Checks how scene objects are found by path, how poses pass from parent to child, and in which
 * order component hooks, destruction, clicks and messages happen. The tests build small trees by
 * hand and advance them through a headless harness. Where a test calls Step, the checks before and
 * after it tell immediate effects from those that need a frame. TestProbe components write their
 * hooks to a journal shared by all tests, as the hook's name, a colon and the probe's name, and
 * the tests compare those entries in order.
 */
#include "TestProbe.h"

#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/core/Maths.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace platform {
namespace {

using test::Journal;
using test::TestProbe;

// Each component may differ by up to 0.0001, which absorbs the rounding of the rotation maths.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class GameObjectTest : public ::testing::Test {
 protected:
  // The journal outlives a single test, so entries left from the one before would upset the exact
  // comparisons.
  void SetUp() override { Journal().clear(); }
  SceneHarness m_Harness;
};

TEST_F(GameObjectTest, FindWalksChildNamesInOrder) {
  GameObject& root = GameObject::Create("Root");
  GameObject& a = GameObject::Create("A", &root);
  GameObject& b1 = GameObject::Create("B", &a);
  GameObject::Create("B", &a);
  GameObject& c = GameObject::Create("C", &b1);
  EXPECT_EQ(root.Find("A/B/C"), &c);
  EXPECT_EQ(root.Find("A/B"), &b1);  // the first of equal names
  EXPECT_EQ(root.Find(""), &root);
  EXPECT_EQ(root.Find("A/Missing/C"), nullptr);
  // A search through the scenes starts with the root's own name, while Find on an object starts
  // with its children.
  EXPECT_EQ(GameObject::FindInScenes("Root/A/B/C"), &c);
  EXPECT_EQ(GameObject::FindInScenes("Nobody/A"), nullptr);
  EXPECT_EQ(c.Path(), "Root/A/B/C");
}

TEST_F(GameObjectTest, WorldPoseFollowsParents) {
  GameObject& parent = GameObject::Create("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  GameObject& child = GameObject::Create("Child", &parent);
  // The parent's scale makes this offset (0, 0, 2), its turn makes that (2, 0, 0), and its
  // position brings the result to (12, 0, 0).
  child.GetTransform().SetLocalPosition({0, 0, 1});
  // Turning 90 degrees about up takes forward (+Z) to right (+X).
  EXPECT_TRUE(Near(child.GetTransform().Position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.GetTransform().Forward(), {1, 0, 0}));
  child.GetTransform().SetPosition({10, 4, 0});
  // The child is 4 above the parent in the world. The turn about up leaves that direction alone
  // and the parent's scale of 2 halves it, giving 2.
  EXPECT_TRUE(Near(child.GetTransform().LocalPosition(), {0, 2, 0}));
  // Moving to another parent keeps the world pose.
  GameObject& other = GameObject::Create("Other");
  child.SetParent(&other);
  EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 4, 0}));
  EXPECT_TRUE(Near(child.GetTransform().Forward(), {1, 0, 0}));
  // The factor 2 came from the old parent, so the child has to take it into its own scale when it
  // moves.
  EXPECT_TRUE(Near(child.GetTransform().LossyScale(), {2, 2, 2}));
}

TEST_F(GameObjectTest, LookAtPointsForwardAtTheTarget) {
  GameObject& camera = GameObject::Create("Camera");
  camera.GetTransform().SetPosition({0, 10, -10});
  camera.GetTransform().LookAt({0, 0, 0});
  // The expected direction is target minus position: (0, 0, 0) - (0, 10, -10) = (0, -10, 10).
  EXPECT_TRUE(Near(camera.GetTransform().Forward(), glm::normalize(glm::vec3(0, -10, 10))));
  EXPECT_GT(camera.GetTransform().Up().y, 0.0f);
  // A level right axis together with an up axis above the horizon means the camera looks down
  // without rolling.
  EXPECT_NEAR(camera.GetTransform().Right().y, 0.0f, 1e-5f);
}

TEST_F(GameObjectTest, EulerAnglesRoundTrip) {
  // The angles must come back in the same form, so 270 and 350 may not return as -90 and -10.
  for (const glm::vec3 angles : {glm::vec3(30, 45, 60), glm::vec3(0, 270, 0), glm::vec3(350, 10, 5)}) {
    EXPECT_TRUE(Near(EulerFromQuat(QuatFromEuler(angles)), angles))
        << angles.x << " " << angles.y << " " << angles.z;
  }
}

TEST_F(GameObjectTest, HooksRunInEngineOrder) {
  GameObject& object = GameObject::Create("Object");
  auto& probe = object.AddComponent<TestProbe>();
  // Both hooks run inside AddComponent, before any frame. Nothing follows the colon because this
  // probe has no name.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Create:", "Enable:"}));
  EXPECT_EQ(probe.m_Updates, 0);
  m_Harness.Step();
  EXPECT_EQ(Journal().back(), "Start:");
  EXPECT_EQ(probe.m_Updates, 1);  // Start and Update in the same first frame
  object.SetActive(false);
  m_Harness.Step(3);
  EXPECT_EQ(probe.m_Updates, 1);
  EXPECT_EQ(Journal().back(), "Disable:");
  object.SetActive(true);
  // The object is active again but the component is off, and Update needs both.
  probe.SetEnabled(false);
  m_Harness.Step();
  EXPECT_EQ(probe.m_Updates, 1);
  probe.SetEnabled(true);
  m_Harness.Step();
  EXPECT_EQ(probe.m_Updates, 2);
}

TEST_F(GameObjectTest, StartWaitsUntilTheObjectIsActive) {
  GameObject& parent = GameObject::Create("Parent");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("Child", &parent);
  auto& probe = child.AddComponent<TestProbe>();
  // The child's own flag stays true; only the parent's state keeps it inactive in the hierarchy.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  m_Harness.Step(2);
  // Create does not wait for the object to be active, while Enable and Start do.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Create:"}));
  parent.SetActive(true);
  m_Harness.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Create:", "Enable:", "Start:"}));
  EXPECT_EQ(probe.m_Updates, 1);
}

TEST_F(GameObjectTest, DestroyHappensAtTheEndOfTheFrameChildrenFirst) {
  GameObject& parent = GameObject::Create("Parent");
  parent.AddComponent<TestProbe>().m_Name = "parent";
  GameObject& child = GameObject::Create("Child", &parent);
  child.AddComponent<TestProbe>().m_Name = "child";
  Weak<GameObject> parentHandle(parent);
  Weak<GameObject> childHandle(child);
  m_Harness.Step();
  // Drops the entries from creation and the first frame, so only the teardown is compared below.
  Journal().clear();
  GameObject::Destroy(parent);
  GameObject::Destroy(child);  // also asked for: destroyed once
  EXPECT_TRUE(parentHandle);   // still there until the frame ends
  m_Harness.Step();
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childHandle);
  // Four entries in all also prove that the child, reached through its parent and by its own
  // request, went only once.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"Disable:child", "Destroy:child", "Disable:parent", "Destroy:parent"}));
}

TEST_F(GameObjectTest, DestroyingAComponentLeavesTheObject) {
  GameObject& object = GameObject::Create("Object");
  auto& probe = object.AddComponent<TestProbe>();
  Weak<TestProbe> handle(probe);
  Component::Destroy(probe);
  m_Harness.Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(object.GetComponent<TestProbe>(), nullptr);
  EXPECT_TRUE(GameObject::FindInScenes("Object"));
}

TEST_F(GameObjectTest, ClicksAndPressesReachEnabledBehavioursOfActiveObjects) {
  GameObject& object = GameObject::Create("Button");
  auto& probe = object.AddComponent<TestProbe>();
  m_Harness.Step();
  EXPECT_TRUE(m_Harness.Press("Button"));
  // One press delivers down and then up, and counts as a single click.
  EXPECT_EQ(probe.m_Presses, (std::vector<bool>{true, false}));
  EXPECT_EQ(probe.m_Clicks, 1);
  object.SetActive(false);
  // An inactive object refuses the press, and the click count below stays at 1.
  EXPECT_FALSE(m_Harness.Press("Button"));
  EXPECT_FALSE(m_Harness.Press("Nowhere"));
  EXPECT_TRUE(m_Harness.Log().Contains("SceneHarness Press: no object at Nowhere"));
  EXPECT_EQ(probe.m_Clicks, 1);
}

TEST_F(GameObjectTest, SendMessageCallsNamedMethods) {
  GameObject& object = GameObject::Create("Target");
  auto& probe = object.AddComponent<TestProbe>();
  EXPECT_EQ(object.SendMessage("Hit"), 1);
  EXPECT_EQ(object.SendMessage("Say", "hi"), 1);
  // A name that no method answers to gives 0 and leaves the probe untouched.
  EXPECT_EQ(object.SendMessage("Nothing"), 0);
  EXPECT_EQ(probe.m_Hits, 1);
  EXPECT_EQ(probe.m_Said, (std::vector<std::string>{"hi"}));
}

}  // namespace
}  // namespace platform
