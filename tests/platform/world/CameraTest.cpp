/*
 * Checks how a camera maps world points to the screen and back, and which layers and cameras count
 * as drawn. The screen is fixed at 1000 by 500, an aspect of 2, so the expected pixels can be
 * worked out by hand. A projected point carries its distance from the camera in z.
 */
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/Input.h"
#include "platform/world/Camera.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Every component must lie within eps, as trigonometry and matrix inverses leave small rounding
// errors.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1000, 500); }
  // The screen size is shared by the whole process, so later tests get the usual one back.
  void TearDown() override { Screen::SetSize(1280, 720); }
  Camera& MakeCamera(const char* name) {
    GameObject& object = GameObject::Create(name);
    return object.AddComponent<Camera>();
  }
  SceneHarness m_Harness;
};

TEST_F(CameraTest, PerspectiveProjectsTheViewCentreAndEdges) {
  Camera& camera = MakeCamera("Camera");
  camera.GetTransform().SetPosition({0, 0, -10});
  // Straight ahead: the middle of the screen, at its distance.
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 0, 0}), {500, 250, 10}));
  // The top edge at distance 10 lies tan(30 degrees) * 10 above the axis.
  const float top = std::tan(glm::radians(30.0f)) * 10.0f;
  EXPECT_TRUE(Near(camera.WorldToViewportPoint({0, top, 0}), {0.5f, 1.0f, 10}));
  EXPECT_TRUE(Near(camera.WorldToViewportPoint({top * 2.0f, 0, 0}), {1.0f, 0.5f, 10}));  // aspect 2
}

TEST_F(CameraTest, ScreenAndWorldRoundTripThroughATurnedCamera) {
  Camera& camera = MakeCamera("Camera");
  camera.GetTransform().SetPosition({3, 10, -10});
  camera.GetTransform().LookAt({0, 0, 0});
  for (const glm::vec3 point : {glm::vec3(0, 0, 0), glm::vec3(2, 1, 3), glm::vec3(-4, 0.5f, 1)}) {
    // The z of the screen point has to go back in: without it a pixel names a whole ray and not
    // one point.
    const glm::vec3 screen = camera.WorldToScreenPoint(point);
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point))
        << point.x << "," << point.y << "," << point.z;
  }
}

TEST_F(CameraTest, OrthographicIgnoresDistanceAndHonoursTheRect) {
  Camera& camera = MakeCamera("UICamera");
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(1.0f);
  camera.SetRect({0.5f, 0.0f, 0.5f, 1.0f});  // right half: 500 x 500 pixels, aspect 1
  EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
  // A size of 1 is half the height, so x = 1 lies at the right edge, 1000, and x = -1 at the left
  // edge of the half, 500.
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({1, 1, 5}), {1000, 500, 5}));
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({-1, -1, 50}), {500, 0, 50}));
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint({750, 250, 0}), {0, 0, 0}));
}

TEST_F(CameraTest, LayerMaskAndDepthOrder) {
  Camera& world = MakeCamera("World");
  Camera& ui = MakeCamera("UI");
  world.SetDepth(0);
  ui.SetDepth(5);
  // Clears bit 8 and leaves the others set.
  world.SetCullingMask(~(1 << 8));
  EXPECT_FALSE(world.DrawsLayer(8));
  EXPECT_TRUE(world.DrawsLayer(0));
  // Layer 40 has no bit in a mask of 32, and shifting that far would be undefined, so the answer
  // must be false.
  EXPECT_FALSE(world.DrawsLayer(40));
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&world, &ui}));
  // A camera on an inactive object drops out of the list.
  ui.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&world}));
}

}  // namespace
}  // namespace platform
