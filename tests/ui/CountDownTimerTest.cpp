/*
 * Checks the countdown arithmetic on times handed in by the caller, so no clock or scene is
 * needed. Rewind puts the due time at now plus the interval; readiness and remaining time are
 * measured against that due time, and elapsed time from one interval before it. Postponing shifts
 * the due time only, and the active flag takes no part in any of this.
 */
#include "ui/CountDownTimer.h"

#include <gtest/gtest.h>
#include <limits>

namespace zantho {
namespace {

// A fresh timer is due at 0, hence ready at 0.001 but not at 0 itself.
TEST(CountDownTimerTest, NeverRewoundIsReadyAtOnceAndDueIsStrict) {
  CountDownTimer timer;
  EXPECT_TRUE(timer.IsReady(0.001f));
  EXPECT_FALSE(timer.IsReady(0.0f));
  EXPECT_EQ(timer.IntervalSec(), std::numeric_limits<float>::max());
  timer.SetIntervalSec(3.0f);
  EXPECT_EQ(timer.NextTime(), 0.0f);  // setting the interval does not move the due time
  timer.Rewind(10.0f);
  EXPECT_EQ(timer.NextTime(), 13.0f);
  EXPECT_FALSE(timer.IsReady(13.0f));
  EXPECT_TRUE(timer.IsReady(13.01f));
}

TEST(CountDownTimerTest, RemainingAndElapsedWithAndWithoutTheFloor) {
  CountDownTimer timer(4.0f);
  timer.Rewind(1.0f);  // due at 5
  struct Case {
    float now;
    float remaining, remainingFloored, elapsed, elapsedFloored;
  };
  // At 7 the timer is 5 - 7 = -2 from due and 7 - (5 - 4) = 6 past its start. Only negative
  // results are floored, as at 0, where elapsed is -1.
  for (const Case& c : {Case{2.0f, 3.0f, 3.0f, 1.0f, 1.0f}, Case{5.0f, 0.0f, 0.0f, 4.0f, 4.0f},
                        Case{7.0f, -2.0f, 0.0f, 6.0f, 6.0f}, Case{0.0f, 5.0f, 5.0f, -1.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(timer.RemainingTime(c.now, false), c.remaining) << c.now;
    EXPECT_FLOAT_EQ(timer.RemainingTime(c.now, true), c.remainingFloored) << c.now;
    EXPECT_FLOAT_EQ(timer.Elapsedtime(c.now, false), c.elapsed) << c.now;
    EXPECT_FLOAT_EQ(timer.Elapsedtime(c.now, true), c.elapsedFloored) << c.now;
  }
}

TEST(CountDownTimerTest, PostponeMovesTheDueTimeBothWaysAndTheFlagIsTheOwners) {
  CountDownTimer timer(2.0f);
  timer.Rewind(0.0f);
  timer.Postpone(1.5f);
  EXPECT_FLOAT_EQ(timer.NextTime(), 3.5f);
  timer.PostponeNextTime(-3.0f);
  EXPECT_FLOAT_EQ(timer.NextTime(), 0.5f);
  EXPECT_TRUE(timer.IsReady(1.0f));
  EXPECT_FALSE(timer.IsActive());
  timer.Active(true);
  EXPECT_TRUE(timer.IsActive());
  EXPECT_TRUE(timer.IsReady(1.0f));
  timer.SetIsActive(false);
  EXPECT_FALSE(timer.IsActive());
}

}  // namespace
}  // namespace zantho
