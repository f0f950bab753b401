// What the consultation shows: the level effect, the screens of its two modes, the effects'
// lifetimes, the bubble, the introduction, the follower information and the back key.

#include "platform/widgets/Sprite.h"
#include "tests/consult/ConsultFixture.h"
#include "ui/UiButtonInvokeChain.h"

namespace zantho::test {
namespace {

using ConsultPresentationTest = ConsultFixture;

// Parent node of the level effect. The first test checks its active state and appends
// "/EffectSprite" and "/Electricity0" to "/Electricity2" to reach the children, so those names
// must match the scene file.
constexpr const char* CONST_EffectPath = "UIRoot/FollowerSelectionPanel/ReligionLevelEffectParent";

// One row of the level table. `sprite` and `sparks` are compared only when `shown` is true, so
// hidden rows leave them empty and zero.
struct LevelEffectCase {
  int level;
  bool demonElsewhere;
  bool shown;
  const char* sprite;
  int sparks;
};

// Sparks follow level - 3 within levels 4 to 6: level 5 expects two lit. The picture stops
// changing at level 4, so from there the spark count alone tells the levels apart. The last row
// repeats level 5 with a level-7 follower of another kind and expects the whole effect hidden.
TEST_F(ConsultPresentationTest, TheLevelEffectShowsLevelsTwoToSixWithSparksFromFour) {
  const LevelEffectCase cases[] = {{1, false, false, "", 0},
                                   {2, false, true, "ReligionLevelSprite_2", 0},
                                   {3, false, true, "ReligionLevelSprite_3", 0},
                                   {4, false, true, "ReligionLevelSprite_4", 1},
                                   {5, false, true, "ReligionLevelSprite_4", 2},
                                   {6, false, true, "ReligionLevelSprite_4", 3},
                                   {7, false, false, "", 0},
                                   {5, true, false, "", 0}};
  for (const LevelEffectCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level
                                    << (c.demonElsewhere ? " with a level-7 follower" : ""));
    // All rows run in one fixture instance, so each starts from reset state. A level-7 follower
    // left from an earlier row would hide the effect in the next.
    ResetProcessState();
    platform::KeyValueStore::OpenInMemory();
    // The newly opened store no longer holds what SetUp wrote, so the introduction has to be
    // marked as seen again.
    Store().SetInt(ZanthoConstant::PrefsKey_ConsultTutorial, -1);
    AddFollower("OldMan", c.level, 0.0f);
    if (c.demonElsewhere) AddFollower("OldWoman", 7, 0.0f);
    OpenConsult();
    const platform::GameObject* effect = m_Harness.Find(CONST_EffectPath);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->ActiveSelf(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(m_Harness.Get<platform::Sprite>(std::string(CONST_EffectPath) + "/EffectSprite")->SpriteName(),
              c.sprite);
    // Counts how many of the three sparks are active, whichever they are; the order in which they
    // light up is not checked.
    int lit = 0;
    for (int i = 0; i < 3; ++i)
      lit += m_Harness.Find(std::string(CONST_EffectPath) + "/Electricity" + std::to_string(i))->ActiveSelf()
                 ? 1
                 : 0;
    EXPECT_EQ(lit, c.sparks);
  }
}

// Runs with a level-7 OldMan beside the AdultWoman on show, so it covers both an ordinary
// follower's labels and the change to the monster when the tab is switched.
TEST_F(ConsultPresentationTest, TheFollowerOnShowHasItsCharacterDescriptionAndValue) {
  const ZanthoFollowerRef follower = AddFollower("AdultWoman", 3, 5.0f);
  AddFollower("OldMan", 7, 0.0f);
  OpenConsult("AdultWoman");
  ASSERT_NE(Consult()->Character(), nullptr);
  EXPECT_EQ(Consult()->Character()->Name(), "AdultWoman");
  const std::string description = LabelText("UIRoot/FollowerSelectionPanel/Description/DescriptionText");
  // The description shows ID + 1, so a follower whose ID is 0 reads as number 1.
  EXPECT_NE(description.find(Text("Consult.FollowerID") + std::to_string(follower->ID + 1)),
            std::string::npos);
  EXPECT_NE(description.find(follower->FollowerName), std::string::npos);
  EXPECT_EQ(LabelText("UIRoot/FollowerSelectionPanel/ReligionLevel/Text"), Text("Consult.ReligionLevel.3"));
  EXPECT_EQ(LabelText("UIRoot/FollowerSelectionPanel/ReligionValue/Text"),
            Text("Consult.ConsultValue") + ":5");
  // 0.625 is 5 / 8: a value of 5 at level 3 fills five eighths of the bar.
  EXPECT_FLOAT_EQ(
      m_Harness.Get<platform::ProgressBar>("UIRoot/FollowerSelectionPanel/ReligionValue")->Value(), 0.625f);

  EXPECT_EQ(Consult()->EffectCount(), 1u) << "with a level-7 follower anywhere, every follower has the skull";

  // A level-7 follower is the monster, with the skull over it, and walks about.
  ASSERT_TRUE(m_Harness.Press("UIRoot/FollowerSelectionPanel/Tabs/OldMan"));
  ASSERT_NE(Consult()->Character(), nullptr);
  EXPECT_EQ(Consult()->Character()->Name(), "MonsterFollower");
  EXPECT_EQ(Consult()->EffectCount(), 1u) << "the skull";
  // Gives the character time to enter a walk state; the check below accepts either direction.
  m_Harness.StepSeconds(0.2f);
  const std::string walk = Consult()->Character()->GetComponent<platform::Animator>()->CurrentStateName();
  EXPECT_TRUE(walk == "WalkLeft" || walk == "WalkRight") << walk;
}

TEST_F(ConsultPresentationTest, TheTwoScreensSwapTheirPanels) {
  Player().Money = 100;
  AddFollower("OldMan", 1, 0.0f);
  OpenConsult();
  // The alphas below are compared exactly with 0 and 1, so the fade has to be finished first.
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_EQ(PanelAlpha("UIRoot/ConsultPanel"), 0.0f);
  EXPECT_EQ(PanelAlpha("UIRoot/FollowerSelectionPanel"), 1.0f);
  EXPECT_EQ(m_Harness.Get<platform::Texture>("BackgroundRoot/Background")->MainTexture(),
            "Backgrounds/Closed");
  PayThroughPanel(1);
  EXPECT_EQ(PanelAlpha("UIRoot/ConsultPanel"), 1.0f);
  EXPECT_EQ(PanelAlpha("UIRoot/FollowerSelectionPanel"), 0.0f);
  EXPECT_EQ(PanelAlpha("UIRoot/BasicPanel"), 0.0f);
  EXPECT_EQ(PanelAlpha("UIRoot/ConsultConfirmPanel"), 0.0f);
  EXPECT_EQ(LabelText("UIRoot/ConsultPanel/ReligionLevel/Text"), Text("Consult.ReligionLevel.1"));
  // UseQuestions is not called here, so the three answers come from the loaded consultation table.
  EXPECT_EQ(Consult()->AnswersOnShow().size(), 3u);
  EXPECT_EQ(LabelText("UIRoot/CustomerDialog/Label"), Text(Consult()->CurrentQuestion()));
}

// Each lifetime is bracketed by two readings: the heart is present at 1.4 s and gone at 1.6 s, the
// crows present at 1.9 s and gone at 2.1 s. Two questions are paid for because each effect needs
// its own answer.
TEST_F(ConsultPresentationTest, AHeartLastsOneAndAHalfSecondsAndACrowTwo) {
  Player().Money = 200;
  AddFollower("OldMan", 1, 0.0f);
  UseQuestions("OldMan", {"Q.A", "Q.B"}, {2, 1, -1});
  OpenConsult();
  PayThroughPanel(2);
  AnswerWithValue(2);
  // Read straight after the press, before more time is stepped, so the effect must appear with the
  // answer itself.
  EXPECT_EQ(Consult()->EffectCount(), 1u);
  m_Harness.StepSeconds(1.4f);
  EXPECT_EQ(Consult()->EffectCount(), 1u);
  m_Harness.StepSeconds(0.2f);
  EXPECT_EQ(Consult()->EffectCount(), 0u) << "the heart is gone after 1.5 s";
  // Looks at the scene node as well as the manager's count, so an effect object left behind in the
  // world would fail the test.
  EXPECT_EQ(m_Harness.Find("World/Effects")->Children().size(), 0u);
  // The next answer buttons come with the refill; without this wait AnswerWithValue would find no
  // matching answer and fail.
  m_Harness.StepSeconds(CONST_NextQuestionSec);
  AnswerWithValue(-1);
  EXPECT_EQ(Consult()->EffectCount(), 1u);
  m_Harness.StepSeconds(1.9f);
  EXPECT_EQ(Consult()->EffectCount(), 1u);
  m_Harness.StepSeconds(0.2f);
  EXPECT_EQ(Consult()->EffectCount(), 0u) << "the crows leave after 2 s";
}

// With a single question paid for, one answer ends the consultation. The follower starts at 0 and
// the answer is worth 1, which gives the ":1" expected at the end.
TEST_F(ConsultPresentationTest, TheBubbleHidesAfterTheLastAnswerAndTheResultCloses) {
  Player().Money = 50;
  AddFollower("OldMan", 1, 0.0f);
  UseQuestions("OldMan", {"Q.A"}, {2, 1});
  OpenConsult();
  PayThroughPanel(1);
  const glm::vec3 asked = m_Harness.Find("UIRoot/CustomerDialog")->GetTransform().LocalPosition();
  // Shows that the bubble left its initial position while asking; otherwise the check for its
  // return would pass without any movement.
  EXPECT_NE(asked, ConsultSceneManager::CONST_CustomerDialogInitPos);
  AnswerAll({1});
  EXPECT_EQ(m_Harness.Find("UIRoot/CustomerDialog")->GetTransform().LocalPosition(),
            ConsultSceneManager::CONST_CustomerDialogInitPos);
  ASSERT_TRUE(Consult()->IsResultShown());
  ASSERT_TRUE(m_Harness.Press("UIRoot/ConsultResultPanel/DataBackground/ContinueButton"));
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_FALSE(Consult()->IsResultShown());
  EXPECT_EQ(PanelAlpha("UIRoot/FollowerSelectionPanel"), 1.0f);
  EXPECT_EQ(LabelText("UIRoot/FollowerSelectionPanel/ReligionValue/Text"),
            Text("Consult.ConsultValue") + ":1");
}

// `stored` decides whether the introduction appears, `tutorial` whether the information button
// does: hidden at 2 and 3, active at 4 and at -1.
TEST_F(ConsultPresentationTest, TheIntroductionShowsOnTheFirstVisitOnly) {
  struct Case {
    int stored;
    int tutorial;
    bool shown;
    bool infoButton;
  };
  for (const Case& c : {Case{0, 2, true, false}, Case{-1, 3, false, false}, Case{-1, 4, false, true},
                        Case{-1, -1, false, true}}) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " tutorial " << c.tutorial);
    // SetUp has already written -1 for both keys, so every case starts over and stores its own
    // values before the scene opens.
    ResetProcessState();
    platform::KeyValueStore::OpenInMemory();
    Store().SetInt(ZanthoConstant::PrefsKey_ConsultTutorial, c.stored);
    Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, c.tutorial);
    OpenConsult();
    m_Harness.StepSeconds(CONST_FadeSec);
    EXPECT_EQ(PanelAlpha("UIRoot/IntroductionPanel") > 0.0f, c.shown);
    // Holds for every case: a first visit that began with 0 has stored -1 by now, which keeps the
    // introduction from showing next time.
    EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_ConsultTutorial, 0), -1);
    EXPECT_EQ(LabelText("UIRoot/IntroductionPanel/Description"), Text("Consult.Introduction"));
    EXPECT_EQ(m_Harness.Find("UIRoot/BasicPanel/Region/ButtomZone/Grid/FollowerInfoButton")->ActiveSelf(),
              c.infoButton);
    EXPECT_TRUE(m_Harness.Log().Contains("m_TutorialStatus" + std::to_string(c.tutorial)));
  }
}

// Opens the panel twice in the same scene, first with no followers and then with one.
TEST_F(ConsultPresentationTest, TheFollowerInformationShowsTheKindsThePlayerHas) {
  OpenConsult();
  ASSERT_TRUE(m_Harness.Press("UIRoot/BasicPanel/Region/ButtomZone/Grid/FollowerInfoButton"));
  m_Harness.StepSeconds(CONST_FadeSec);
  for (int i = 0; i < 6; ++i)
    EXPECT_FALSE(m_Harness
                     .Find("UIRoot/FollowerInfoPanel/FollowerListRegion/FollowerListGrid/FollowerInfoItem" +
                           std::to_string(i))
                     ->ActiveSelf());
  EXPECT_EQ(LabelText("UIRoot/FollowerInfoPanel/Description"), Text("Room.FollowerInfoPanel.NoFollower"));
  ASSERT_TRUE(m_Harness.Press("UIRoot/FollowerInfoPanel/Window/CloseButton"));
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_EQ(PanelAlpha("UIRoot/FollowerInfoPanel"), 0.0f);

  // Added while the scene is open, so the list must be brought up to date when the panel is opened
  // again.
  AddFollower("AdultMan", 1, 0.0f);
  ASSERT_TRUE(m_Harness.Press("UIRoot/BasicPanel/Region/ButtomZone/Grid/FollowerInfoButton"));
  m_Harness.StepSeconds(CONST_FadeSec);
  // AdultMan belongs to item 2; item 0 stays hidden because the player has no follower of its
  // kind.
  EXPECT_TRUE(
      m_Harness.Find("UIRoot/FollowerInfoPanel/FollowerListRegion/FollowerListGrid/FollowerInfoItem2")
          ->ActiveSelf());
  EXPECT_FALSE(
      m_Harness.Find("UIRoot/FollowerInfoPanel/FollowerListRegion/FollowerListGrid/FollowerInfoItem0")
          ->ActiveSelf());
  EXPECT_EQ(LabelText("UIRoot/FollowerInfoPanel/Description"), Text("Room.FollowerInfoPanel.Description"));
}

TEST_F(ConsultPresentationTest, TheBackKeyClosesThePaymentPanelAndTheBackButtonLeadsToTheRoom) {
  Player().Money = 50;
  AddFollower("OldMan", 1, 0.0f);
  OpenConsult();
  OpenPayment(0.0f);
  // Confirms the payment panel was really open, so the zero alpha after the back key means it was
  // closed.
  EXPECT_GT(PanelAlpha("UIRoot/ConsultConfirmPanel"), 0.0f);
  m_Harness.PressBackKey();
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_EQ(PanelAlpha("UIRoot/ConsultConfirmPanel"), 0.0f);
  // Closing must leave no entry in the invoke chain, and the unchanged 50 shows that leaving the
  // panel does not pay.
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  EXPECT_EQ(Player().Money, 50);
  ASSERT_TRUE(m_Harness.Press("UIRoot/BasicPanel/Region/TopZone/BackButton"));
  m_Harness.Step();
  EXPECT_NE(m_Harness.Find("UIRoot/RoomManager"), nullptr) << "the room is open";
}

}  // namespace
}  // namespace zantho::test
