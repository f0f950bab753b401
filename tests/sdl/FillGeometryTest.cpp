// Filled sprites show the share of their rectangle that their fill amount says, from
// the side or the angle their direction says.

#include "platform/backends/headless/SceneHarness.h"
#include "platform/backends/sdl/WidgetPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessState.h"
#include "platform/time/EngineResets.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetRegistration.h"

#include <cmath>
#include <gtest/gtest.h>

namespace platform::test {
namespace {

// Area of a fan (a polygon starting at its first point).
float Area(const std::vector<glm::vec2>& points) {
  // Shoelace sum: each edge adds a cross product, and the modulo joins the last point to the
  // first. The corners (-50,-50), (-20,-50), (-20,50), (-50,50) add 1500 - 2000 + 1500 + 5000 =
  // 6000, so the area is 3000. The absolute value makes the winding direction irrelevant.
  float twice = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2& a = points[i];
    const glm::vec2& b = points[(i + 1) % points.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) * 0.5f;
}

// Even-odd test: a ray from p towards larger x flips the answer at each edge it crosses, and an
// empty polygon covers nothing. In a rectangle from x = -50 to -20, the point (-40, 0) crosses
// only the right edge and is inside.
bool Covers(const std::vector<glm::vec2>& polygon, const glm::vec2& p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[j];
    // The two ends must lie on different sides of p.y, which skips level edges and so keeps the
    // division from meeting a zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// One sprite of the scene TestSdlFills per case (100 x 100 around its centre), and a
// point inside and one outside what it should fill.
struct FillCase {
  // Serves as the object's name under "Fills/" and as the test's suffix, so it must be unique and
  // hold only letters, digits or underscores.
  const char* name;
  float amount;
  glm::vec2 filledPoint;
  glm::vec2 emptyPoint;
};

class FillGeometryTest : public testing::TestWithParam<FillCase> {
 protected:
  void SetUp() override {
    RegisterEngineResets();
    RegisterWidgetComponents();
    ProcessState::ResetAll();
    ASSERT_TRUE(m_Harness.LoadScene("TestSdlFills"));
  }
  SceneHarness m_Harness;
};

TEST_P(FillGeometryTest, CoversItsShareFromItsSide) {
  const FillCase& c = GetParam();
  const Sprite* sprite = m_Harness.Get<Sprite>(std::string("Fills/") + c.name);
  ASSERT_NE(sprite, nullptr);
  // Catches a scene file and a case table that no longer agree, before the geometry is blamed.
  ASSERT_FLOAT_EQ(sprite->FillAmount(), c.amount);
  const std::vector<glm::vec2> polygon = WidgetPainter::FilledPolygon(*sprite, sprite->LocalBounds());
  EXPECT_NEAR(Area(polygon), 100.0f * 100.0f * c.amount, 1.0f);
  // The area alone cannot tell one side from the other: 0.3 from the left or from the right both
  // give 3000.
  EXPECT_TRUE(Covers(polygon, c.filledPoint));
  EXPECT_FALSE(Covers(polygon, c.emptyPoint));
}

// Points are relative to the sprite's centre with y upwards. The corner case's two points mirror
// each other across the diagonal y = x. A full sprite has no empty point within its 100 x 100, so
// (60, 0) lies beyond its edge.
INSTANTIATE_TEST_SUITE_P(Directions, FillGeometryTest,
                         testing::Values(FillCase{"HorizontalFromTheLeft", 0.3f, {-40, 0}, {0, 0}},
                                         FillCase{"HorizontalInvertedFromTheRight", 0.3f, {40, 0}, {0, 0}},
                                         FillCase{"VerticalFromTheBottom", 0.5f, {0, -25}, {0, 25}},
                                         FillCase{"VerticalInvertedFromTheTop", 0.5f, {0, 25}, {0, -25}},
                                         FillCase{"QuarterClockwiseFromTheTop", 0.25f, {25, 25}, {-25, 25}},
                                         FillCase{"ThreeQuartersClockwise", 0.75f, {-25, -25}, {-25, 25}},
                                         FillCase{"QuarterAnticlockwise", 0.25f, {-25, 25}, {25, 25}},
                                         FillCase{"HalfOfTheHalfCircle", 0.5f, {-25, 25}, {25, 25}},
                                         FillCase{"HalfOfTheCorner", 0.5f, {-10, 40}, {40, -10}},
                                         FillCase{"Full", 1.0f, {-45, -45}, {60, 0}}),
                         [](const testing::TestParamInfo<FillCase>& info) {
                           return std::string(info.param.name);
                         });

// Runs once without a parameter, so GetParam() must not be called here.
TEST_F(FillGeometryTest, NothingFilledDrawsNothing) {
  const Sprite* sprite = m_Harness.Get<Sprite>("Fills/Empty");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(WidgetPainter::FilledPolygon(*sprite, sprite->LocalBounds()).empty());
}

}  // namespace
}  // namespace platform::test
