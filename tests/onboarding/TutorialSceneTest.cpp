// The tutorial session on the real scene "Tutorial", played through its real controls:
// the guide, the option pairs (chosen or held), the duel offer and the victory panel.

#include "OnboardingFixture.h"

#include "onboarding/SoapBoxSceneManager_Tutorial.h"
#include "platform/services/Json.h"
#include "platform/widgets/UiRect.h"
#include "soapbox/SoapBoxSessionRecords.h"

#include <map>
#include <set>
#include <utility>

namespace zantho::test {
namespace {

using S = SoapBoxTutorialState;

constexpr const char* CONST_Guide = "UIRoot/GuidePanel/Box";
constexpr const char* CONST_HoldGuide = "UIRoot/HoldOptionGuidePanel";
constexpr const char* CONST_DuelOffer = "UIRoot/EnterDuelDialog";
// Ends in a slash because the tests append a label's name to get its full path.
constexpr const char* CONST_Victory = "UIRoot/VictoryPanel/DataBackground/";
constexpr const char* CONST_StoredRecord =
    R"({"Money":500,"m_FollowerArray":[{"Prefab":"OldMan","ReligionLevel":2,"ID":3}]})";

// The options are named by their index, so index 1 gives the grid's path followed by "/1".
std::string OptionPath(int index) { return std::string(CONST_GridPath) + "/" + std::to_string(index); }

// Helpers that play the script one answer at a time. PlayUntilItWaitsForThePlayer and Answer both
// read the current step's leaveOn from the script table, so they follow the table and hold no list
// of steps of their own.
class TutorialTest : public OnboardingFixture {
 protected:
  // A returning record in memory and in the store, and four days on the calendar.
  void SeedPlayer() {
    // The record goes into the store as fixed text, so a later comparison with the same constant
    // shows whether anything was saved over it. The copy in memory is filled separately below.
    Store().SetString(ZanthoConstant::PrefsKey_PlayerData, CONST_StoredRecord);
    Store().SetInt(ZanthoConstant::PrefsKey_CalanderShift, 4);
    Player().Money = 500;
    ZanthoFollowerData follower;
    follower.Prefab = "OldMan";
    follower.ReligionLevel = 2;
    Player().AddFollower(follower);
  }
  void OpenTutorial() {
    Open("Tutorial");
    ASSERT_NE(Tutorial(), nullptr);
  }
  SoapBoxSceneManager_Tutorial* Tutorial() { return Controller<SoapBoxSceneManager_Tutorial>(); }
  S State() { return Tutorial()->State(); }
  // True only for exactly these two names in this order; a single visible option does not count.
  bool OptionsShown() {
    const std::vector<std::string> names = ShownOptionNames();
    return names == std::vector<std::string>{"0", "1"};
  }
  // Tests the condition before each frame, so a condition that already holds costs no frame. Time
  // is counted as 60 frames to the second plus one: 1.0 s allows up to 61 frames, and the last
  // check covers the final one.
  bool StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) {
      if (condition()) return true;
      m_Harness.Step();
    }
    return condition();
  }
  // Plays until the step waits for the player (or the script ends); false when it never does.
  bool PlayUntilItWaitsForThePlayer() {
    return StepUntil(
        [this] {
          // Looked up again each frame, because the step may change while frames run.
          const TutorialInput wanted = TutorialStepOf(State()).leaveOn;
          if (State() == S::End) return true;
          if (wanted == TutorialInput::GuidePressed) return true;
          // Being in the step is not enough here: Answer can only hold an option that is on
          // screen.
          if (wanted == TutorialInput::OptionHeld) return OptionsShown();
          // A choosing step is also ready when only the duel offer is up; Answer then presses the
          // offer to bring out the pair.
          if (wanted == TutorialInput::OptionChosen)
            return OptionsShown() || m_Harness.Find(CONST_DuelOffer)->ActiveSelf();
          // Steps that leave on another input need nothing from the player, so frames go on
          // running.
          return false;
        },
        20.0f);
  }
  // Gives the waiting step what it waits for, as a player would.
  void Answer(int option) {
    // Call it once PlayUntilItWaitsForThePlayer has returned true; otherwise the control to press
    // may not be up yet.
    const TutorialInput wanted = TutorialStepOf(State()).leaveOn;
    if (wanted == TutorialInput::GuidePressed) {
      ASSERT_TRUE(m_Harness.Press(CONST_Guide));
    } else if (wanted == TutorialInput::OptionHeld) {
      ASSERT_TRUE(m_Harness.Hold(OptionPath(option)));
      // Held 0.05 s past the required time, so that frame rounding cannot leave the hold short.
      m_Harness.StepSeconds(CONST_TutorialHoldSec + 0.05f);
      m_Harness.Release(OptionPath(option));
    } else if (!OptionsShown()) {
      // Pressing the offer must show the pair within the same press, with no frame stepped in
      // between. No option is chosen yet; the caller's next round does that.
      ASSERT_TRUE(m_Harness.Press(CONST_DuelOffer));
      ASSERT_TRUE(OptionsShown());
    } else {
      ASSERT_TRUE(m_Harness.Press(OptionPath(option)));
    }
  }

  // Plays the whole tutorial choosing option `option` of every pair. Along the way the
  // guide is pressed once in every waiting step; answers where each choice led.
  std::vector<std::pair<S, S>> PlayThrough(int option) {
    std::vector<std::pair<S, S>> choices;
    std::set<S> guideTried;
    // The limit of 40 answers ends the run if a step keeps waiting however often it is answered.
    for (int answers = 0; answers < 40 && State() != S::End; ++answers) {
      EXPECT_TRUE(PlayUntilItWaitsForThePlayer()) << "stuck in " << EnumToString(State());
      const S waiting = State();
      if (waiting == S::End) break;
      // insert() reports true only on the first visit, so a step met again, as after the duel
      // offer is pressed, does not get the extra guide press twice.
      if (guideTried.insert(waiting).second &&
          TutorialStepOf(waiting).leaveOn != TutorialInput::GuidePressed) {
        EXPECT_TRUE(m_Harness.Press(CONST_Guide));
        EXPECT_EQ(State(), waiting) << "the guide moved a step it does not lead";
        const bool holdStep = waiting == S::WaitShowStrategies3_HoldOption;
        m_Harness.StepSeconds(0.3f);
        // The extra press must bring up the hold guide in the hold step and leave it hidden in the
        // other steps tried.
        EXPECT_EQ(m_Harness.Get<platform::UiRect>(CONST_HoldGuide)->Alpha() > 0.0f, holdStep)
            << EnumToString(waiting);
      }
      // Read before Answer, which changes both the step and the options. Guide presses, the hold
      // and the press on the duel offer are not recorded as choices.
      const bool choice = TutorialStepOf(waiting).leaveOn == TutorialInput::OptionChosen && OptionsShown();
      Answer(option);
      // The step is read right after the answer, so each entry pairs the waiting step with where
      // the choice led.
      if (choice) choices.emplace_back(waiting, State());
    }
    EXPECT_TRUE(StepUntil([this] { return State() == S::End; }, 5.0f)) << EnumToString(State());
    return choices;
  }
};

TEST_F(TutorialTest, AWholeRunEndsOnTheVictoryPanelAndSettlesNothing) {
  SeedPlayer();
  OpenTutorial();
  EXPECT_EQ(LoadingSetting::s_PlayStoryIndex, SoapBoxSceneManager_Tutorial::CONST_StoryIndex);
  std::vector<std::pair<S, S>> choices[2];
  for (int option = 0; option < 2; ++option) {
    SCOPED_TRACE(option);
    if (option == 1) {
      // The second run is seeded again because each run moves the calendar from 4 to 5, and the
      // check below expects 5 both times.
      Restart();
      SeedPlayer();
      OpenTutorial();
    }
    choices[option] = PlayThrough(option);
    m_Harness.StepSeconds(1.0f);

    EXPECT_EQ(LabelText(std::string(CONST_Victory) + "MoneyNumberValue"), "1000");
    EXPECT_EQ(LabelText(std::string(CONST_Victory) + "FansNumberValue"), "6");
    EXPECT_EQ(LabelText("UIRoot/Header/MoneyNumber"), "1000");
    EXPECT_EQ(LabelText("UIRoot/Header/FansNumber"), "6");
    EXPECT_FLOAT_EQ(m_Harness.Get<platform::UiRect>("UIRoot/VictoryPanel")->Alpha(), 1.0f);
    SoapBoxVictoryData victory;
    ASSERT_TRUE(platform::FromJson(*platform::ParseJson(ZanthoStaticData::s_SoapBoxVictoryData), victory));
    // The vectors are compared in order. The six names agree with the 6 followers shown on the
    // panel.
    EXPECT_EQ(victory.Customers, (std::vector<std::string>{"YoungWoman", "YoungMan", "AdultWoman", "AdultMan",
                                                           "OldWoman", "OldMan"}));
    EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_CalanderShift, 0), 5);

    // Nothing of the show reaches the player record, in memory or stored.
    EXPECT_EQ(Player().Money, 500);
    // The show's customers include an OldMan too, yet only the seeded one may be counted here.
    EXPECT_EQ(Player().GetFollowerNumber("OldMan"), 1);
    EXPECT_EQ(Player().GetFollowerNumber("YoungWoman"), 0);
    // Compared as text, so even saving equal data in another layout would fail.
    EXPECT_EQ(Store().GetString(ZanthoConstant::PrefsKey_PlayerData), CONST_StoredRecord);
    EXPECT_TRUE(Present().empty());

    ASSERT_TRUE(m_Harness.Press("UIRoot/VictoryPanel/ContinueButton"));
    EXPECT_EQ(LoadingSetting::s_SceneName, "Room");
    EXPECT_EQ(LoadingSetting::s_PlayStoryIndex, SoapBoxSceneManager_Tutorial::CONST_StoryIndex);
  }
  // Either option of every pair leads to the same step.
  EXPECT_EQ(choices[0].size(), 9u);
  // The nine entries are the eight pairs the script table offers for choosing, plus the pair
  // behind the duel offer. The held pair is left out, since its step leaves on OptionHeld.
  EXPECT_EQ(choices[0], choices[1]);
}

TEST_F(TutorialTest, TheHoldStepWantsAHoldNotATap) {
  OpenTutorial();
  for (int answers = 0; answers < 12 && State() != S::WaitShowStrategies3_HoldOption; ++answers) {
    ASSERT_TRUE(PlayUntilItWaitsForThePlayer());
    // Checked again because the wait itself may have run on into the hold step, which must stay
    // unanswered here.
    if (State() != S::WaitShowStrategies3_HoldOption) Answer(0);
  }
  ASSERT_TRUE(PlayUntilItWaitsForThePlayer());
  ASSERT_EQ(State(), S::WaitShowStrategies3_HoldOption);

  ASSERT_TRUE(m_Harness.Press(OptionPath(1)));  // a short tap
  // Longer than the one second this step takes to leave after a hold, so a tap mistaken for a hold
  // would show as a changed step.
  m_Harness.StepSeconds(1.5f);
  EXPECT_EQ(State(), S::WaitShowStrategies3_HoldOption);
  EXPECT_TRUE(OptionsShown());

  ASSERT_TRUE(m_Harness.Hold(OptionPath(1)));
  m_Harness.StepSeconds(0.4f);
  EXPECT_TRUE(OptionsShown()) << "held too briefly";
  // The pointer is still down, so this brings the same hold to 0.55 s in all.
  m_Harness.StepSeconds(0.15f);
  m_Harness.Release(OptionPath(1));
  EXPECT_FALSE(OptionsShown());
  // The pointer is kept so that the same object can be checked again once it has gone inactive.
  auto* emoji = m_Harness.Find("UIRoot/PlayerOptionBankParent/EmojiOnCustomer0");
  EXPECT_TRUE(emoji->ActiveSelf());
  EXPECT_EQ(State(), S::WaitShowStrategies3_HoldOption) << "it moves on a second after the hold";
  m_Harness.StepSeconds(1.05f);
  EXPECT_FALSE(emoji->ActiveSelf());
  // The 0.2 s leaves room for the frames between the end of the delay and the waiting step.
  EXPECT_TRUE(StepUntil([this] { return State() == S::WaitShowStrategies3; }, 0.2f)) << EnumToString(State());
  EXPECT_TRUE(OptionsShown());
}

TEST_F(TutorialTest, AFirstPasserByThatNeverArrivesIsPutOnItsSpotAfterAWhile) {
  OpenTutorial();
  for (int answers = 0; answers < 4 && State() != S::WaitCustomer0Enter; ++answers) {
    ASSERT_TRUE(PlayUntilItWaitsForThePlayer());
    Answer(0);
    // Gives the script a frame to act on the answer. Otherwise the next round could start before
    // WaitCustomer0Enter, and the helper would run straight through it, as that step does not wait
    // for the player.
    m_Harness.Step();
  }
  ASSERT_TRUE(StepUntil([this] { return State() == S::WaitCustomer0Enter; }, 1.0f));
  SoapBoxCustomerAI* walker = Present().at(0);
  walker->SetEnabled(false);  // it stops on its way
  m_Harness.StepSeconds(7.0f);
  // After 7 s the step must still be waiting; the next line allows 2 s more, so the rescue has to
  // come between the two.
  EXPECT_EQ(State(), S::WaitCustomer0Enter);
  ASSERT_TRUE(StepUntil([this] { return State() != S::WaitCustomer0Enter; }, 2.0f));
  EXPECT_TRUE(walker->IsStanby());
  EXPECT_EQ(walker->GetTransform().Position(), walker->CurrentTargetPoint());
  // Still disabled, so it was placed on its spot and did not walk there by itself.
  EXPECT_FALSE(walker->Enabled());
}

TEST_F(TutorialTest, ItStartsWithTheFirstMessageAndNoClock) {
  OpenTutorial();
  m_Harness.StepSeconds(0.5f);
  EXPECT_EQ(State(), S::WaitFirstMessage);
  EXPECT_EQ(LabelText("UIRoot/GuidePanel/Box/Description"),
            platform::Localization::Get("Tutorial.FirstMessage"));
  // Only more than zero is asked for, so the panel need not have reached full alpha after half a
  // second.
  EXPECT_GT(m_Harness.Get<platform::UiRect>("UIRoot/GuidePanel")->Alpha(), 0.0f);
  for (const char* label :
       {"UIRoot/Header/TimeLabel", "UIRoot/DuelHeader/Seconds", "UIRoot/DuelHeader/Hundredths"})
    EXPECT_EQ(LabelText(label), "--") << label;
  EXPECT_FALSE(m_Harness.Find("UIRoot/ReplayPanel")->ActiveSelf());
  for (std::string_view picture : SoapBoxSceneManager_Tutorial::CONST_GuideSprites)
    EXPECT_FALSE(m_Harness.Find("UIRoot/GuidePanel/" + std::string(picture))->ActiveSelf()) << picture;
  m_Harness.StepSeconds(5.0f);
  EXPECT_TRUE(Present().empty()) << "no passer-by arrives on its own";
  // Read a second time after 5 s more, so a clock that started late would be noticed.
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "--");
}

}  // namespace
}  // namespace zantho::test
