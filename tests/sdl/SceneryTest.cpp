// The street's scenery kept as a picture in the software renderer: drawn again only when
// a box or the camera changes, giving the very pixels drawing it gives, and drawn at half
// the resolution in a frame where it changes (unless the frame is to be kept whole).

#include "ScreenFixture.h"

#include "platform/backends/sdl/SceneryLayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Device.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace platform::test {
namespace {

int DifferentPixels(const Screenshot& a, const Screenshot& b) {
  int different = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Rgb p = a.At(x, y);
      const Rgb q = b.At(x, y);
      different += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
    }
  }
  return different;
}

using SceneryTest = ScreenFixture;

TEST_F(SceneryTest, KeptSceneryIsDrawnAgainOnlyWhenABoxOrTheCameraMovesAndLooksAsDrawn) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlNearGround"));
  const SceneryLayer* scenery = m_Backend.Painter()->Scenery();
  ASSERT_NE(scenery, nullptr) << "the virtual display draws with the software renderer";
  GameObject* wall = m_Harness->Find("Wall");
  GameObject* camera = m_Harness->Find("Camera");
  ASSERT_NE(wall, nullptr);
  ASSERT_NE(camera, nullptr);
  // Frames of no time: nothing moves but what a step below moves.
  for (int i = 0; i < 3; ++i) m_Backend.Frame(0.0);
  ASSERT_EQ(scenery->Redraws(), 1u) << "kept from the second frame of the same scenery on";
  const Screenshot kept = Capture();

  struct Step {
    const char* what;
    GameObject* object;
    glm::vec3 offset;
  };
  const Step steps[] = {{"a wall moved", wall, {0.5f, 0.0f, 0.0f}},
                        {"the camera moved", camera, {0.0f, 0.3f, 0.0f}}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Transform& transform = step.object->GetTransform();
    const glm::vec3 before = transform.LocalPosition();
    const std::uint64_t redraws = scenery->Redraws();
    transform.SetLocalPosition(before + step.offset);
    // The first frame of a change is drawn as it is, at the full resolution in a frame
    // that is kept as a screenshot; the picture is drawn from the next frame on.
    ASSERT_TRUE(Device::RequestScreenshot(testing::TempDir() + "zantho-scenery-change.png"));
    m_Backend.Frame(0.0);
    EXPECT_EQ(scenery->Redraws(), redraws);
    const Screenshot drawn = Capture();
    EXPECT_GT(DifferentPixels(drawn, kept), 1000) << "the change shows";
    m_Backend.Frame(0.0);
    EXPECT_EQ(scenery->Redraws(), redraws + 1);
    EXPECT_EQ(DifferentPixels(Capture(), drawn), 0) << "the picture gives the pixels drawing gives";
    m_Backend.Frame(0.0);
    EXPECT_EQ(scenery->Redraws(), redraws + 1) << "not drawn again while nothing changes";

    // Moved back in a frame at half the resolution: the change shows, coarser; the first
    // still frame is the exact picture again.
    transform.SetLocalPosition(before);
    m_Backend.Frame(0.0);
    const Screenshot coarse = Capture();
    EXPECT_GT(DifferentPixels(coarse, drawn), 1000) << "the move back shows at once";
    EXPECT_GT(DifferentPixels(coarse, kept), 0) << "drawn at half the resolution";
    m_Backend.Frame(0.0);
    EXPECT_EQ(DifferentPixels(Capture(), kept), 0) << "back where it was, it looks as it did";
  }
}

}  // namespace
}  // namespace platform::test
