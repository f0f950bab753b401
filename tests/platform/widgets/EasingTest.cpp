/*
 * Checks easing curves at both ends, outside the range and, for four of them, at an inner point.
 */
#include "platform/widgets/Easing.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EasingTest, EveryCurveRunsFromZeroToOneAndClamps) {
  for (auto curve : {TweenCurve::Linear, TweenCurve::EaseIn, TweenCurve::EaseOut, TweenCurve::EaseInOut,
                     TweenCurve::BounceIn, TweenCurve::BounceOut}) {
    EXPECT_NEAR(ApplyCurve(curve, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(ApplyCurve(curve, 1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(ApplyCurve(curve, -1.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(ApplyCurve(curve, 2.0f), 1.0f, 1e-5f);
  }
}

TEST(EasingTest, ShapesDifferWhereTheyShould) {
  // A quarter of the way in, ease-in must lag behind the linear share and ease-out must lead it,
  // so swapped formulas fail here.
  EXPECT_FLOAT_EQ(ApplyCurve(TweenCurve::Linear, 0.25f), 0.25f);
  EXPECT_LT(ApplyCurve(TweenCurve::EaseIn, 0.25f), 0.25f);
  EXPECT_GT(ApplyCurve(TweenCurve::EaseOut, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(ApplyCurve(TweenCurve::EaseInOut, 0.5f), 0.5f);
}

}  // namespace
}  // namespace platform
