// Where a speech bubble goes beside a head: away from the preacher, on the screen, and over
// the preacher only when no side keeps clear.

#include "soapbox/BubblePlacement.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

// A 1280 x 720 screen around the centre, the preacher standing in the middle of it.
constexpr InterfaceRect CONST_Screen{{-640.0f, -360.0f}, {640.0f, 360.0f}};
constexpr InterfaceRect CONST_Preacher{{-60.0f, -40.0f}, {60.0f, 130.0f}};
constexpr glm::vec2 CONST_Bubble{340.0f, 120.0f};

TEST(BubblePlacementTest, TheBubbleStandsBesideTheHeadOnTheSideThatKeepsClear) {
  struct Case {
    const char* name;
    glm::vec2 head;
    glm::vec2 centre;
    bool tailOnTheRight;
  };
  const Case cases[] = {
      {"left of the preacher: to the left", {-200.0f, 60.0f}, {-370.0f, 60.0f}, true},
      {"right of the preacher: to the right", {200.0f, 60.0f}, {370.0f, 60.0f}, false},
      {"near the left edge: the outer side is off screen, so inwards",
       {-500.0f, 60.0f},
       {-330.0f, 60.0f},
       false},
      {"near the right edge: inwards", {520.0f, 60.0f}, {350.0f, 60.0f}, true},
      {"below the preacher: beside it either way, the outer side first",
       {-10.0f, -250.0f},
       {-180.0f, -250.0f},
       true},
  };
  for (const Case& c : cases) {
    const BubblePlacement placement = PlaceBubble(c.head, CONST_Bubble, CONST_Preacher, CONST_Screen);
    EXPECT_FLOAT_EQ(placement.centre.x, c.centre.x) << c.name;
    EXPECT_FLOAT_EQ(placement.centre.y, c.centre.y) << c.name;
    EXPECT_EQ(placement.tailOnTheRight, c.tailOnTheRight) << c.name;
  }
}

TEST(BubblePlacementTest, WhenNoSideKeepsClearTheBubbleIsLiftedOverThePreacherOnTheScreen) {
  // A head right in front of the preacher: either side would cover it.
  const BubblePlacement placement = PlaceBubble({-20.0f, 60.0f}, CONST_Bubble, CONST_Preacher, CONST_Screen);
  EXPECT_TRUE(placement.tailOnTheRight);
  EXPECT_FLOAT_EQ(placement.centre.x, -190.0f);
  EXPECT_FLOAT_EQ(placement.centre.y, CONST_Preacher.max.y + CONST_Bubble.y * 0.5f);
  // A bubble wider than the room left is still put on the screen.
  const BubblePlacement wide = PlaceBubble({-600.0f, 60.0f}, {700.0f, 120.0f}, CONST_Preacher, CONST_Screen);
  EXPECT_FLOAT_EQ(wide.centre.x, -290.0f);
}

}  // namespace
}  // namespace zantho
