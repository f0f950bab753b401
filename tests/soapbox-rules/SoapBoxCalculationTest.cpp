// The session's number rules: one table of worked cases, each with what it must report
// to the attribute blackboard.

#include "app/ComponentTypes.h"
#include "data/CustomerKind.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/rules/SoapBoxCalculation.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace zantho {
namespace {

using Calc = SoapBoxCalculation;

// Looks a kind up by its prefab name and returns a copy, so a case may change fields such as Cash
// without touching the templates. A name that no template carries still gives data: default fields
// with just PrefabName set, which is how cases reach the rules for unknown kinds.
SoapBoxCustomerData Passerby(std::string_view kind) {
  for (const SoapBoxCustomerData& data : ZanthoStaticData::TryGetCustomerTemplate()) {
    if (data.PrefabName == kind) return data;
  }
  SoapBoxCustomerData unknown;
  unknown.PrefabName = std::string(kind);
  return unknown;
}

// A line with `base` and the same buff for every kind except `kind`, which gets `buff`.
TalkStrategy Line(SoapBoxStrategy type, int base, int kind, int buff, int others = 0) {
  TalkStrategy line;
  line.m_Type = type;
  line.m_RecognitionBase = base;
  // The buff is looked up by kind index, so the list needs an entry for each kind; filling it with
  // `others` first lets one entry stand out.
  line.m_RolesBuff.assign(CustomerKind::CONST_Count, others);
  // A kind of -1 means no exception, and the whole list keeps `others`. The index is not checked
  // here, so a kind must stay below CONST_Count.
  if (kind >= 0) line.m_RolesBuff[kind] = buff;
  return line;
}

// Arithmetic further down relies on this order: an odd index is a woman, 0 and 1 are old, 2 and 3
// adult, 4 and 5 young. The same numbers index m_RolesBuff.
constexpr int kOldMan = 0, kOldWoman = 1, kAdultMan = 2, kAdultWoman = 3, kYoungMan = 4, kYoungWoman = 5;

// What a formula must leave on the blackboard: the attribute whose slot counts 1, and the size
// expected in that slot's maximum. Sizes drop the fraction, so an effect of 2.5 is reported as 2.
struct Report {
  PlayerDataType m_Type;
  int m_Size;
};

// One row of the table. Its steps are stored as functions because the table is built before a
// case's SetUp resets the shared state; attributes set while building would not last until the
// case runs.
struct FormulaCase {
  // Becomes part of the test's name, so it must be unique and hold nothing but letters, digits and
  // underscores.
  const char* m_Name;
  std::string m_Skill;              // the active skill
  std::function<void()> m_Prepare;  // attributes and markers
  // Whole-number and yes-or-no results are converted to double here. A case that needs two answers
  // packs them into one number, such as kind * 10 + swapped.
  std::function<double()> m_Run;
  double m_Expected;
  std::optional<Report> m_Report;  // nothing: the blackboard stays empty
};

ZanthoPlayerData& Player() { return ZanthoStaticData::PlayerData(); }
auto Attributes(float reaction, float thoughtfulness, float charm, float reasoning, float convincing) {
  // Captures by value, because the arguments are gone by the time the test runs the function.
  return [=] {
    Player().Reaction = reaction;
    Player().Thoughtfulness = thoughtfulness;
    Player().Charm = charm;
    Player().Reasoning = reasoning;
    Player().Convincing = convincing;
  };
}
// Adds one marker to the attribute at `index` after running `then`. A marker gets an effect
// reported that would be too small by itself, such as a Reaction effect of exactly 1.
auto Marked(
    int index, std::function<void()> then = [] {}) {
  return [=] {
    then();
    Calc::IterateAttributAdded(index);
  };
}
// m_Prepare is called without a check, and an empty std::function throws when called, so a case
// with nothing to set up still needs a function.
auto Nothing() {
  return [] {};
}

// CheckSkillSpawnCustomer writes the swapped kind back into its argument. `kind` is a local copy,
// so returning it gives the kind that would be spawned.
int SpawnIndex(int kind) {
  Calc::CheckSkillSpawnCustomer(kind);
  return kind;
}
// Tells whether a swap took place. This is a separate call from the one in SpawnIndex, so a case
// using both asks the rule twice.
bool Spawned(int kind) { return Calc::CheckSkillSpawnCustomer(kind); }

// Turns two short skill lists into the ten flags of CalculateAddDuplicateTime. In the cases a
// matching active skill gives 2, a matching equipped one 1 and no match 0, with age skills looked
// at before sex skills.
int Duplicate(std::string_view kind, std::initializer_list<ZanthoSkill> active,
              std::initializer_list<ZanthoSkill> equipped) {
  auto has = [](std::initializer_list<ZanthoSkill> list, ZanthoSkill s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  };
  using S = ZanthoSkill;
  // Five active flags come first, then five equipped ones in the same skill order. They are plain
  // bools, so two swapped arguments would still compile and quietly test the wrong skill.
  return Calc::CalculateAddDuplicateTime(kind, has(active, S::OldFirst), has(active, S::Classmate),
                                         has(active, S::CareerRelation), has(active, S::MensLove),
                                         has(active, S::Gossip), has(equipped, S::OldFirst),
                                         has(equipped, S::Classmate), has(equipped, S::CareerRelation),
                                         has(equipped, S::MensLove), has(equipped, S::Gossip));
}

// Built once on the first call and kept for the whole run, so the returned reference stays valid.
// Building the rows calls no rule; the lambdas do that later, after the fixture's reset.
const std::vector<FormulaCase>& Cases() {
  using S = SoapBoxStrategy;
  using Z = ZanthoSkill;
  static const std::vector<FormulaCase> cases = {
      // The worked example: base 5, buff -30 for an adult woman, Reaction 100, Charm 50.
      {"WorkedExample", "", Attributes(100, 0, 50, 0, 0),
       [] {
         // The buff is added to the base, 5 - 30 = -25, and Reaction 100 takes a tenth off the
         // loss: -25 * 0.9 = -22.5. The 2.5 saved is reported as 2. Charm 50 leaves no report,
         // because charm works on gains.
         return Calc::CalculateAppliedRecognition(Passerby("AdultWoman"), Line(S::Rap, 5, kAdultWoman, -30));
       },
       -22.5, Report{PlayerDataType::Reaction, 2}},
      {"BuffWithoutBase", "", Nothing(),
       [] {
         // The last two flags switch the skill check and the base on. With the base off, the
         // result is the bare buff, -30 instead of -25.
         return Calc::CalculateRecognitionBuff(Passerby("AdultWoman"), Line(S::Rap, 5, kAdultWoman, -30),
                                               true, false);
       },
       -30, std::nullopt},
      {"KindBeyondTheLinesBuffsTakesTheBaseOnly", "", Nothing(),
       [] {
         TalkStrategy line = Line(S::Rap, 5, kOldMan, 40);
         // Leaves indices 0 to 2, while a young man has index 4. The lookup has to notice the
         // short list and add nothing to the base of 5.
         line.m_RolesBuff.resize(3);
         return Calc::CalculateRecognitionBuff(Passerby("YoungMan"), line, true, true);
       },
       5, std::nullopt},
      {"UnknownKindTakesTheBaseOnly", "", Nothing(),
       [] {
         // Each of the six kinds would get a buff of 30 here, so a result of 5 and not 35 shows
         // that a name outside the six takes no entry of the list.
         return Calc::CalculateRecognitionBuff(Passerby("PoliceMen"), Line(S::Rap, 5, -1, 0, 30), true, true);
       },
       5, std::nullopt},
      {"ConvincedLossBecomesATenth", "", Attributes(100, 0, 0, 0, 0),
       [] {
         // Setting the flag directly bypasses the convincing roll and leaves no Convincing report.
         // Reaction still has its say: a tenth of 15 is 1.5, reported as 1, although the loss
         // itself ends as 0.1.
         Calc::s_ConvincingFlag = true;
         return Calc::CalculateAppliedRecognition(Passerby("OldMan"), Line(S::Rap, 0, kOldMan, -15));
       },
       0.1, Report{PlayerDataType::Reaction, 1}},
      // Reaction: softens losses only, reported when the whole part is not 0 and above 1 or marked.
      {"SmallReactionIsQuiet", "", Nothing(), [] { return Calc::CalculateReactionEffect(5, -10); }, -9.95,
       std::nullopt},
      {"ReactionOfExactlyOneIsQuiet", "", Nothing(), [] { return Calc::CalculateReactionEffect(100, -10); },
       -9, std::nullopt},
      {"MarkedReactionIsReported", "", Marked(0), [] { return Calc::CalculateReactionEffect(100, -10); }, -9,
       Report{PlayerDataType::Reaction, 1}},
      {"ReactionLeavesGains", "", Nothing(), [] { return Calc::CalculateReactionEffect(500, 10); }, 10,
       std::nullopt},
      // Charm: raises gains only.
      {"BigCharm", "", Nothing(), [] { return Calc::CalculateCharmEffect(999, 10); }, 19.99,
       Report{PlayerDataType::Charm, 9}},
      {"CharmLeavesLosses", "", Nothing(), [] { return Calc::CalculateCharmEffect(999, -10); }, -10,
       std::nullopt},
      {"CharmOnlyForWomen", "", Attributes(0, 0, 999, 0, 0),
       [] { return Calc::CalculateAppliedRecognition(Passerby("AdultMan"), Line(S::Rap, 10, kAdultMan, 0)); },
       10, std::nullopt},
      // Convincing.
      {"NoConvincingNeverConvinces", "", Nothing(), [] { return Calc::CalculateConvincing(0) ? 1 : 0; }, 0,
       std::nullopt},
      {"ConvincingAboveTheRollAlwaysConvinces", "", Nothing(),
       [] { return Calc::CalculateConvincing(1000.5f) ? 1 : 0; }, 1, Report{PlayerDataType::Convincing, 0}},
      {"MarkedConvincingConvincesOnce", "", Marked(4),
       [] { return (Calc::CalculateConvincing(0) ? 1 : 0) + (Calc::CalculateConvincing(0) ? 10 : 0); }, 1,
       Report{PlayerDataType::Convincing, 0}},
      // Skills that bend recognition.
      {"ComedianFlipsAJokesLoss", "Comedian", Nothing(),
       [] { return Calc::CheckSkillRecognition(Line(S::Joke, 0, -1, 0), {}, -8); }, 8, std::nullopt},
      {"ComedianDoublesAJokesGain", "Comedian", Nothing(),
       [] { return Calc::CheckSkillRecognition(Line(S::Joke, 0, -1, 0), {}, 8); }, 16, std::nullopt},
      {"ComedianLeavesRap", "Comedian", Nothing(),
       [] { return Calc::CheckSkillRecognition(Line(S::Rap, 0, -1, 0), {}, -8); }, -8, std::nullopt},
      {"OpinionLeaderOnLesson", "OpinionLeader", Nothing(),
       [] { return Calc::CheckSkillRecognition(Line(S::Lesson, 0, -1, 0), {}, 3); }, 6, std::nullopt},
      {"FurtuneExpertOnFortune", "FurtuneExpert", Nothing(),
       [] { return Calc::CheckSkillRecognition(Line(S::Fortune, 0, -1, 0), {}, -3); }, 3, std::nullopt},
      {"GenderExperterOnGender", "GenderExperter", Nothing(),
       [] { return Calc::CheckSkillRecognition(Line(S::Gender, 0, -1, 0), {}, 0); }, 0, std::nullopt},
      {"RapKingFlipsButDoesNotDouble", "RapKing", Nothing(),
       [] { return Calc::CheckSkillRecognition(Line(S::Rap, 0, -1, 0), {}, 8); }, 8, std::nullopt},
      {"RapKingFlipsRapLosses", "RapKing", Nothing(),
       [] { return Calc::CheckSkillRecognition(Line(S::Rap, 0, -1, 0), {}, -8); }, 8, std::nullopt},
      {"OldLadyKillerDoublesAnOldWoman", "OldLadyKiller", Nothing(),
       [] {
         // Base and buff sum to a gain of 5, which the skill doubles to 10.
         return Calc::CalculateRecognitionBuff(Passerby("OldWoman"), Line(S::Rap, 5, kOldWoman, 0), true,
                                               true);
       },
       10, std::nullopt},
      {"OldLadyKillerLeavesYoungWomen", "OldLadyKiller", Nothing(),
       [] {
         // The same sum of 5 as for the old woman; the kind alone keeps the doubling away.
         return Calc::CalculateRecognitionBuff(Passerby("YoungWoman"), Line(S::Rap, 5, kYoungWoman, 0), true,
                                               true);
       },
       5, std::nullopt},
      {"OldLadyKillerLeavesLosses", "OldLadyKiller", Nothing(),
       [] {
         return Calc::CalculateRecognitionBuff(Passerby("AdultWoman"), Line(S::Rap, 0, kAdultWoman, -5), true,
                                               true);
       },
       -5, std::nullopt},
      {"GangsterTurnsAWomansBuff", "Gangster", Nothing(),
       [] {
         // The buff changes its sign while the base keeps its own: 5 + 30 = 35. Flipping the whole
         // sum of -25 would give 25 instead.
         return Calc::CalculateRecognitionBuff(Passerby("OldWoman"), Line(S::Rap, 5, kOldWoman, -30), true,
                                               true);
       },
       35, std::nullopt},
      {"GangsterLeavesMen", "Gangster", Nothing(),
       [] {
         return Calc::CalculateRecognitionBuff(Passerby("OldMan"), Line(S::Rap, 5, kOldMan, -30), true, true);
       },
       -25, std::nullopt},
      {"NoSkillCheckNoBending", "Gangster", Nothing(),
       [] {
         // The old woman's gangster case once more with the skill check off: 5 - 30 = -25, as if
         // no skill were active.
         return Calc::CalculateRecognitionBuff(Passerby("OldWoman"), Line(S::Rap, 5, kOldWoman, -30), false,
                                               true);
       },
       -25, std::nullopt},
      // Cash.
      {"ThoughtfulOldCash", "", Nothing(), [] { return Calc::CalculateThoughtfulness(50, 15); }, 22,
       Report{PlayerDataType::Thoughtfulness, 7}},
      {"SmallThoughtfulnessIsQuiet", "", Nothing(), [] { return Calc::CalculateThoughtfulness(5, 15); }, 15,
       std::nullopt},
      {"ThoughtfulnessOfExactlyATenthIsQuiet", "", Nothing(),
       [] { return Calc::CalculateThoughtfulness(10, 20); }, 22, std::nullopt},
      {"MarkedThoughtfulnessIsReported", "", Marked(1), [] { return Calc::CalculateThoughtfulness(10, 20); },
       22, Report{PlayerDataType::Thoughtfulness, 2}},
      {"OnlyOldPasserbyCashIsRaised", "", Attributes(0, 50, 0, 0, 0),
       [] {
         SoapBoxCustomerData adult = Passerby("AdultMan");
         SoapBoxCustomerData old = Passerby("OldMan");
         adult.Cash = 20;
         old.Cash = 20;
         // Packs both results into one number: the adult's unchanged 20 in the thousands and the
         // old man's 20 plus half, 30, below it. The raise of 10 is the reported size.
         return Calc::CalculateCustomerCash(adult) * 1000 + Calc::CalculateCustomerCash(old);
       },
       20030, Report{PlayerDataType::Thoughtfulness, 10}},
      {"ReasonedDuelCash", "", Nothing(), [] { return Calc::CalculateReasoningEffect(20, 25); }, 30,
       Report{PlayerDataType::Reasoning, 5}},
      {"ReasoningOfExactlyATenthIsQuiet", "", Nothing(),
       [] { return Calc::CalculateReasoningEffect(10, 25); }, 27.5, std::nullopt},
      {"SmallReasoningIsQuiet", "", Nothing(), [] { return Calc::CalculateReasoningEffect(3, 25); }, 25.75,
       std::nullopt},
      {"CashOfOneStaysOne", "", Nothing(),
       [] {
         int sum = 0;
         // RandomizeCash draws at random, so a single call could give 1 by luck; the sum covers
         // fifty draws.
         for (int i = 0; i < 50; ++i) sum += Calc::RandomizeCash(1);
         return sum;
       },
       50, std::nullopt},
      // Kinds swapped in by the active skill (indices 0..5: old, adult, young; man before woman).
      {"PheromoneLeavesAWoman", "Pheromone", Nothing(),
       [] { return SpawnIndex(kYoungWoman) * 10 + Spawned(kYoungWoman); }, 50, std::nullopt},
      {"PheromoneSwapsAMan", "Pheromone", Nothing(), [] { return SpawnIndex(kAdultMan) % 2; }, 1,
       std::nullopt},
      {"YoungProtestorMakesYoung", "YoungProtestor", Nothing(),
       [] { return SpawnIndex(kOldWoman) >= kYoungMan; }, 1, std::nullopt},
      {"OldIdiomMakesOld", "OldIdiom", Nothing(), [] { return SpawnIndex(kYoungMan) <= kOldWoman; }, 1,
       std::nullopt},
      {"AlphaMakesAdult", "Alpha", Nothing(),
       [] {
         // Stored first because the swap may be random: calling SpawnIndex twice in the condition
         // could compare two different kinds.
         const int kind = SpawnIndex(kOldMan);
         return kind == kAdultMan || kind == kAdultWoman;
       },
       1, std::nullopt},
      {"AlphaLeavesAdults", "Alpha", Nothing(), [] { return Spawned(kAdultWoman); }, 0, std::nullopt},
      {"OtherSkillsSwapNothing", "Comedian", Nothing(),
       [] { return SpawnIndex(kOldMan) * 10 + Spawned(kOldMan); }, 0, std::nullopt},
      // How often a kind is offered.
      {"AgeSkillDecidesFirst", "", Nothing(),
       [] { return Duplicate("OldWoman", {Z::Gossip}, {Z::OldFirst}); }, 1, std::nullopt},
      {"ActiveAgeSkill", "", Nothing(), [] { return Duplicate("YoungMan", {Z::Classmate}, {}); }, 2,
       std::nullopt},
      {"SexSkillWhenNoAgeSkill", "", Nothing(), [] { return Duplicate("AdultMan", {Z::MensLove}, {}); }, 2,
       std::nullopt},
      {"EquippedSexSkill", "", Nothing(), [] { return Duplicate("AdultWoman", {}, {Z::Gossip}); }, 1,
       std::nullopt},
      {"OtherSexsSkillDoesNothing", "", Nothing(), [] { return Duplicate("AdultWoman", {Z::MensLove}, {}); },
       0, std::nullopt},
      {"KindOutsideTheSix", "", Nothing(),
       [] { return Duplicate("PoliceMen", {Z::MensLove}, {Z::OldFirst}); }, 0, std::nullopt},
      {"AbsentKind", "", Nothing(), [] { return Duplicate("", {Z::Gossip}, {}); }, 0, std::nullopt},
  };
  return cases;
}

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be shown as
// raw bytes, since the struct has no output operator.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.m_Name; }

// Runs one FormulaCase per test. The rules keep the active skill, the markers and the convincing
// flag in statics, so the state is reset before and after a case to keep the order of cases from
// mattering.
class SoapBoxCalculationTest : public ::testing::TestWithParam<FormulaCase> {
 protected:
  void SetUp() override {
    ResetProcessState();
    // A fixed seed repeats the same draws in each run, so cases about random swaps and rolls give
    // the same outcome each time.
    platform::Random::Seed(3);
  }
  void TearDown() override { ResetProcessState(); }
};

TEST_P(SoapBoxCalculationTest, Computes) {
  const FormulaCase& c = GetParam();
  c.m_Prepare();
  // Follows m_Prepare, so a skill set there would be overwritten, and precedes m_Run, whose rules
  // read it.
  Calc::s_ActiveSkill = c.m_Skill;
  // The tolerance absorbs float rounding: a float 19.99 widened to double is not exactly the 19.99
  // in the table.
  EXPECT_NEAR(c.m_Run(), c.m_Expected, 1e-4);
  for (int i = 0; i < CONST_PlayerAttributeCount; ++i) {
    // Looking at all slots catches a report sent to the wrong attribute twice: at the slot left
    // empty and at the one wrongly filled. The optional is tested before it is read.
    const bool reported = c.m_Report && AttributeIndex(c.m_Report->m_Type) == i;
    EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboard[i], reported ? 1 : 0) << "attribute " << i;
    if (reported) {
      EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboardMaxValue[i], c.m_Report->m_Size);
    }
  }
  // A report uses the attribute's marker up.
  EXPECT_EQ(Calc::s_ReactionAdded + Calc::s_ThoughtfulnessAdded + Calc::s_CharmAdded +
                Calc::s_ReasoningAdded + Calc::s_ConvincingAdded,
            0);
}

// Registers one test per row and names it after m_Name, so a failure shows the rule concerned
// instead of a row number.
INSTANTIATE_TEST_SUITE_P(Formulas, SoapBoxCalculationTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.m_Name); });

// With each of the eleven skills active in turn, all eleven checks are asked, and just the one
// belonging to that skill may say yes. A check tied to a neighbour's name fails twice: it is
// silent for its own skill and answers for the other.
TEST(SoapBoxCalculationSkills, EachShortcutNamesItsSkill) {
  Calc::Reset();
  const std::vector<std::pair<ZanthoSkill, bool (*)()>> shortcuts = {
      {ZanthoSkill::Comedian, &Calc::CheckSkillComedian},
      {ZanthoSkill::GermanGlasses, &Calc::CheckSkillGermanGlasses},
      {ZanthoSkill::OldFirst, &Calc::CheckSkillIsOldFirst},
      {ZanthoSkill::TimeSuspend, &Calc::CheckSkillIsTimeSuspend},
      {ZanthoSkill::OldIdiom, &Calc::CheckSkillIsOldIdiom},
      {ZanthoSkill::Alpha, &Calc::CheckSkillIsAlpha},
      {ZanthoSkill::YoungProtestor, &Calc::CheckSkillIsYoungProtestor},
      {ZanthoSkill::GenerationProtestor, &Calc::CheckSkillIsGenerationProtester},
      {ZanthoSkill::WomanHater, &Calc::CheckSkillIsWomanHater},
      {ZanthoSkill::OldIndustry, &Calc::CheckSkillIsOldIndustry},
      {ZanthoSkill::Gigolo, &Calc::CheckSkillIsGigolo},
  };
  for (const auto& [skill, check] : shortcuts) {
    // The active skill is held as text, so this also ties the checks to the spelling that EnumName
    // gives.
    Calc::s_ActiveSkill = std::string(EnumName(skill));
    for (const auto& [other, otherCheck] : shortcuts) {
      EXPECT_EQ(otherCheck(), other == skill) << EnumName(skill) << " active, asking " << EnumName(other);
    }
  }
  Calc::Reset();
}

TEST(SoapBoxCalculationCharmKing, PaysATenthOfTheCrowdsCashOnlyWhileActive) {
  // Covered with real passers-by in the scene test; here the empty crowd and the log line.
  Calc::Reset();
  // Has to exist before the first call, or the lines to look for would be missed.
  platform::LogCapture log;
  // An empty crowd gives 0 with or without the skill, so the return value cannot tell the two
  // apart. The log line can: it appears when the skill is active.
  EXPECT_EQ(Calc::CheckCharmKingCollectMoney({}), 0);
  EXPECT_FALSE(log.ContainsPrefix("CheckCharmKingCollectMoney()"));
  Calc::s_ActiveSkill = "CharmKing";
  EXPECT_EQ(Calc::CheckCharmKingCollectMoney({}), 0);
  EXPECT_TRUE(log.Contains("CheckCharmKingCollectMoney() ret=0"));
  Calc::Reset();
}

class SearchForAStrategyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    platform::Random::Seed(5);
    // Lines 0 and 2 please an old man, 1 and 3 do not; the base never counts here.
    m_Bank = {Line(SoapBoxStrategy::Rap, -50, kOldMan, 5), Line(SoapBoxStrategy::Rap, 50, kOldMan, -5),
              Line(SoapBoxStrategy::Joke, -50, kOldMan, 1), Line(SoapBoxStrategy::Joke, 50, kOldMan, 0)};
  }
  std::vector<TalkStrategy> m_Bank;
  // Values equal positions here, so this pool cannot show which of the two is used; the reversed
  // pool below does.
  std::vector<int> m_Pool{0, 1, 2, 3};
};

TEST_F(SearchForAStrategyTest, KeepsLinesOnTheAskedSideAndSkipsShownOnes) {
  const SoapBoxCustomerData old = Passerby("OldMan");
  std::set<int> above, below;
  // The choice is random, so the draws are gathered into sets. Comparing whole sets shows that no
  // line from the wrong side turns up and that each fitting one can.
  for (int i = 0; i < 200; ++i) {
    above.insert(Calc::SearchForAStrategy(true, old, {}, m_Pool, m_Bank));
    below.insert(Calc::SearchForAStrategy(false, old, {}, m_Pool, m_Bank));
  }
  EXPECT_EQ(above, (std::set<int>{0, 2}));
  EXPECT_EQ(below, (std::set<int>{1, 3}));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Calc::SearchForAStrategy(true, old, {0}, m_Pool, m_Bank), 2);
  // With both pleasing lines already shown nothing is left, and -1 says so; a caller must test for
  // it before using the result as an index.
  EXPECT_EQ(Calc::SearchForAStrategy(true, old, {0, 2}, m_Pool, m_Bank), -1);
}

TEST_F(SearchForAStrategyTest, ThePoolsValueIsAPositionInThePoolAgain) {
  // Value 1 at position 0 picks pool[1] = 0, the pleasing line; value 0 picks pool[0] = 1.
  const std::vector<int> pool{1, 0};
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(Calc::SearchForAStrategy(true, Passerby("OldMan"), {}, pool, m_Bank), 1);
  // Values that point outside the pool or the bank are never chosen.
  EXPECT_EQ(Calc::SearchForAStrategy(true, Passerby("OldMan"), {}, {7, -1}, m_Bank), -1);
}

TEST(SoapBoxCalculationSpawn, SwapsAreUniformOverTheirTargets) {
  Calc::Reset();
  Calc::s_ActiveSkill = "YoungProtestor";
  platform::Random::Seed(9);
  int young = 0;
  for (int i = 0; i < 400; ++i) young += SpawnIndex(kOldMan) == kYoungMan ? 1 : 0;
  // Two targets share 400 draws, so about 200 are expected with a standard deviation of 10. The
  // limits lie five deviations out: wide enough for chance, narrow enough to catch a lopsided
  // choice.
  EXPECT_GT(young, 150);
  EXPECT_LT(young, 250);
  Calc::Reset();
}

TEST(SoapBoxCalculationMarkers, OutOfRangeIndicesAreIgnored) {
  Calc::Reset();
  // Valid indices run from 0 to 4, so -1 and 5 lie just outside at either end. The valid 3
  // afterwards shows that calls do count.
  Calc::IterateAttributAdded(-1);
  Calc::IterateAttributAdded(5);
  Calc::IterateAttributAdded(3);
  EXPECT_EQ(Calc::s_ReasoningAdded, 1);
  EXPECT_EQ(
      Calc::s_ReactionAdded + Calc::s_ThoughtfulnessAdded + Calc::s_CharmAdded + Calc::s_ConvincingAdded, 0);
  Calc::Reset();
}

// The attribute descriptions promise what 10 points do, in percent; the formulas must keep
// that promise. On a change (or cash) of 100, the effect in units is the percentage.
TEST(SoapBoxCalculationEffectTexts, TenPointsDoWhatTheDescriptionsSay) {
  Calc::Reset();
  constexpr float kTen = 10.0f;
  // std::stof reads the leading number and stops at the first character that does not belong to
  // it. A text with no number in front makes it throw, which fails the test.
  const auto promised = [](const std::string& text) { return std::stof(text); };
  // Ten points take 1% off a loss: -100 becomes -99, and adding 100 leaves the 1 that the text
  // must name.
  EXPECT_FLOAT_EQ(Calc::CalculateReactionEffect(kTen, -100.0f) + 100.0f,
                  promised(Calc::GetReactionEffectStringEach10()));
  EXPECT_FLOAT_EQ(Calc::CalculateCharmEffect(kTen, 100.0f) - 100.0f,
                  promised(Calc::GetCharmEffectStringEach10()));
  // Ten points raise 100 by a tenth to 110. The result is a whole number, hence the cast before
  // the float comparison.
  EXPECT_FLOAT_EQ(static_cast<float>(Calc::CalculateThoughtfulness(kTen, 100) - 100),
                  promised(Calc::GetThoughtEffectStringEach10()));
  EXPECT_FLOAT_EQ(Calc::CalculateReasoningEffect(kTen, 100.0f) - 100.0f,
                  promised(Calc::GetReasoningEffectStringEach10()));
  // The convincing roll wins when the attribute beats a draw in [0, ConvincingEffect].
  EXPECT_FLOAT_EQ(kTen / Calc::ConvincingEffect * 100.0f, promised(Calc::GetConvincingEffectStringEach10()));
  Calc::Reset();
  // The formulas can write reports, and this test has no fixture to clear them away afterwards.
  ZanthoStaticData::ClearPlayerDataBlackboard();
}

}  // namespace
}  // namespace zantho
