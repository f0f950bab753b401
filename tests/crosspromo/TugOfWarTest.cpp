#include "crosspromo/TugOfWar.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace zantho {
namespace {

TEST(TugOfWar, TheLargerUnitPullsHarderAsThePlayGoesOn) {
  struct Case {
    int elephant;
    int bard;
    float elapsedSec;
    float jitter;
    float target;
  };
  for (const Case& c :
       std::initializer_list<Case>{{81, 80, 0.0f, 0.05f, 0.0f},
                                   {81, 80, 15.0f, 0.05f, 0.5f},
                                   {120, 80, 30.0f, 0.05f, 1.0f},
                                   {120, 80, 45.0f, 0.05f, 1.0f},  // no further than a full pull
                                   {80, 95, 6.0f, 0.05f, -0.2f},
                                   {90, 90, 20.0f, -0.07f, -0.07f},  // a tie only shakes
                                   {81, 80, -3.0f, 0.05f, 0.0f}}) {
    EXPECT_FLOAT_EQ(TugOfWar::TargetRatio(c.elephant, c.bard, c.elapsedSec, c.jitter), c.target)
        << c.elephant << " against " << c.bard << " at " << c.elapsedSec << " s";
  }
}

// The frame time is the share of the way moved in one frame; a frame longer than a second
// (a hitch, a window held still) must land on the target, not past it.
TEST(TugOfWar, ALongFrameCannotOvershootTheTarget) {
  struct Case {
    float current;
    float target;
    float deltaSec;
    float moved;
  };
  for (const Case& c : std::initializer_list<Case>{{0.0f, 1.0f, 0.5f, 0.5f},
                                                   {0.0f, 1.0f, 1.0f / 60.0f, 1.0f / 60.0f},
                                                   {0.0f, 1.0f, 2.5f, 1.0f},
                                                   {0.5f, -0.5f, 3.0f, -0.5f},
                                                   {0.2f, 0.8f, 1.0f, 0.8f},
                                                   {0.2f, 0.8f, -1.0f, 0.2f}}) {
    EXPECT_FLOAT_EQ(TugOfWar::MoveRatio(c.current, c.target, c.deltaSec), c.moved)
        << c.current << " towards " << c.target << " in " << c.deltaSec << " s";
  }
}

}  // namespace
}  // namespace zantho
