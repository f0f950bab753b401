// Listeners on fire: collecting with combos, the duel offer, duels won and lost.

#include "SessionFixture.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Localization.h"

namespace zantho::test {
namespace {

class DuelSceneTest : public SessionFixture {
 protected:
  // Set after the base class has set up, and before any Open. Tests that need the round to end
  // overwrite it with a smaller value before they open the session.
  void SetUp() override {
    SessionFixture::SetUp();
    ZanthoStaticData::s_SoapBoxSceneExtraSec = 300;
  }
  // One listener catches fire; answers it, with the offer it brought up.
  SoapBoxCustomerAI& OnFire() {
    // Recognition starts at 65 and is then raised to 75, because the offer comes from crossing the
    // fire threshold, not from standing above it. The offer is up when this returns, with no step
    // in between. Each call opens a new session, so a listener from an earlier call must not be
    // used afterwards.
    Open();
    m_Harness.Step();
    SoapBoxCustomerAI& customer = *Present().at(0);
    Stand(customer, 65.0f);
    customer.UpdateRecognition(75.0f);
    return customer;
  }
  void AcceptOffer() {
    ASSERT_TRUE(m_Harness.Find("UIRoot/EnterDuelDialog")->ActiveSelf());
    ASSERT_TRUE(m_Harness.Press("UIRoot/EnterDuelDialog"));
    ASSERT_TRUE(Session().IsInDuelMode());
  }
  // A positive line counts as a success and a negative one as a failure. No time passes between
  // the answers, so the pause watched during a duel does not grow here.
  void Answer(int successes, int failures) {
    for (int i = 0; i < successes; ++i) Session().ApplyActionOnDuelCustomer(Line(15));
    for (int i = 0; i < failures; ++i) Session().ApplyActionOnDuelCustomer(Line(-3));
  }
  void WaitForDuelEnd() {
    ASSERT_TRUE(StepUntil([&] { return !Session().IsInDuelMode(); }, 20.0f));
  }
};

TEST_F(DuelSceneTest, ALineSaidToThreeListenersOnFireCollectsThemWithRisingCombos) {
  Open();
  BringCustomers(3);
  const std::vector<SoapBoxCustomerAI*> present = Present();
  ASSERT_EQ(present.size(), 3u);
  int expected = 0;
  for (size_t i = 0; i < 3; ++i) {
    Stand(*present[i], 75.0f);
    // Each further listener hit by the same line pays one multiple more: with 10 cash each, the
    // three would bring 10 + 20 + 30 = 60.
    expected += present[i]->m_Data.Cash * static_cast<int>(i + 1);
  }
  // The row must show buttons and have come to rest before an option is pressed.
  ASSERT_TRUE(
      StepUntil([&] { return !Session().ShownButtons().empty() && !Session().IsButtonAnimating(); }, 6.0f));
  const int moneyBefore = Session().MoneyNumber();
  PressOption();
  // The combos are set during the press itself; only the cash needs time to arrive.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(present[i]->m_Combo, static_cast<int>(i + 1));
  ASSERT_TRUE(StepUntil([&] { return Session().MoneyNumber() == moneyBefore + expected; }, 8.0f))
      << Session().MoneyNumber() << " != " << moneyBefore + expected;
  EXPECT_EQ(LabelText("UIRoot/Header/MoneyNumber"), std::to_string(moneyBefore + expected));
  EXPECT_EQ(Session().FlyingCash(), 0);
  EXPECT_TRUE(Session().CustomerFollowerList().empty());
  const std::string combo = platform::Localization::Get("SoapBox.MessageQueue.ComboCollect");
  // Other messages may be queued before this one, hence the long wait.
  EXPECT_TRUE(StepUntil(
      [&] { return LabelText("UIRoot/MessageQueueParent/Background/MessageContent") == combo; }, 30.0f));
}

TEST_F(DuelSceneTest, CatchingFireBringsAnOfferThatClosesAfterFiveSeconds) {
  SoapBoxCustomerAI& customer = OnFire();
  EXPECT_TRUE(m_Harness.Find("UIRoot/EnterDuelDialog")->ActiveSelf());
  EXPECT_EQ(Session().EnterDuelCandidate(), &customer);
  // The two checks, at 4.8 and 5.2 seconds, enclose the five-second limit.
  m_Harness.StepSeconds(4.8f);
  EXPECT_TRUE(Session().IsDuelOfferShowing());
  m_Harness.StepSeconds(0.4f);
  EXPECT_FALSE(Session().IsDuelOfferShowing());
  EXPECT_FALSE(m_Harness.Press("UIRoot/EnterDuelDialog"));
  EXPECT_FALSE(Session().IsInDuelMode());
}

TEST_F(DuelSceneTest, ADuelHoldsTheSessionClockAndTheCrowd) {
  SoapBoxCustomerAI& partner = OnFire();
  const float before = Session().ElapsedTime();
  AcceptOffer();
  EXPECT_EQ(Session().DuelCustomer(), &partner);
  EXPECT_TRUE(Session().IsNormalTimerStop());
  EXPECT_TRUE(m_Harness.Find("World/PreacherCamera")->ActiveSelf());
  EXPECT_FALSE(partner.Enabled());
  m_Harness.StepSeconds(10.0f);
  // The duel label counts down from 18, so 8 is left after ten seconds.
  EXPECT_EQ(LabelText("UIRoot/DuelHeader/Seconds"), "08");
  EXPECT_EQ(Present().size(), 1u);
  WaitForDuelEnd();
  EXPECT_FALSE(Session().IsNormalTimerStop());
  EXPECT_FALSE(m_Harness.Find("World/PreacherCamera")->ActiveSelf());
  // The duel's seconds must not be added to the session's time; the tolerance leaves room for a
  // few steps around it.
  EXPECT_NEAR(Session().ElapsedTime(), before, 0.1f);
}

struct DuelCase {
  int successes;
  int failures;
  bool won;
};

// Takes the duel helpers from the fixture and the answer counts from the parameter.
class DuelOutcomeTest : public DuelSceneTest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(DuelOutcomeTest, OnlyAClearWinMakesAFollower) {
  const DuelCase c = GetParam();
  SoapBoxCustomerAI& partner = OnFire();
  const std::string kind = partner.m_Data.PrefabName;
  AcceptOffer();
  Answer(c.successes, c.failures);
  EXPECT_EQ(Session().DuelModeSuccessTimes(), c.successes);
  EXPECT_EQ(Session().DuelModeFailTimes(), c.failures);
  WaitForDuelEnd();
  EXPECT_EQ(Session().CustomerFollowerList(),
            c.won ? std::vector<std::string>{kind} : std::vector<std::string>{});
  EXPECT_EQ(Session().FollowerIncreased(), c.won);
  // Won or lost, the partner pays its cash and what its good answers added.
  EXPECT_TRUE(StepUntil([&] { return Session().MoneyNumber() > 0; }, 6.0f));
  EXPECT_EQ(Session().CollectNumber(), c.won ? 1 : 0);
}

// The cases fit a rule of at least three successes and at least three for each failure: 3 to 1 and
// 6 to 2 just win, 5 to 2 falls short of six, and 2 to 0 has too few answers.
INSTANTIATE_TEST_SUITE_P(Answers, DuelOutcomeTest,
                         ::testing::Values(DuelCase{3, 1, true}, DuelCase{2, 0, false}, DuelCase{6, 2, true},
                                           DuelCase{3, 0, true}, DuelCase{5, 2, false},
                                           DuelCase{0, 0, false}));

TEST_F(DuelSceneTest, ThePauseBetweenAnswersIsWatchedAndCostsAnExpertTheDuel) {
  // Both passes fail the connection; only the expert loses the duel by it.
  for (bool expert : {false, true}) {
    SCOPED_TRACE(expert);
    Player().IsExpert = expert;
    OnFire();
    AcceptOffer();
    // An answer restarts the pause. Six seconds into the duel only three have passed since the
    // press, which is still allowed; 2.5 more make 5.5, which is too long.
    m_Harness.StepSeconds(3.0f);
    PressOption();
    m_Harness.StepSeconds(3.0f);
    EXPECT_FALSE(Session().IsDuelConnectionFail());
    EXPECT_TRUE(m_Harness.Log().Lines().empty() ||
                !m_Harness.Log().Contains("m_IsDuelConnectionFail = true"));
    m_Harness.StepSeconds(2.5f);
    EXPECT_TRUE(Session().IsDuelConnectionFail());
    EXPECT_TRUE(m_Harness.Log().Contains("m_IsDuelConnectionFail = true"));
    // Five successes without a failure would win otherwise, so the expert's loss can only come
    // from the pause.
    Answer(5, 0);
    WaitForDuelEnd();
    EXPECT_EQ(Session().CustomerFollowerList().size(), expert ? 0u : 1u);
    // Otherwise the first pass's message would satisfy the check in the second.
    m_Harness.Log().Clear();
  }
}

TEST_F(DuelSceneTest, TheFirstDuelIsWonWithoutAnyAnswer) {
  // With the stored stage at 2 the duel is won without answers, and winning moves the stage on to
  // 3.
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 2);
  SoapBoxCustomerAI& partner = OnFire();
  EXPECT_FALSE(Session().HasGotFollower());
  const int cash = partner.m_Data.Cash;
  const std::string kind = partner.m_Data.PrefabName;
  AcceptOffer();
  WaitForDuelEnd();
  EXPECT_TRUE(Session().HasGotFollower());
  EXPECT_EQ(Session().CustomerFollowerList(), std::vector<std::string>{kind});
  EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle), 3);
  EXPECT_EQ(LoadingSetting::s_PlayStoryIndex, 2);
  // No answer added anything, so the payment is exactly the cash read before the duel.
  EXPECT_TRUE(StepUntil([&] { return Session().MoneyNumber() == cash; }, 6.0f)) << Session().MoneyNumber();
}

TEST_F(DuelSceneTest, AListenerThatFellTwiceGetsNoOfferButMayGetAnIcon) {
  Open();
  m_Harness.Step();
  SoapBoxCustomerAI& customer = *Present().at(0);
  Stand(customer, 50.0f);
  // Two lines that lower recognition bring the count to 2, which rules out the offer even though
  // 75 is reached afterwards.
  customer.TryApplyStrategy(Line(-1));
  customer.TryApplyStrategy(Line(-1));
  ASSERT_EQ(customer.m_RecognitionDecreaseTimes, 2);
  customer.UpdateRecognition(75.0f);
  EXPECT_FALSE(Session().IsDuelOfferShowing());
  // An icon is possible but not certain, so none or one is accepted.
  EXPECT_LE(Session().Interactives().size(), 1u);
}

TEST_F(DuelSceneTest, APauseInsideADuelHoldsTheDuelClockToo) {
  OnFire();
  const float before = Session().ElapsedTime();
  AcceptOffer();
  m_Harness.StepSeconds(5.0f);
  // The same call pauses and resumes, depending on the current state.
  Session().TryPause();
  EXPECT_TRUE(Session().IsPause());
  m_Harness.StepSeconds(10.0f);
  Session().TryPause();
  EXPECT_FALSE(Session().IsPause());
  m_Harness.Step();
  // 18 - 5 = 13; had the ten paused seconds counted, 3 would be shown.
  EXPECT_EQ(LabelText("UIRoot/DuelHeader/Seconds"), "13");
  EXPECT_TRUE(Session().IsInDuelMode());
  WaitForDuelEnd();
  EXPECT_NEAR(Session().ElapsedTime(), before, 0.1f);
}

TEST_F(DuelSceneTest, APolicemanOnFireGetsNeitherAnOfferNorAnIcon) {
  Open();
  m_Harness.Step();
  // An icon does not come every time, so a single attempt without one would prove little.
  for (int attempt = 0; attempt < 20; ++attempt) {
    SoapBoxCustomerAI& customer = *Present().at(0);
    customer.m_Data.PrefabName = "PoliceMen";
    Stand(customer, 60.0f);
    customer.UpdateRecognition(75.0f);
    EXPECT_FALSE(Session().IsDuelOfferShowing());
    EXPECT_TRUE(Session().Interactives().empty());
    // Drops back below the threshold so that the next attempt crosses it again.
    customer.UpdateRecognition(60.0f);
  }
}

TEST_F(DuelSceneTest, AnOfferLeftShowingAtTheEndCannotStartADuel) {
  // Gives the plain 70-second round. The offer appears at 69 seconds and would stay for five, so
  // it outlasts the round.
  ZanthoStaticData::s_SoapBoxSceneExtraSec = 0;
  Open();
  m_Harness.StepSeconds(69.0f);
  ASSERT_FALSE(Present().empty());
  SoapBoxCustomerAI& customer = *Present()[0];
  Stand(customer, 65.0f);
  customer.UpdateRecognition(75.0f);
  ASSERT_TRUE(Session().IsDuelOfferShowing());
  ASSERT_TRUE(StepUntil([&] { return Session().IsNormalTimerStop(); }, 2.0f));
  const int money = Player().Money;
  // The result of the press is left open; what matters is that no duel begins.
  m_Harness.Press("UIRoot/EnterDuelDialog");
  EXPECT_FALSE(Session().IsInDuelMode());
  // Longer than a whole duel, so one that had started unnoticed would show in the clock or the
  // money.
  m_Harness.StepSeconds(21.0f);
  EXPECT_TRUE(Session().IsNormalTimerStop());
  EXPECT_EQ(Player().Money, money);
}

TEST_F(DuelSceneTest, ALastAnswerJustBeforeTheEndIsFollowedByAFullRowOnceItsButtonHasMoved) {
  OnFire();
  AcceptOffer();
  ASSERT_TRUE(StepUntil(
      [&] { return static_cast<int>(Session().ShownButtons().size()) == Session().MaxButtonNumber(); },
      1.0f));
  // Brings the duel close to its end; the check after it makes sure that the answer still falls
  // inside.
  m_Harness.StepSeconds(18.5f);
  ASSERT_TRUE(Session().IsInDuelMode());
  PressOption();
  WaitForDuelEnd();
  // The pressed button takes about two seconds to move away; the refill follows at once,
  // not a refill period after the duel's length was added to the refill time.
  EXPECT_TRUE(StepUntil(
      [&] {
        return !Session().IsButtonAnimating() &&
               static_cast<int>(Session().ShownButtons().size()) == Session().MaxButtonNumber();
      },
      2.5f));
}

TEST_F(DuelSceneTest, ACoinFromTheFarCornerLandsOnTheCounterWithinASecond) {
  Open();
  // Calls the handler directly, so the coin's start and its 40 cash are known without a listener.
  Session().Handler_CustomerCollected({-620.0f, -340.0f, 0.0f}, 40, false);
  // At 0.2 seconds the cash counts as flying and not yet as money; by one second it has moved from
  // one to the other.
  m_Harness.StepSeconds(0.2f);
  EXPECT_EQ(Session().FlyingCash(), 40) << "the coin is to be seen flying";
  EXPECT_EQ(Session().MoneyNumber(), 0);
  m_Harness.StepSeconds(0.8f);
  EXPECT_EQ(Session().FlyingCash(), 0);
  EXPECT_EQ(Session().MoneyNumber(), 40);
  EXPECT_EQ(LabelText("UIRoot/Header/MoneyNumber"), "40");
}

TEST_F(DuelSceneTest, AListenerCollectedInTheLastSecondPaysIntoTheRecord) {
  // 70 - 64 gives a round of six seconds; the line is said at about 5.5, half a second before the
  // end.
  ZanthoStaticData::s_SoapBoxSceneExtraSec = -64;
  Open();
  SoapBoxCustomerAI& customer = *Present().at(0);
  ASSERT_TRUE(StepUntil([&] { return Session().ElapsedTime() >= 5.5f; }, 6.0f));
  Stand(customer, 75.0f);
  const int cash = customer.m_Data.Cash;
  ASSERT_GT(cash, 0);
  Session().ApplyActionOnCustomers(Line(5));
  ASSERT_EQ(customer.m_Combo, 1);
  // The round ends while the listener still trembles; its cash comes after that.
  ASSERT_TRUE(StepUntil([&] { return Session().IsNormalTimerStop(); }, 1.0f));
  m_Harness.StepSeconds(3.0f);
  // The record and the victory panel must both include cash that landed after the clock had
  // stopped.
  EXPECT_EQ(Player().Money, cash);
  EXPECT_EQ(LabelText("UIRoot/VictoryPanel/DataBackground/MoneyNumberValue"), std::to_string(cash));
}

}  // namespace
}  // namespace zantho::test
