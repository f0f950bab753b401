// The equipped skill in a real session: the button's life, the follower cost, the
// active time, the nudge, and what each skill does to the passers-by present.

#include "data/CustomerKind.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/world/AudioSource.h"
#include "progress/LoadPlayerData.h"
#include "soapbox/SkillAnimationController.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SkillTexts.h"
#include "tests/soapbox-controller/SessionFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

namespace zantho {
namespace {

// Runs the equipped skill in real sessions and follows its button through cool-down, use, active
// time and the next cool-down, along with the price in followers and the effect on passers-by. A
// test normally equips a skill, opens the session, waits for the button and presses it through the
// harness, then reads button, banner, session and customers. The skill table and the weighted
// follower counts are static and are read by the session, so they are prepared before Open(). Two
// parameterized suites run the same steps for many skills: one for the effect on those present,
// one for the kinds that arrive afterwards.
constexpr const char* kSkillButton = "UIRoot/SkillButtonZone/SkillButton";

class SkillSessionTest : public test::SessionFixture {
 protected:
  // The base fixture comes first, then the texts and the skill table the tests compare with. A
  // fatal failure here makes GoogleTest skip the test body, so the tests may rely on both being
  // loaded.
  void SetUp() override {
    SessionFixture::SetUp();
    ASSERT_TRUE(platform::Localization::LoadShipped());
    ASSERT_TRUE(ZanthoSkillSetting::InitializeSkillSetting());
  }

  // Equips `key` with `followers` weighted followers of every kind; a cool-down given
  // here replaces the table's so a test need not wait it out.
  void Equip(const std::string& key, int followers, float coolDown = -1.0f) {
    // Call this before Open(), as the tests here do, so that the session starts with the key and
    // the counts in place.
    Player().EquippedSkillKey = key;
    for (const std::string& kind : ZanthoStaticData::CustomerNames())
      ZanthoStaticData::s_WightedFollowerNum[kind] = followers;
    // Looked up with find, so a key outside the table is accepted and adds no entry; one test
    // equips such a key on purpose. The negative default keeps the table's cool-down, while 0
    // would count as a given value.
    auto skill = ZanthoStaticData::m_SkillSetting.find(key);
    if (coolDown >= 0.0f && skill != ZanthoStaticData::m_SkillSetting.end())
      skill->second.CooldownTime = coolDown;
  }
  // Uses the result of find unchecked, so the key must be in the table. That also binds
  // WaitCoolDown(), which passes the equipped key.
  const ZanthoSkillSetting& Setting(const std::string& key) {
    return ZanthoStaticData::m_SkillSetting.find(key)->second;
  }

  // Looks the object up by path on each call and dereferences the result, so the session's scene
  // must be open.
  SkillButtonController& Button() { return *m_Harness.Get<SkillButtonController>("UIRoot/SkillButtonZone"); }
  SkillAnimationController& Banner() {
    return *m_Harness.Get<SkillAnimationController>("UIRoot/SkillAnimationZone");
  }
  static std::string Text(std::string_view key) { return platform::Localization::Get(key); }
  static int Weighted(const std::string& kind) { return ZanthoStaticData::s_WightedFollowerNum[kind]; }

  // A passer-by of that kind made by the session, with 20 cash; standing at `recognition` when given.
  SoapBoxCustomerAI& Make(std::string_view kind, float recognition = -1.0f) {
    // Works on its own copy of the kind's data, so the 20 cash does not alter the template. The
    // fixed sum makes doubled or collected cash easy to recognise in the tests.
    SoapBoxCustomerData data = KindData(kind);
    data.Cash = 20;
    SoapBoxCustomerAI& ai = Arrive(data);
    // A negative recognition leaves the passer-by walking. Zero is a valid value and makes it
    // stand.
    if (recognition >= 0.0f) {
      Stand(ai, recognition);
      ai.ResetCheckLeaveEndTime();
    }
    return ai;
  }

  void WaitCoolDown() {
    // Waits for both conditions, since a counter that has run out is of no use to a press until
    // the button is interactive too. The limit follows the table's cool-down plus one second, so a
    // shorter one from Equip() shortens it as well.
    ASSERT_TRUE(StepUntil([&] { return Button().IsReady() && Button().ButtonInteractive(); },
                          Setting(Player().EquippedSkillKey).CooldownTime + 1.0f));
  }
};

TEST_F(SkillSessionTest, AnEquippedSkillCoolsDownIsUsedRunsOutAndCoolsDownAgain) {
  // These numbers carry the whole test: paying takes the count from 5 to 3, half the cool-down is
  // 11 s, and the skill ends 10 s after the press.
  Equip("Comedian", 5);  // AdultWoman 2, active 10 s, cool-down 22 s
  Open();
  m_Harness.Step(2);
  EXPECT_EQ(Button().SkillName(), Text("Skill.Name.Comedian"));
  EXPECT_EQ(Banner().SkillName(), Text("Skill.Name.Comedian"));
  EXPECT_EQ(Banner().SkillCall(), Text("Skill.Call.Comedian"));
  EXPECT_EQ(Button().ButtonText(), Text(SkillTexts::LOCALIZEKEY_NotReady));
  EXPECT_FALSE(Button().ButtonInteractive());
  EXPECT_FALSE(Button().IsActiveButtonShown());

  // Pressing while it cools down does nothing.
  m_Harness.StepSeconds(11.0f);
  // 11 of 22 seconds give a fill of 0.5. The tolerance covers the two steps made before.
  EXPECT_NEAR(Button().FillAmount(), 0.5f, 0.05f);
  // Calls the session directly instead of tapping the button, so the refusal has to come from the
  // session's own check.
  Session().TryPressSkillButton();
  EXPECT_TRUE(SoapBoxCalculation::s_ActiveSkill.empty());
  EXPECT_EQ(Weighted("AdultWoman"), 5);

  WaitCoolDown();
  EXPECT_EQ(Button().ButtonText(), Text(SkillTexts::LOCALIZEKEY_ActiveButton));
  // Taken before the press because clips may have been played already; what counts is that exactly
  // one is added.
  const size_t flamesBefore = m_Harness.Get<platform::AudioSource>("World/Audio/Flame")->PlayedClips().size();
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_EQ(SoapBoxCalculation::s_ActiveSkill, "Comedian");
  EXPECT_EQ(Weighted("AdultWoman"), 3);
  // A kind that is not part of the price keeps its count.
  EXPECT_EQ(Weighted("OldMan"), 5);
  EXPECT_EQ(Button().ButtonText(), Text(SkillTexts::LOCALIZEKEY_InActive));
  EXPECT_TRUE(Button().IsActiveButtonShown());
  EXPECT_FALSE(Button().ButtonInteractive());
  EXPECT_TRUE(Banner().IsShown());
  EXPECT_EQ(m_Harness.Get<platform::AudioSource>("World/Audio/Flame")->PlayedClips().size(),
            flamesBefore + 1);
  // A second press while active changes nothing.
  Session().TryPressSkillButton();
  EXPECT_EQ(Weighted("AdultWoman"), 3);

  // The banner goes long before the skill does: it is hidden after 2.1 s, and the next wait brings
  // the total to 10.1 s, just past the active time.
  m_Harness.StepSeconds(2.1f);
  EXPECT_FALSE(Banner().IsShown());
  m_Harness.StepSeconds(8.0f);
  EXPECT_TRUE(SoapBoxCalculation::s_ActiveSkill.empty());
  EXPECT_EQ(Button().ButtonText(), Text(SkillTexts::LOCALIZEKEY_NotReady));
  // The cool-down starts again because the 3 followers left still cover the price of 2.
  EXPECT_TRUE(Button().IsCounting());
}

TEST_F(SkillSessionTest, WhenTheFollowersRunOutTheButtonSaysSoForGood) {
  // Three followers pay for one use: 3 - 2 leaves 1, which is below the price of the next.
  Equip("Comedian", 3, 1.0f);
  Open();
  WaitCoolDown();
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_EQ(Weighted("AdultWoman"), 1);
  m_Harness.StepSeconds(10.1f);
  EXPECT_EQ(Button().ButtonText(), Text(SkillTexts::LOCALIZEKEY_FollowerNotEnough));
  EXPECT_FALSE(Button().IsCounting());
  // Three times the cool-down of 1 s. A button that was still counting would have become ready by
  // now.
  m_Harness.StepSeconds(3.0f);
  EXPECT_FALSE(Button().IsReady());
  Session().TryPressSkillButton();
  EXPECT_TRUE(SoapBoxCalculation::s_ActiveSkill.empty());
}

TEST_F(SkillSessionTest, TooFewFollowersFromTheStart) {
  Equip("Gigolo", 6);  // any one kind needs 7
  Open();
  m_Harness.Step(2);
  EXPECT_EQ(Button().ButtonText(), Text(SkillTexts::LOCALIZEKEY_FollowerNotEnough));
  EXPECT_FALSE(Button().ButtonInteractive());
  EXPECT_FALSE(Session().CheckIfAbleToUseSkill("Gigolo"));
  // The check reads the current counts, so raising a single kind from 6 to 7 is enough to allow
  // the skill without opening a new session.
  ZanthoStaticData::s_WightedFollowerNum["YoungWoman"] = 7;
  EXPECT_TRUE(Session().CheckIfAbleToUseSkill("Gigolo"));
}

TEST_F(SkillSessionTest, TheFollowerCheckAndCost) {
  // One row of the table: the counts before, whether the skill is allowed, and the counts after
  // paying. A refused row needs no counts after, because nothing is paid.
  struct Case {
    const char* m_Skill;
    std::map<std::string, int> m_Followers;  // kinds not named have 0
    bool m_Allowed;
    std::map<std::string, int> m_After;  // counts after paying, for the kinds named
  };
  // In the second row both kinds could pay 4, yet the larger count does: 9 becomes 5 and 4 stays.
  // In the third row two kinds with 3 each are refused, so counts of different kinds are not added
  // together.
  const std::vector<Case> cases = {
      // Either 4: the first of the largest counts pays.
      {"CharmKing", {{"OldMan", 7}, {"YoungMan", 7}}, true, {{"OldMan", 3}, {"YoungMan", 7}}},
      {"CharmKing", {{"OldMan", 4}, {"YoungMan", 9}}, true, {{"OldMan", 4}, {"YoungMan", 5}}},
      {"CharmKing", {{"OldMan", 3}, {"YoungWoman", 3}}, false, {}},
      // Each kind its own condition: WomanHater needs 3 old, adult and young men.
      {"WomanHater",
       {{"OldMan", 3}, {"AdultMan", 5}, {"YoungMan", 3}},
       true,
       {{"OldMan", 0}, {"AdultMan", 2}, {"YoungMan", 0}, {"OldWoman", 0}}},
      {"WomanHater", {{"OldMan", 3}, {"AdultMan", 5}, {"YoungMan", 2}}, false, {}},
      {"TimeSuspend",
       {{"OldMan", 2},
        {"OldWoman", 2},
        {"AdultMan", 2},
        {"AdultWoman", 2},
        {"YoungMan", 2},
        {"YoungWoman", 2}},
       true,
       {{"OldMan", 0}, {"YoungWoman", 0}}},
      {"NoSuchSkill", {{"OldMan", 50}}, false, {}},
  };
  // One session serves all the rows, because the counts are filled afresh for each and the check
  // and the payment work on those.
  Open();
  for (const Case& c : cases) {
    ZanthoStaticData::s_WightedFollowerNum.clear();
    for (const std::string& kind : ZanthoStaticData::CustomerNames()) {
      const auto given = c.m_Followers.find(kind);
      // Every kind gets an entry, with 0 for those not named. A map with no entries at all is a
      // case of its own, checked after the loop.
      ZanthoStaticData::s_WightedFollowerNum[kind] = given == c.m_Followers.end() ? 0 : given->second;
    }
    EXPECT_EQ(Session().CheckIfAbleToUseSkill(c.m_Skill), c.m_Allowed) << c.m_Skill;
    if (!c.m_Allowed) continue;
    // Paying comes after a check that allowed the skill, and the loop leaves refused rows before
    // this point.
    Session().ReduceFollowers(c.m_Skill);
    for (const auto& [kind, after] : c.m_After) EXPECT_EQ(Weighted(kind), after) << c.m_Skill << " " << kind;
  }
  // No weighted counts at all: nothing is allowed, not even a free skill.
  ZanthoStaticData::s_WightedFollowerNum.clear();
  EXPECT_FALSE(Session().CheckIfAbleToUseSkill("RapKing"));
}

TEST_F(SkillSessionTest, AnEquippedKeyOutsideTheTableIsLoggedAndTheButtonStaysOff) {
  // Ten followers of every kind rule out a real shortage, so the button's text below results from
  // the unknown key.
  Equip("Juggler", 10);
  Open();
  m_Harness.Step(2);
  EXPECT_TRUE(m_Harness.Log().Contains("InitializeSkillButton() no skill setting for Juggler"));
  EXPECT_EQ(Button().ButtonText(), Text(SkillTexts::LOCALIZEKEY_FollowerNotEnough));
  m_Harness.StepSeconds(5.0f);
  Session().TryPressSkillButton();
  EXPECT_TRUE(SoapBoxCalculation::s_ActiveSkill.empty());
}

TEST_F(SkillSessionTest, WithoutASkillTheButtonIsHiddenAndNeverNudged) {
  Open();
  m_Harness.StepSeconds(1.0f);
  EXPECT_FALSE(Button().HasSkill);
  // Even when told outright to show the button, the session must not slide it in while no skill is
  // equipped.
  Session().ShowSkillButton(true);
  // Longer than two nudge intervals of the skill in the next test, which come every 22 s.
  m_Harness.StepSeconds(45.0f);
  EXPECT_FALSE(Button().IsRotating());
  EXPECT_FALSE(m_Harness.Get<platform::TweenPosition>("UIRoot/SkillButtonZone")->IsRunning());
}

TEST_F(SkillSessionTest, AnUnusedSkillIsNudgedUntilItIsFirstUsed) {
  Equip("RapKing", 5, 2.0f);  // nudged every 2 + 10 + 10 s
  Open();
  // Traced from the opening: 21.5 s is before the first nudge at 22 s, 22.5 s is within it and
  // 23.5 s is after it. Another 21 s lead to 44.5 s, within the second nudge at 44 s.
  m_Harness.StepSeconds(21.5f);
  EXPECT_FALSE(Button().IsRotating());
  m_Harness.StepSeconds(1.0f);
  EXPECT_TRUE(Button().IsRotating());
  m_Harness.StepSeconds(1.0f);
  EXPECT_FALSE(Button().IsRotating());
  m_Harness.StepSeconds(21.0f);  // the next nudge 22 s after the first
  EXPECT_TRUE(Button().IsRotating());
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_FALSE(Button().IsRotating());
  // 30 s is more than one full interval of 22 s, so a nudge that was still scheduled would have
  // come in this time.
  m_Harness.StepSeconds(30.0f);
  EXPECT_FALSE(Button().IsRotating());
}

// What using each skill does at once to a crowd of the six kinds: the men walk by, the
// women stand at 40; everyone has 20 cash.
enum class Outcome { Stays, Leaves, Doubled, Raised, Collected };

// Pairs a skill with the result for each kind. The array is indexed like CustomerKind::CONST_Keys,
// so the order of its values matters.
struct EffectCase {
  const char* m_Skill;
  std::array<Outcome, CustomerKind::CONST_Count> m_Outcomes;  // in kind order
};

// GoogleTest finds this by argument-dependent lookup and prints the skill's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.m_Skill; }

// SkillSessionTest already derives from a test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second test base.
class SkillEffectTest : public SkillSessionTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SkillEffectTest, OnThePasserbyPresent) {
  const EffectCase& c = GetParam();
  Equip(c.m_Skill, 10, 0.5f);
  Open();
  // Weak references, because a skill can remove passers-by during the press. Get() then gives
  // null, which is how Outcome::Leaves is recognised.
  std::vector<platform::Weak<SoapBoxCustomerAI>> crowd;
  for (size_t k = 0; k < CustomerKind::CONST_Count; ++k) {
    // The kinds alternate between man and woman, so an odd index is a woman. The same parity test
    // gives the expected recognition and standing state below.
    const bool woman = k % 2 == 1;
    crowd.emplace_back(&Make(CustomerKind::CONST_Keys[k], woman ? 40.0f : -1.0f));
  }
  WaitCoolDown();
  // No step is made between the press and the checks, so the effects have to be complete when the
  // press returns.
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_EQ(SoapBoxCalculation::s_ActiveSkill, c.m_Skill);
  for (size_t k = 0; k < crowd.size(); ++k) {
    SCOPED_TRACE(std::string(CustomerKind::CONST_Keys[k]));
    SoapBoxCustomerAI* ai = crowd[k].Get();
    const Outcome outcome = c.m_Outcomes[k];
    if (outcome == Outcome::Leaves) {
      EXPECT_EQ(ai, nullptr);
      continue;
    }
    ASSERT_NE(ai, nullptr);
    if (outcome == Outcome::Collected) {
      EXPECT_TRUE(ai->IsState(SoapBoxCustomerState::WaitVictoryAnimation));
      // Collected passers-by end at 70 whatever they had, be it 0 while walking or 40 while
      // standing. Their cash is left to another test.
      EXPECT_EQ(ai->CurrentRecognition(), 70.0f);
      continue;
    }
    const float before = k % 2 == 1 ? 40.0f : 0.0f;
    // Doubled turns 20 into 40 and leaves recognition alone. Raised keeps the cash and adds 10, so
    // a walking man goes from 0 to 10 and a standing woman from 40 to 50.
    EXPECT_EQ(ai->m_Data.Cash, outcome == Outcome::Doubled ? 40 : 20);
    EXPECT_EQ(ai->CurrentRecognition(), before + (outcome == Outcome::Raised ? 10.0f : 0.0f));
    // These outcomes change neither who stands nor who walks.
    EXPECT_EQ(ai->IsStanby(), k % 2 == 1);
  }
}

using O = Outcome;
// The last argument names each case after its skill. GoogleTest needs such names to be unique
// within the suite, so a skill can have one row here.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillEffectTest,
    ::testing::Values(
        // OldMan, OldWoman, AdultMan, AdultWoman, YoungMan, YoungWoman
        EffectCase{"YoungProtestor", {O::Leaves, O::Doubled, O::Leaves, O::Doubled, O::Doubled, O::Doubled}},
        EffectCase{"Alpha", {O::Leaves, O::Doubled, O::Doubled, O::Doubled, O::Leaves, O::Doubled}},
        EffectCase{"OldIdiom", {O::Doubled, O::Doubled, O::Leaves, O::Doubled, O::Leaves, O::Doubled}},
        EffectCase{"WomanHater", {O::Raised, O::Leaves, O::Raised, O::Leaves, O::Raised, O::Leaves}},
        EffectCase{"GenerationProtestor", {O::Raised, O::Raised, O::Raised, O::Raised, O::Leaves, O::Leaves}},
        EffectCase{"OldIndustry", {O::Collected, O::Collected, O::Stays, O::Stays, O::Stays, O::Stays}},
        EffectCase{"Gigolo", {O::Stays, O::Collected, O::Stays, O::Collected, O::Stays, O::Collected}},
        EffectCase{"Comedian", {O::Stays, O::Stays, O::Stays, O::Stays, O::Stays, O::Stays}},
        EffectCase{"TimeSuspend", {O::Stays, O::Stays, O::Stays, O::Stays, O::Stays, O::Stays}}),
    [](const auto& info) { return std::string(info.param.m_Skill); });

TEST_F(SkillSessionTest, CollectedBySkillTheyPayAndTheRaisedDoNotCatchFire) {
  Equip("OldIndustry", 10, 0.5f);
  Open();
  // One walking and two standing passers-by with 20 cash each make the 60 expected below, and show
  // that walking ones are collected too.
  SoapBoxCustomerAI& walking = Make("OldMan");
  Make("OldWoman", 30.0f);
  Make("OldMan", 60.0f);
  WaitCoolDown();
  const int moneyBefore = Session().MoneyNumber();
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_TRUE(walking.IsState(SoapBoxCustomerState::WaitVictoryAnimation));
  // The coins fly to the counter first.
  EXPECT_EQ(Session().FlyingCash(), 0);
  // The sum passes through two stages: it appears as flying cash within 2 s and reaches the
  // session's money later, for which a much longer limit is given.
  ASSERT_TRUE(StepUntil([&] { return Session().FlyingCash() == 60; }, 2.0f));
  EXPECT_TRUE(StepUntil([&] { return Session().MoneyNumber() == moneyBefore + 60; }, 40.0f))
      << Session().MoneyNumber() << " " << moneyBefore << " " << Session().FlyingCash();
  EXPECT_EQ(Session().CollectNumber(), 0);  // cash only: no follower
}

TEST_F(SkillSessionTest, RisesBySkillAreQuiet) {
  Equip("WomanHater", 10, 0.5f);
  Open();
  // The rise takes the listener from 65 to 75, past the 70 that collected passers-by are set to.
  // Even so, no duel candidate and no interactive may result.
  SoapBoxCustomerAI& listener = Make("AdultMan", 65.0f);
  WaitCoolDown();
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_EQ(listener.CurrentRecognition(), 75.0f);
  EXPECT_EQ(Session().EnterDuelCandidate(), nullptr);
  EXPECT_TRUE(Session().Interactives().empty());
}

// While a kind-swapping skill is active every arrival is of its kind, swapped-in ones with double cash.
struct ArrivalCase {
  // The flag is a pointer to a member of RoleAttribute, so one test body can check a different
  // field for each skill.
  const char* m_Skill;
  int32_t RoleAttribute::*m_Flag;
};

// Serves the same purpose as the printer of the effect cases: a readable parameter in messages.
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.m_Skill; }

class SkillArrivalTest : public SkillSessionTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(SkillArrivalTest, ArrivalsAreOfTheSkillsKind) {
  const ArrivalCase& c = GetParam();
  Equip(c.m_Skill, 10, 0.5f);
  Open();
  WaitCoolDown();
  // Empties the street before the press, so that those counted below arrived while the skill was
  // active.
  for (SoapBoxCustomerAI* ai : Present()) Session().DestroyCustomer(*ai);
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  // Each arrival is sent away at once, so the next comes without waiting.
  int arrived = 0;
  int doubled = 0;
  // Stops after 600 frames or once 12 have arrived. Several may be found in the same frame, so the
  // count can go past 12 and is checked with "at least".
  for (int frame = 0; frame < 600 && arrived < 12; ++frame) {
    for (SoapBoxCustomerAI* ai : Present()) {
      // One that was sent away can still be in the list in this state, and would otherwise be
      // counted again.
      if (ai->IsState(SoapBoxCustomerState::EndDestroy)) continue;
      ++arrived;
      const SoapBoxCustomerData* templ = nullptr;
      for (const SoapBoxCustomerData& kind : ZanthoStaticData::TryGetCustomerTemplate()) {
        if (kind.PrefabName == ai->m_Data.PrefabName) templ = &kind;
      }
      // Must come before the checks below, which dereference the template.
      ASSERT_NE(templ, nullptr);
      // Applies the case's member pointer to this customer's attributes; any value other than 0
      // means that it has the trait.
      EXPECT_NE(ai->m_Data.m_RoleAttribute.*c.m_Flag, 0) << ai->m_Data.PrefabName;
      // Swapped-in kinds pay double; one that arrived as itself does not.
      EXPECT_TRUE(ai->m_Data.Cash == templ->Cash * 2 || ai->m_Data.Cash == templ->Cash)
          << ai->m_Data.PrefabName;
      // The check above accepts single and double cash alike. This count makes sure that at least
      // one arrival was really swapped in.
      doubled += ai->m_Data.Cash == templ->Cash * 2 ? 1 : 0;
      Session().DestroyCustomer(*ai);
    }
    m_Harness.Step();
  }
  EXPECT_GE(arrived, 12);
  EXPECT_GT(doubled, 0);
  // Still active at the end, so the arrivals did not outlast the skill.
  EXPECT_EQ(SoapBoxCalculation::s_ActiveSkill, c.m_Skill);
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillArrivalTest,
                         ::testing::Values(ArrivalCase{"Pheromone", &RoleAttribute::Female},
                                           ArrivalCase{"YoungProtestor", &RoleAttribute::Young},
                                           ArrivalCase{"OldIdiom", &RoleAttribute::Old},
                                           ArrivalCase{"Alpha", &RoleAttribute::Adult}),
                         [](const auto& info) { return std::string(info.param.m_Skill); });

TEST_F(SkillSessionTest, CharmKingPaysATenthOfTheCrowdsCashOnEveryPress) {
  Equip("CharmKing", 10, 0.5f);
  Open();
  WaitCoolDown();
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  // Pressing twice within one activation shows that the payment belongs to each answer and not to
  // the start of the skill.
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(StepUntil(
        [&] {
          const auto& shown = Session().ShownButtons();
          // Emptiness is tested before front() is used. The options must also have finished
          // animating and be active, so that the press meets a usable button.
          return !shown.empty() && !Session().IsButtonAnimating() &&
                 shown.front()->GetGameObject().ActiveInHierarchy();
        },
        6.0f));
    // Added up right before the press with no step in between, as arrivals or departures would
    // change the sum. The share is an integer division: a crowd with 125 cash pays 12.
    int crowdCash = 0;
    for (SoapBoxCustomerAI* ai : Present()) crowdCash += ai->m_Data.Cash;
    ASSERT_GT(crowdCash, 0);
    const int moneyBefore = Session().MoneyNumber();
    // Cleared so that the line found below belongs to this press and not to the one before.
    m_Harness.Log().Clear();
    PressOption();
    EXPECT_TRUE(
        m_Harness.Log().Contains("CheckCharmKingCollectMoney() ret=" + std::to_string(crowdCash / 10)));
    EXPECT_EQ(Session().MoneyNumber(), moneyBefore + crowdCash / 10);
  }
}

// The pause and end panels shade the skill button but do not take its taps.
TEST_F(SkillSessionTest, ThroughThePausePanelTheSkillIsNotUsedAndWorksAgainAfterResuming) {
  Equip("Comedian", 5, 0.5f);
  Open();
  WaitCoolDown();
  ASSERT_TRUE(m_Harness.Press("UIRoot/Header/PauseButton"));
  ASSERT_TRUE(Session().IsPause());
  // The tap does reach the button, as the returned true shows. What must hold is that the paused
  // session then starts no skill and takes no followers.
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_TRUE(SoapBoxCalculation::s_ActiveSkill.empty());
  EXPECT_EQ(Weighted("AdultWoman"), 5);
  EXPECT_FALSE(Button().IsActiveButtonShown());

  ASSERT_TRUE(m_Harness.Press("UIRoot/PausePanel/Window/ResumeButton"));
  ASSERT_FALSE(Session().IsPause());
  // The same button and the same 5 followers now work, so the refused tap has left nothing behind:
  // 5 - 2 gives 3.
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_EQ(SoapBoxCalculation::s_ActiveSkill, "Comedian");
  EXPECT_EQ(Weighted("AdultWoman"), 3);
}

TEST_F(SkillSessionTest, AfterTheEndTheSkillIsNotUsedAndSpendsNoFollowers) {
  Equip("Comedian", 5, 0.5f);
  Open();
  WaitCoolDown();
  // Moves the session clock by a whole round, so the end comes within the next seconds instead of
  // after a full session.
  Session().PostponeElapsedTime(-Session().SecForThisRound(), true);
  ASSERT_TRUE(StepUntil([&] { return Session().IsNormalTimerStop(); }, 3.0f));
  // As under the pause panel, the press is delivered, and it is the ended session that must ignore
  // it.
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_TRUE(SoapBoxCalculation::s_ActiveSkill.empty());
  EXPECT_EQ(Weighted("AdultWoman"), 5);
  EXPECT_FALSE(Banner().IsShown());
}

TEST_F(SkillSessionTest, FollowersSpentOnASkillLeaveTheRecordAtTheEnd) {
  for (int i = 0; i < 3; ++i) {
    ZanthoFollowerData follower;
    follower.Prefab = "AdultWoman";
    follower.ReligionLevel = 1;
    Player().AddFollower(follower);
  }
  // A follower of a kind the skill does not charge for, to show that the removal at the end
  // touches the paying kind alone.
  ZanthoFollowerData other;
  other.Prefab = "YoungMan";
  other.ReligionLevel = 1;
  Player().AddFollower(other);
  Player().EquippedSkillKey = "Comedian";
  for (const std::string& kind : ZanthoStaticData::CustomerNames()) {
    // The weights come from the record here instead of from Equip(), which would put the same
    // number on every kind and break the link between weight and real followers.
    ZanthoStaticData::s_WightedFollowerNum[kind] = Player().CalculateWeightedFollower(kind);
  }
  // Set directly because Equip() would also overwrite the weights just calculated.
  ZanthoStaticData::m_SkillSetting.find("Comedian")->second.CooldownTime = 0.5f;
  Open();
  WaitCoolDown();
  ASSERT_TRUE(m_Harness.Press(kSkillButton));
  EXPECT_EQ(Player().GetFollowerNumber("AdultWoman"), 3);  // only the count changes now
  Session().PostponeElapsedTime(-Session().SecForThisRound(), true);
  m_Harness.StepSeconds(1.5f);
  // Three followers less a price of 2 leave one. The record catches up with the weight when the
  // session ends, not at the press.
  EXPECT_EQ(Player().GetFollowerNumber("AdultWoman"), 1);
  EXPECT_EQ(Player().GetFollowerNumber("YoungMan"), 1);
  // Nothing was earned, yet the removal is saved: read back, the spent followers stay gone.
  ASSERT_TRUE(Session().IsNormalTimerStop());
  EXPECT_EQ(Session().MoneyNumber(), 0);
  EXPECT_TRUE(Session().CustomerFollowerList().empty());
  ZanthoStaticData::ClearPlayerData();
  // Checks that something was written at all, before the loaded record is judged by its contents.
  ASSERT_FALSE(Store().GetString("PlayerData").empty());
  LoadPlayerData::Load();
  EXPECT_EQ(Player().GetFollowerNumber("AdultWoman"), 1);
  EXPECT_EQ(Player().GetFollowerNumber("YoungMan"), 1);
}

}  // namespace
}  // namespace zantho
