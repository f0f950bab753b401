// The session clock, pausing, the introduction counter and the arrival of passers-by.

#include "SessionFixture.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/world/Renderer.h"

#include <set>

namespace zantho::test {
namespace {

using SessionClockTest = SessionFixture;

// The clock runs at half speed, so the 70 seconds of a plain round take 140 real ones. The check
// interval doubles from 1 to 2 for the same reason.
TEST_F(SessionClockTest, AThinkersRoundLasts140SecondsOfRealTime) {
  Player().IsThinker = true;
  Open();
  EXPECT_EQ(Session().MaxButtonNumber(), 1);
  EXPECT_FLOAT_EQ(Session().ElapsedTimeScale(), 0.5f);
  EXPECT_FLOAT_EQ(Session().CheckElapsedInterval(), 2.0f);
  EXPECT_TRUE(m_Harness.Find("UIRoot/PlayerOptionBankParent/PlayerOptionScrollView/SingleAnswerController")
                  ->ActiveSelf());
  m_Harness.StepSeconds(61.0f);
  // 61 real seconds count as 30.5, leaving 39.5; the label rounds up to 40.
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "40");
  // This makes 138.5 real seconds, or 69.25 on the session clock, just short of the end. The next
  // 3 bring it to 70.75, past 70, and the label stops at 0 instead of going negative.
  m_Harness.StepSeconds(77.5f);
  EXPECT_FALSE(Session().IsNormalTimerStop());
  m_Harness.StepSeconds(3.0f);
  EXPECT_TRUE(Session().IsNormalTimerStop());
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "0");
}

TEST_F(SessionClockTest, TheLastTenSecondsShowTheBigCountDown) {
  Open();
  // 15 seconds are left here, so the big number is still blank. After 62.5 seconds 7.5 are left,
  // which both labels round up to 8.
  m_Harness.StepSeconds(55.0f);
  EXPECT_EQ(LabelText("UIRoot/CountDownNumber"), "");
  m_Harness.StepSeconds(7.5f);
  EXPECT_EQ(LabelText("UIRoot/CountDownNumber"), LabelText("UIRoot/Header/TimeLabel"));
  EXPECT_EQ(LabelText("UIRoot/CountDownNumber"), "8");
}

TEST_F(SessionClockTest, APauseDoesNotCountAgainstTheRound) {
  Open();
  // Stopping in the middle of a second keeps the label steady: 64.5 left shows 65, and so does
  // 64.2 after the 0.3 seconds that follow the resume.
  m_Harness.StepSeconds(5.5f);
  const float before = Session().ElapsedTime();
  const std::string shown = LabelText("UIRoot/Header/TimeLabel");
  ASSERT_TRUE(m_Harness.Press("UIRoot/Header/PauseButton"));
  EXPECT_TRUE(Session().IsPause());
  m_Harness.StepSeconds(10.0f);
  EXPECT_FALSE(m_Harness.Find("UIRoot/ReplayPanel")->ActiveSelf());
  EXPECT_FLOAT_EQ(m_Harness.Get<platform::Panel>("UIRoot/PausePanel")->Alpha(), 1.0f);
  for (SoapBoxCustomerAI* customer : Present()) EXPECT_FALSE(customer->Enabled());
  ASSERT_TRUE(m_Harness.Press("UIRoot/PausePanel/Window/ResumeButton"));
  EXPECT_FALSE(Session().IsPause());
  // A small tolerance allows for frames around the two presses, while the 10 paused seconds would
  // miss it by far.
  EXPECT_NEAR(Session().ElapsedTime(), before, 0.1f);
  m_Harness.StepSeconds(0.3f);
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), shown);
  EXPECT_TRUE(m_Harness.Find("UIRoot/ReplayPanel")->ActiveSelf());
  for (SoapBoxCustomerAI* customer : Present()) EXPECT_TRUE(customer->Enabled());
}

TEST_F(SessionClockTest, TheIntroductionCounterRunsOverTheFirstSixSessions) {
  // Replaces the fixture's -1, which stands for a player who is past the introduction.
  Store().SetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, 0);
  // The first five sessions bring a fixed set of kinds each.
  const std::vector<std::set<std::string>> kinds{{"YoungMan", "YoungWoman"},
                                                 {"AdultMan", "AdultWoman"},
                                                 {"OldMan", "OldWoman"},
                                                 {"OldWoman", "AdultWoman", "YoungWoman"},
                                                 {"YoungMan", "YoungWoman", "AdultMan", "AdultWoman"}};
  // The stored counter carries over from one Open to the next. Sessions 0 to 4 leave 1 to 5,
  // session 5 shows the panel and leaves -1, and session 6 checks that -1 stays and the panel does
  // not return.
  for (int session = 0; session < 7; ++session) {
    SCOPED_TRACE(session);
    Open();
    // Open runs only the set-up frame; the first passer-by arrives in the frame after it.
    m_Harness.Step();
    const int expected = session < 5 ? session + 1 : -1;
    EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction), expected);
    if (session < 5) {
      ASSERT_FALSE(Present().empty());
      EXPECT_TRUE(kinds[static_cast<size_t>(session)].count(Present()[0]->m_Data.PrefabName));
    }
    m_Harness.StepSeconds(1.0f);
    const float alpha = m_Harness.Get<platform::Panel>("UIRoot/IntroductionPanel")->Alpha();
    // Comparing two bools checks both directions: the panel must be visible in session 5 and faded
    // out in all the others.
    EXPECT_EQ(alpha > 0.5f, session == 5);
  }
}

TEST_F(SessionClockTest, ArrivalsNeverExceedTheStandingSpots) {
  ZanthoStaticData::s_SoapBoxSceneExtraSec = 300;
  // The scene is loaded without Open because the spots must be removed before the first frame, in
  // which the controller counts them.
  ASSERT_TRUE(m_Harness.LoadScene("SoapBox"));
  platform::GameObject* spots = m_Harness.Find("World/StandingSpots");
  while (spots->Children().size() > 3) spots->Children().back()->SetParent(nullptr);
  m_Harness.Step();
  EXPECT_EQ(Session().CustomerUpperLimit(), 3);
  // Moves the clock 200 seconds on. At the 30 seconds per extra passer-by that BringCustomers
  // reckons with, this would allow more than three, so the spots become the limit.
  Session().PostponeElapsedTime(-200.0f, true);
  size_t most = 0;
  for (int i = 0; i < 60 * 30; ++i) {
    m_Harness.Step();
    // The peak is kept because passers-by may leave again. Over 30 seconds it must equal 3, which
    // shows that the limit is reached as well as respected.
    most = std::max(most, Present().size());
  }
  EXPECT_EQ(Session().MaxCustomerNumNow(), 3);
  EXPECT_EQ(most, 3u);
}

TEST_F(SessionClockTest, WithNobodyPresentTheNextArrivesAtOnce) {
  Open();
  m_Harness.Step();
  ASSERT_EQ(Present().size(), 1u);
  Present()[0]->TryDestroy();
  // The removal is waited for, so that the gap is measured from the moment the street is really
  // empty.
  ASSERT_TRUE(StepUntil([&] { return Present().empty(); }, 1.0f));
  const float gone = Session().ElapsedTime();
  ASSERT_TRUE(StepUntil([&] { return !Present().empty(); }, 1.0f));
  EXPECT_LT(Session().ElapsedTime() - gone, 0.1f);
  // Numbering goes on after Customer_0, so the name proves that this is a new arrival.
  EXPECT_EQ(Present()[0]->GetGameObject().Name(), "Customer_1");
}

TEST_F(SessionClockTest, OneMoreMayComeWhenAllPresentHaveTurnedToStone) {
  Open();
  m_Harness.Step();
  ASSERT_EQ(Present().size(), 1u);
  ASSERT_EQ(Session().MaxCustomerNumNow(), 1);
  SoapBoxCustomerAI& first = *Present()[0];
  Stand(first, 5.0f);
  // A recognition of 5 cannot absorb a line worth -50, which ends this listener as inactive.
  first.TryApplyStrategy(Line(-50));
  ASSERT_TRUE(first.IsState(SoapBoxCustomerState::EndInActive));
  // The stone look is the scene's stone material.
  auto* body = first.GetGameObject().GetComponentInChildren<platform::Renderer>();
  ASSERT_NE(body, nullptr);
  ASSERT_FALSE(body->SharedMaterials().empty());
  // rfind with position 0 matches only at the start, so the material name may carry a suffix.
  EXPECT_EQ(body->SharedMaterials()[0]->Name().rfind("Street/StoneBody", 0), 0u)
      << body->SharedMaterials()[0]->Name();
  // Longer than the check interval of 1 second, so the limit has been worked out again: one
  // allowed plus one frozen gives 2. The stone figure stays in the list, so the newcomer makes two
  // present.
  m_Harness.StepSeconds(1.1f);
  EXPECT_EQ(Session().CalculateFreezeCustomer(), 1);
  EXPECT_EQ(Session().MaxCustomerNumNow(), 2);
  EXPECT_TRUE(StepUntil([&] { return Present().size() == 2; }, 6.0f));
}

// The turn is remembered across scene loads: the first and third departures go straight to the
// room, the second takes the detour and keeps the room as its target.
TEST_F(SessionClockTest, LeavingGoesToTheRoomAndEverySecondTimeThroughTheAdvertisement) {
  Open();
  Session().TryGoRoom();
  EXPECT_EQ(LoadingSetting::s_SceneName, "Room");
  EXPECT_EQ(LoadingSetting::s_CrossAdvertisementTarget, "");
  Open();
  Session().TryGoRoom();
  EXPECT_EQ(LoadingSetting::s_SceneName, "TarnwickCrossAdvertisement");
  EXPECT_EQ(LoadingSetting::s_CrossAdvertisementTarget, "Room") << "the mini-game must lead on to the room";
  Open();
  Session().TryGoRoom();
  EXPECT_EQ(LoadingSetting::s_SceneName, "Room");
}

}  // namespace
}  // namespace zantho::test

namespace zantho::test {
namespace {

TEST_F(SessionClockTest, PauseAfterTheEndDoesNotRestartTheRound) {
  Open();
  Session().AddMoneyNumber(50);
  // 71.5 seconds pass the 70 of a plain round, and by then the session's 50 has reached the
  // player's own money. A restarted round would show as a running timer, a label above 0 or a
  // changed sum.
  m_Harness.StepSeconds(71.5f);
  ASSERT_TRUE(Session().IsNormalTimerStop());
  const int money = Player().Money;
  ASSERT_EQ(money, 50);
  ASSERT_TRUE(m_Harness.Press("UIRoot/Header/PauseButton"));
  m_Harness.StepSeconds(2.0f);
  EXPECT_TRUE(Session().IsNormalTimerStop());
  EXPECT_EQ(Player().Money, money);
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "0");
}

}  // namespace
}  // namespace zantho::test
