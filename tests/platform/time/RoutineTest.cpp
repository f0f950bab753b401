/*
 * Drives coroutine routines frame by frame through a SceneHarness and checks when they resume,
 * stop or disappear. StartRoutine runs a routine of an Owner to its first wait, and later Step
 * calls carry it on while it records its progress. A RoutineScheduler::Count() of zero shows that
 * no routine is left waiting. The last two tests use the harness without routines, for
 * asynchronous scene loading and for objects kept across scene changes.
 */
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class Owner : public Behaviour {
 public:
  std::vector<std::string> steps;
  bool flag = false;

  Routine Frames() {
    steps.push_back("begin");
    co_await WaitFrames(2);
    steps.push_back("after 2 frames");
  }
  Routine Seconds() {
    co_await WaitSeconds(0.5f);
    steps.push_back("at " + std::to_string(GameClock::FrameCount()));
  }
  Routine Inner() {
    steps.push_back("inner begin");
    co_await WaitFrames(1);
    steps.push_back("inner end");
  }
  Routine Outer() {
    // Inner runs as part of this routine, and Outer goes on in the same frame in which Inner ends,
    // without losing a frame in between.
    co_await Inner();
    steps.push_back("outer after inner");
    co_await WaitUntil([this] { return flag; });
    steps.push_back("flag seen");
  }
  Routine Load() {
    auto operation = SceneManager::LoadSceneAsync("TestCoreOther");
    // Finishing the load destroys the scene this object lives in, so the routine is dropped while
    // it waits here.
    co_await WaitFor(operation);
    steps.push_back("never: the scene change destroyed the owner");
  }
  // Static because the owner is already destroyed when the test checks it; a member could no
  // longer be read. The test sets it to 0 before use.
  static inline int s_Resumed = 0;
  Routine CountLater() {
    co_await WaitFrames(2);
    ++s_Resumed;
  }
  Routine Throws() {
    // The wait moves the throw out of StartRoutine and into a later frame, where the scheduler
    // resumes the routine.
    co_await WaitFrames(1);
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Owner& MakeOwner() { return GameObject::Create("Owner").AddComponent<Owner>(); }
  SceneHarness m_Harness;
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenWaitsFrames) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.Frames());
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"begin"}));
  m_Harness.Step();
  EXPECT_EQ(owner.steps.size(), 1u);
  m_Harness.Step();
  EXPECT_EQ(owner.steps.back(), "after 2 frames");
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, WaitSecondsIsExactUnderTheFixedFrameTime) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.Seconds());
  // 0.5 s is 30 frames of 1/60 s. After 29 frames nothing may have happened, and rounding in the
  // summed time must not delay the wait to frame 31.
  m_Harness.Step(29);
  EXPECT_TRUE(owner.steps.empty());
  m_Harness.Step();
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"at 30"}));  // 30 frames of 1/60 s
}

TEST_F(RoutineTest, TimeScaleStretchesGameTimeWaits) {
  Owner& owner = MakeOwner();
  // At half speed a frame adds 1/120 s of game time, so 0.5 s takes 60 frames, while unscaled time
  // reaches 60/60 = 1 s.
  GameClock::SetTimeScale(0.5f);
  owner.StartRoutine(owner.Seconds());
  m_Harness.Step(59);
  EXPECT_TRUE(owner.steps.empty());
  m_Harness.Step();
  EXPECT_EQ(owner.steps.size(), 1u);
  EXPECT_NEAR(GameClock::UnscaledTime(), 1.0f, 1e-5f);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.Outer());
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"inner begin"}));
  m_Harness.Step();
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"inner begin", "inner end", "outer after inner"}));
  // WaitUntil holds for as long as the condition is false; three more frames change nothing until
  // the flag is set.
  m_Harness.Step(3);
  EXPECT_EQ(owner.steps.size(), 3u);
  owner.flag = true;
  m_Harness.Step();
  EXPECT_EQ(owner.steps.back(), "flag seen");
}

TEST_F(RoutineTest, RoutineOfADestroyedOwnerIsNeverResumed) {
  Owner& owner = MakeOwner();
  Owner::s_Resumed = 0;
  owner.StartRoutine(owner.CountLater());
  GameObject::Destroy(owner.GetGameObject());  // gone at the end of the first frame
  m_Harness.Step(5);
  EXPECT_EQ(Owner::s_Resumed, 0);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, StoppedRoutineDoesNotContinue) {
  Owner& owner = MakeOwner();
  // "begin" is recorded during this call, before the id is returned, so stopping the routine can
  // only prevent the later step.
  const RoutineId id = owner.StartRoutine(owner.Frames());
  owner.StopRoutine(id);
  m_Harness.Step(3);
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, SceneChangeAwaitedByItsOwnSceneEndsTheRoutine) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.Load());
  m_Harness.Step(3);
  // The owner went with its scene and must not be touched here, so the test looks at the scene
  // name and the scheduler instead.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestCoreOther");
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndEndsIt) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.Throws());
  // The exception must not come out of Step: it is logged and ends only the routine that threw it.
  m_Harness.Step(2);
  EXPECT_TRUE(m_Harness.Log().Contains("Routine ended by an exception: boom"));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST(AsyncSceneLoad, StopsAtNinetyPercentUntilActivationIsAllowed) {
  SceneHarness harness;
  auto operation = SceneManager::LoadSceneAsync("TestCoreOther");
  // While activation is held back, the load stays at 0.9, is not done and none of the new scene's
  // objects exist. One frame after it is allowed, the load completes.
  operation->SetAllowSceneActivation(false);
  harness.Step(3);
  EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(harness.Find("OtherRoot"), nullptr);
  operation->SetAllowSceneActivation(true);
  harness.Step();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_NE(harness.Find("OtherRoot"), nullptr);

  // Loading an unknown scene also reaches IsDone, with Failed set, so code waiting for it is not
  // stuck; the active scene stays as it was.
  auto missing = SceneManager::LoadSceneAsync("NoSuchScene");
  harness.Step();
  EXPECT_TRUE(missing->IsDone());
  EXPECT_TRUE(missing->Failed());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestCoreOther");
}

TEST(KeptObjects, SurviveSingleSceneChangesAndAdditiveScenesAddUp) {
  SceneHarness harness;
  ASSERT_TRUE(harness.LoadScene("TestCoreOther"));
  GameObject& kept = GameObject::Create("Kept");
  GameObject::Create("Child", &kept);
  GameObject::DontDestroyOnLoad(kept);
  GameObject& lost = GameObject::Create("Lost");
  // The plain reference dangles once the object is destroyed; the weak handle can still be tested
  // and then reads as false.
  Weak<GameObject> lostHandle(lost);
  ASSERT_TRUE(SceneManager::LoadScene("TestTemplates/TestCoreWidget", LoadSceneMode::Additive));
  harness.Step();
  EXPECT_NE(harness.Find("Widget"), nullptr);
  EXPECT_NE(harness.Find("OtherRoot"), nullptr);
  // A single load clears the added scene as well as the first one. Only "Kept" comes through,
  // together with its child.
  ASSERT_TRUE(harness.LoadScene("TestCoreOther"));
  EXPECT_FALSE(lostHandle);
  EXPECT_EQ(harness.Find("Widget"), nullptr);
  EXPECT_NE(harness.Find("Kept/Child"), nullptr);
}

}  // namespace
}  // namespace platform
