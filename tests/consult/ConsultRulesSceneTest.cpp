// The consultation's rules on the real scene: paying, who may be consulted, how questions
// come, what the answers do and what the end counts.

#include "progress/PlayerDataAchievement.h"
#include "tests/consult/ConsultFixture.h"

#include <algorithm>

namespace zantho::test {
namespace {

using ConsultRulesTest = ConsultFixture;

// One row gives a slider position and the player's money, then what the confirm button must show.
// The cost and times are strings because they are put straight into the label text.
struct SliderCase {
  float slider;
  int money;
  bool enabled;
  const char* cost;
  const char* times;
};

TEST_F(ConsultRulesTest, TheConfirmButtonFollowsTheSliderAndTheMoney) {
  // Positions 0, 0.5 and 1 stand for one, two and three questions at 50, 100 and 200, so the price
  // is not linear. The last two rows sit on the boundary: 49 is one short of 50 and disables the
  // button, while exactly 200 is enough for 200.
  const SliderCase cases[] = {{0.0f, 150, true, "50", "1"},
                              {0.5f, 150, true, "100", "2"},
                              {1.0f, 150, false, "200", "3"},
                              {0.0f, 49, false, "50", "1"},
                              {1.0f, 200, true, "200", "3"}};
  AddFollower("OldMan", 1, 0.0f);
  OpenConsult();
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "slider " << c.slider << " money " << c.money);
    // The money has to be set before the panel opens, because the panel reads it on opening.
    Player().Money = c.money;
    // The slider's own change notice updates the button: nothing calls the handler here.
    OpenPayment(c.slider);
    EXPECT_EQ(Interactive(CONST_ConfirmButtonPath), c.enabled);
    std::string text = Text("Consult.StartConsult.Cost");
    // The expected label is built from the localised text itself. If a placeholder were missing,
    // find would give npos and replace would throw, so a text without "(times)" or "(cost)" fails
    // here too.
    text.replace(text.find("(times)"), 7, c.times);
    text.replace(text.find("(cost)"), 6, c.cost);
    EXPECT_EQ(LabelText(std::string(CONST_ConfirmButtonPath) + "/Text"), text);
    // The panel is closed and its fade run out so that the next row opens it afresh.
    Consult()->TryHideConfirmConsult();
    m_Harness.StepSeconds(CONST_FadeSec);
  }
}

TEST_F(ConsultRulesTest, PayingTakesTheCostSetsTheBackgroundAndSavesAtOnce) {
  struct Case {
    int times;
    int cost;
    const char* background;
  };
  // Starting from 250, the three passes leave 200, 150 and 50. Each number of questions also has
  // its own background.
  for (const Case& c : {Case{1, 50, "Backgrounds/Room"}, Case{2, 100, "Backgrounds/Cafe"},
                        Case{3, 200, "Backgrounds/Hotel"}}) {
    SCOPED_TRACE(c.times);
    // Each pass starts from a clean state: the reset and the new in-memory store come first, and
    // the preference, money and follower are then set again, so no payment carries over from the
    // previous pass.
    ResetProcessState();
    platform::KeyValueStore::OpenInMemory();
    Store().SetInt(ZanthoConstant::PrefsKey_ConsultTutorial, -1);
    Player().Money = 250;
    AddFollower("OldMan", 1, 0.0f);
    OpenConsult();
    PayThroughPanel(c.times);
    EXPECT_TRUE(Consult()->IsInConsult());
    EXPECT_EQ(Consult()->RoundQuestionTimes(), c.times);
    EXPECT_EQ(Player().Money, 250 - c.cost);
    EXPECT_EQ(LabelText("UIRoot/BasicPanel/Region/TopZone/MoneyBackground/MoneyValue"),
              std::to_string(250 - c.cost));
    EXPECT_EQ(m_Harness.Get<platform::Texture>("BackgroundRoot/Background")->MainTexture(), c.background);
    // This reads the stored text rather than the player object, so a payment changed only in
    // memory would not pass. No answer has been given yet at this point.
    EXPECT_NE(Store()
                  .GetString(ZanthoConstant::PrefsKey_PlayerData)
                  .find("\"Money\":" + std::to_string(250 - c.cost)),
              std::string::npos)
        << "the payment is saved before the first answer";
  }
}

TEST_F(ConsultRulesTest, TheConfirmChecksTheMoneyItselfWhateverTheButtonLastSaid) {
  // 60 money and two followers: after one paid consultation 10 are left, and the second must
  // be refused even though the slider sits where it sat when the money was enough.
  Player().Money = 60;
  AddFollower("OldMan", 1, 0.0f);
  // Both followers are of the same kind, so the Right button below can move from one to the other.
  const ZanthoFollowerRef second = AddFollower("OldMan", 1, 0.0f);
  UseQuestions("OldMan", {"Q.A", "Q.B"}, {2, 1, -1});
  OpenConsult();
  PayThroughPanel(1);
  AnswerAll({1});
  ASSERT_TRUE(Consult()->IsResultShown());
  Consult()->TryCloseVictoryPanel();
  m_Harness.StepSeconds(CONST_FadeSec);
  ASSERT_EQ(Player().Money, 10);

  ASSERT_TRUE(m_Harness.Press("UIRoot/FollowerSelectionPanel/Control/Right"));
  ASSERT_EQ(Consult()->CurrentFollower(), second);
  ASSERT_TRUE(m_Harness.Press(CONST_ConsultButtonPath));
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_FALSE(Interactive(CONST_ConfirmButtonPath)) << "the panel reads the money when it opens";
  // Even a confirm that reaches the controller (a stale button) pays nothing.
  m_Harness.Get<platform::Button>(CONST_ConfirmButtonPath)->SetInteractive(true);
  // The controller is called directly with the button forced on, so only its own money check can
  // refuse. The test then looks for every trace of a payment: money, running consultation,
  // consulted mark and log line.
  Consult()->TryConfirmConsult();
  m_Harness.Step();
  EXPECT_EQ(Player().Money, 10);
  EXPECT_FALSE(Consult()->IsInConsult());
  // A refused confirm must not use up the follower's one consultation.
  EXPECT_FALSE(ZanthoStaticData::s_HasConsulted.contains(second));
  EXPECT_TRUE(m_Harness.Log().Contains("TryConfirmConsult() money 10 < cost 50"));
}

TEST_F(ConsultRulesTest, AKindWithOneQuestionAsksItAgainInATwoQuestionConsultation) {
  Player().Money = 100;
  const ZanthoFollowerRef follower = AddFollower("OldMan", 1, 0.0f);
  // The pool holds a single question while two are paid for, so the choice of the next question
  // cannot simply exclude the one just asked.
  UseQuestions("OldMan", {"Q.Only"}, {2, 1});
  OpenConsult();
  PayThroughPanel(2);
  EXPECT_EQ(Consult()->CurrentQuestion(), "Q.Only");
  AnswerWithValue(2);
  // The next question appears only after this delay, so the clock has to run before it is read.
  m_Harness.StepSeconds(CONST_NextQuestionSec);
  EXPECT_EQ(Consult()->CurrentQuestion(), "Q.Only");
  EXPECT_EQ(Consult()->AnswersOnShow().size(), 2u) << "the second question has its answers";
  EXPECT_FALSE(m_Harness.Log().Contains("null == m_CurrentConsultQuestion"));
  AnswerWithValue(1);
  m_Harness.StepSeconds(CONST_NextQuestionSec);
  EXPECT_TRUE(Consult()->IsResultShown());
  // Both answers count although the question was the same: 0 + 2 + 1 = 3.
  EXPECT_FLOAT_EQ(follower->ReligionValue, 3.0f);
}

TEST_F(ConsultRulesTest, TwoQuestionsAlternateInAThreeQuestionConsultation) {
  Player().Money = 200;
  AddFollower("OldMan", 1, 0.0f);
  UseQuestions("OldMan", {"Q.A", "Q.B"}, {1, -1});
  OpenConsult();
  PayThroughPanel(3);
  // The first question is noted straight after paying, and the loop answers two of the three, so
  // the third is read while still unanswered. Either question may come first; only the alternation
  // is fixed, A B A or B A B.
  std::vector<std::string> asked{Consult()->CurrentQuestion()};
  for (int i = 0; i < 2; ++i) {
    AnswerWithValue(1);
    m_Harness.StepSeconds(CONST_NextQuestionSec);
    asked.push_back(Consult()->CurrentQuestion());
  }
  EXPECT_NE(asked[0], asked[1]);
  EXPECT_NE(asked[1], asked[2]);
  EXPECT_EQ(asked[0], asked[2]);
}

// A starting level and value, the answers to give, and the state expected at the end. The number
// of answers is also the number of questions paid for.
struct EndCase {
  const char* name;
  int level;
  float value;
  std::vector<int> answers;
  int levelAfter;
  float valueAfter;
  const char* counter;  // null: no level counter
  int roomItems;
  // True when one down sound is expected beyond those the low answers bring.
  bool downSound;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of EndCase.
// With it a failing case is reported by name instead of as raw bytes.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class ConsultEndTest : public ConsultFixture, public testing::WithParamInterface<EndCase> {};

TEST_P(ConsultEndTest, TheValueDecidesTheLevelAndTheCounters) {
  const EndCase& c = GetParam();
  Player().Money = 200;
  const ZanthoFollowerRef follower = AddFollower("AdultMan", c.level, c.value);
  UseQuestions("AdultMan", {"Q.A", "Q.B"}, {2, 1, -1});
  OpenConsult("AdultMan");
  PayThroughPanel(static_cast<int>(c.answers.size()));
  AnswerAll(c.answers);
  ASSERT_TRUE(Consult()->IsResultShown());
  // A level gain sets the value to 0 and drops any surplus: 7 + 2 = 9 at level 1 ends as level 2
  // with 0, not with a remainder.
  EXPECT_EQ(follower->ReligionLevel, c.levelAfter);
  EXPECT_FLOAT_EQ(follower->ReligionValue, c.valueAfter);
  const PlayerDataAchievement& counters = Player().m_PlayerDataAchievement;
  // All four counters are read in each case, so a count under the wrong key fails as well. The
  // null test comes before the comparison because a null pointer cannot be compared with a
  // std::string.
  for (const char* key :
       {PlayerDataAchievement::ConsultLevel1to2Times, PlayerDataAchievement::ConsultLevel2to3Times,
        PlayerDataAchievement::ConsultLevel3to4Times, PlayerDataAchievement::ConsultLevel6to7Times})
    EXPECT_EQ(counters.GetSpecifiedValue(key), c.counter != nullptr && std::string(key) == c.counter ? 1 : 0)
        << key;
  // Every finished consultation counts here, even one that gains no level or lowers the value.
  EXPECT_EQ(counters.GetSpecifiedValue(PlayerDataAchievement::ConsultVictoryTimes), 1);
  EXPECT_EQ(Player().ReadyToReceiveRoomItemNum, c.roomItems);
  // The highest level is recorded only when the level rises; otherwise the entry still reads 0,
  // not the starting level.
  EXPECT_EQ(Player().m_FollowerMaxLevel.GetInt("AdultMan"), c.levelAfter > c.level ? c.levelAfter : 0);
  EXPECT_EQ(LabelText("UIRoot/ConsultResultPanel/DataBackground/AfterRegion/ReligionLevelAfter/Value"),
            Text("Consult.ReligionLevel." + std::to_string(c.levelAfter)));
  EXPECT_EQ(m_Harness.Find("UIRoot/ConsultResultPanel/DataBackground/LevelUpRibbon")->ActiveSelf(),
            c.levelAfter != c.level);
  const auto* down = m_Harness.Get<platform::AudioSource>("UIRoot/ConsultSceneManager/CustomerDownAudio");
  // Answers below 2 bring the crows' down sound; reaching level 7 plays it once more.
  const auto lowAnswers =
      std::count_if(c.answers.begin(), c.answers.end(), [](int value) { return value < 2; });
  // For example, answers 1 and -1 give two sounds, while a single 2 that lifts level 6 to 7 gives
  // none for the answer and one for the level.
  EXPECT_EQ(static_cast<long>(down->PlayedClips().size()), lowAnswers + (c.downSound ? 1 : 0));
  EXPECT_NE(Store().GetString(ZanthoConstant::PrefsKey_PlayerData).find("\"ConsultVictoryTimes\""),
            std::string::npos)
      << "the end is saved";
}

// The last argument names each test after its case, so the names must be unique and contain only
// letters and digits. The rows cover gains with and without a counter, answers that cancel out (7
// + 1 - 1 = 7), and a value that falls below zero without being clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsultEndTest,
    testing::Values(
        EndCase{"SevenPlusTwoLevelsUp",
                1,
                7.0f,
                {2},
                2,
                0.0f,
                PlayerDataAchievement::ConsultLevel1to2Times,
                1,
                false},
        EndCase{"PlusOneMinusOneStays", 1, 7.0f, {1, -1}, 1, 7.0f, nullptr, 0, false},
        EndCase{"TwoToThree", 2, 6.0f, {2}, 3, 0.0f, PlayerDataAchievement::ConsultLevel2to3Times, 1, false},
        EndCase{"FourToFiveCountsNothing", 4, 6.0f, {2}, 5, 0.0f, nullptr, 0, false},
        EndCase{"SixToSevenPlaysTheDownSound",
                6,
                6.0f,
                {2},
                7,
                0.0f,
                PlayerDataAchievement::ConsultLevel6to7Times,
                1,
                true},
        EndCase{"NegativeValuesAreKept", 1, 0.0f, {-1, -1}, 1, -2.0f, nullptr, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsultRulesTest, OnlyTheSecondFinishedConsultationOfTheGameGivesARoomItem) {
  Player().Money = 1000;
  // Three followers are needed because each can be consulted only once. Each gains just 1 from 0,
  // so no level rise can be the source of the item.
  for (int i = 0; i < 3; ++i) AddFollower("OldMan", 1, 0.0f);
  UseQuestions("OldMan", {"Q.A", "Q.B"}, {1, -1});
  OpenConsult();
  std::vector<int> items;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      ASSERT_TRUE(m_Harness.Press("UIRoot/FollowerSelectionPanel/Control/Right"));
    }
    PayThroughPanel(1);
    AnswerAll({1});
    // This is a running total, so 0, 1, 1 means that the second consultation added one item and
    // the third added none.
    items.push_back(Player().ReadyToReceiveRoomItemNum);
    ASSERT_TRUE(m_Harness.Press("UIRoot/ConsultResultPanel/DataBackground/ContinueButton"));
    m_Harness.StepSeconds(CONST_FadeSec);
    EXPECT_FALSE(Interactive(CONST_ConsultButtonPath)) << "the follower just consulted";
  }
  EXPECT_EQ(items, (std::vector<int>{0, 1, 1}));
}

TEST_F(ConsultRulesTest, TheConsultButtonSaysWhyAFollowerCannotBeConsulted) {
  Player().Money = 500;
  const ZanthoFollowerRef follower = AddFollower("OldMan", 1, 0.0f);
  OpenConsult();
  EXPECT_TRUE(Interactive(CONST_ConsultButtonPath));
  EXPECT_EQ(LabelText(std::string(CONST_ConsultButtonPath) + "/Text"),
            Text("Consult.ConsultButton.StartConsult"));

  PayThroughPanel(1);
  // Abandoning by hand goes through the pause panel, which has to finish fading in before its
  // button is pressed.
  Consult()->TryShowPausePanel();
  m_Harness.StepSeconds(CONST_FadeSec);
  ASSERT_TRUE(m_Harness.Press("UIRoot/PausePanel/Window/SuspendButton"));
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_FALSE(Consult()->IsInConsult());
  EXPECT_TRUE(m_Harness.Log().Contains("TrySuspendConsult"));
  EXPECT_EQ(Player().Money, 450) << "abandoning keeps the payment";
  EXPECT_FALSE(Interactive(CONST_ConsultButtonPath)) << "a follower is consulted once between sessions";
  EXPECT_EQ(LabelText(std::string(CONST_ConsultButtonPath) + "/Text"),
            Text("Consult.ConsultButton.HasConsult"));
  // The press itself may be accepted or refused; what must not happen is that it starts a
  // consultation.
  EXPECT_FALSE(m_Harness.Press(CONST_ConsultButtonPath) && Consult()->IsInConsult());

  // A level-7 follower anywhere blocks every consultation.
  ZanthoStaticData::s_HasConsulted.clear();
  // With the consulted marks cleared, the new follower is the only reason left to block. It is of
  // another kind than the one on show, which proves that the rule looks beyond the current kind.
  AddFollower("YoungWoman", 7, 0.0f);
  // Leaving for the room and opening the scene again makes the button be worked out anew with the
  // added follower.
  Consult()->TryGoRoom();
  m_Harness.Step();
  OpenConsult();
  EXPECT_FALSE(Interactive(CONST_ConsultButtonPath));
  EXPECT_EQ(LabelText(std::string(CONST_ConsultButtonPath) + "/Text"),
            Text("Consult.ConsultButton.DemonExist"));
  EXPECT_EQ(follower->ReligionValue, 0.0f);
}

TEST_F(ConsultRulesTest, AbandoningGivesBackTheValueTheAnswersAdded) {
  Player().Money = 200;
  const ZanthoFollowerRef follower = AddFollower("OldMan", 1, 2.5f);
  UseQuestions("OldMan", {"Q.A", "Q.B"}, {2, 1});
  OpenConsult();
  PayThroughPanel(2);
  AnswerWithValue(2);
  // The answer is added at once, 2.5 + 2 = 4.5, so abandoning has something to take back.
  EXPECT_FLOAT_EQ(follower->ReligionValue, 4.5f);
  Consult()->TrySuspendConsult();
  // The suspend came while the next question was pending. Running past that delay shows that
  // nothing left over brings up a result or changes the value again.
  m_Harness.StepSeconds(CONST_NextQuestionSec);
  EXPECT_FLOAT_EQ(follower->ReligionValue, 2.5f);
  EXPECT_FALSE(Consult()->IsResultShown());
  EXPECT_EQ(follower->ReligionLevel, 1);
}

TEST_F(ConsultRulesTest, ChoosingAFollowerMovesWithinItsKindAndResetsForAnotherKind) {
  const ZanthoFollowerRef first = AddFollower("OldMan", 1, 0.0f);
  const ZanthoFollowerRef second = AddFollower("OldMan", 2, 0.0f);
  const ZanthoFollowerRef woman = AddFollower("OldWoman", 1, 0.0f);
  OpenConsult();
  EXPECT_EQ(Consult()->CurrentFollower(), first);
  EXPECT_FALSE(m_Harness.Find("UIRoot/FollowerSelectionPanel/Control/Left")->ActiveSelf());
  EXPECT_TRUE(m_Harness.Find("UIRoot/FollowerSelectionPanel/Control/Right")->ActiveSelf());
  ASSERT_TRUE(m_Harness.Press("UIRoot/FollowerSelectionPanel/Control/Right"));
  EXPECT_EQ(Consult()->CurrentFollower(), second);
  EXPECT_FALSE(m_Harness.Find("UIRoot/FollowerSelectionPanel/Control/Right")->ActiveSelf());
  // The second OldMan is selected at this point, but OldWoman has only one follower, so the
  // position must go back to the first on a change of kind.
  ASSERT_TRUE(m_Harness.Press("UIRoot/FollowerSelectionPanel/Tabs/OldWoman"));
  EXPECT_EQ(Consult()->CurrentFollower(), woman);
  ASSERT_TRUE(m_Harness.Press("UIRoot/FollowerSelectionPanel/Tabs/YoungMan"));
  EXPECT_EQ(Consult()->CurrentFollower(), nullptr);
  EXPECT_FALSE(m_Harness.Find(CONST_ConsultButtonPath)->ActiveSelf())
      << "no follower of the kind: no consult button";
  EXPECT_FALSE(m_Harness.Find("UIRoot/FollowerSelectionPanel/Control/Left")->ActiveSelf());
}

TEST_F(ConsultRulesTest, ASimplePlayerCanConsultThroughThePublicOperations) {
  Player().Money = 100;
  const ZanthoFollowerRef second = AddFollower("OldMan", 1, 0.0f);
  const ZanthoFollowerRef third = AddFollower("OldMan", 1, 0.0f);
  UseQuestions("OldMan", {"Q.A", "Q.B"}, {2, 1});
  // The scene opens on a kind without followers, so ChooseFollower has to change the kind as well
  // as the position. Positions count from 0, which makes 1 the follower added last.
  OpenConsult("YoungMan");
  ASSERT_TRUE(Consult()->ChooseFollower("OldMan", 1));
  EXPECT_EQ(Consult()->CurrentFollower(), third);
  // The refused payment must leave everything as it was, since Pay(2) follows directly and spends
  // exactly the 100 available.
  EXPECT_FALSE(Consult()->Pay(3)) << "200 is more than the player has";
  EXPECT_EQ(Player().Money, 100);
  ASSERT_TRUE(Consult()->Pay(2));
  EXPECT_EQ(Player().Money, 0);
  for (int i = 0; i < 2; ++i) {
    // The first question waits for the fade after paying, the later one for the delay between
    // questions.
    m_Harness.StepSeconds(i == 0 ? CONST_FadeSec : CONST_NextQuestionSec);
    const std::vector<std::string> keys = Consult()->AnswersOnShow();
    ASSERT_FALSE(keys.empty());
    // An unknown key is refused without using up the question, so the valid key right after it is
    // still accepted.
    EXPECT_FALSE(Consult()->Answer("not an answer"));
    EXPECT_TRUE(Consult()->Answer(keys.front()));
  }
  m_Harness.StepSeconds(CONST_NextQuestionSec);
  EXPECT_TRUE(Consult()->IsResultShown());
  // Whichever answer is listed first is worth 1 or 2, so only the sign of the total is checked.
  EXPECT_GT(third->ReligionValue, 0.0f);
  EXPECT_EQ(second->ReligionValue, 0.0f);
  EXPECT_FALSE(Consult()->ChooseFollower("OldMan", 1)) << "consulted once already";
}

}  // namespace
}  // namespace zantho::test
