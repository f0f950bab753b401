// The study panel at the desk: its list, the purchase question, the rising price, the
// gains, the limit ladder, the counters and the save.

#include "platform/widgets/Sprite.h"
#include "room/DataUpgradeItemHelper.h"
#include "room/StudyPanel.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "tests/room/StudyFixture.h"
#include "ui/UiButtonInvokeChain.h"

#include <map>

namespace zantho::test {
namespace {

using StudyPanelTest = StudyFixture;

TEST_F(StudyPanelTest, TheRoomFindsEveryPartOfTheStudyAndItsBindingsWithoutAWarning) {
  OpenRoom();
  std::vector<std::string> complaints;
  for (const platform::LogLine& line : m_Harness.Log().Lines()) {
    // A line counts as a complaint by its level or by its text, so a "null ==" message logged as
    // mere Info still fails the test.
    if (line.level != platform::LogLevel::Info || line.text.find("null ==") != std::string::npos)
      complaints.push_back(line.text);
  }
  EXPECT_TRUE(complaints.empty()) << ::testing::PrintToString(complaints);
}

TEST_F(StudyPanelTest, TheDeskOpensTheListWithOneRowPerStockedItem) {
  // Three keys are stocked, but Diary has 0 units, so two rows are expected.
  SeedStock({{"Newspaper", 3}, {"Diary", 0}, {"Encyclopedia", 2}});
  OpenRoom();
  OpenStudy();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_StudyPanel), 1.0f);
  ASSERT_EQ(RowCount(), 2u) << "an item with no unit left gets no row";
  EXPECT_EQ(LabelText(Row("Newspaper") + "/Text"), "Newspaper");
  EXPECT_EQ(LabelText(Row("Newspaper") + "/Number"), "3");
  EXPECT_EQ(LabelText(Row("Encyclopedia") + "/Text"), "Encyclopedia");
  EXPECT_EQ(LabelText(Row("Encyclopedia") + "/Number"), "2");
  EXPECT_EQ(m_Harness.Get<platform::Sprite>(Row("Encyclopedia") + "/Icon")->SpriteName(),
            "Study/Encyclopedia");
  // While the panel is open its Back button is on top of the chain and the room is not clear;
  // closing must undo both.
  EXPECT_EQ(UiButtonInvokeChain::Top(), m_Harness.Get<platform::Button>("UIRoot/StudyPanel/Back"));
  EXPECT_FALSE(Room()->IsInClearRoom());
  EXPECT_FLOAT_EQ(PanelAlpha(std::string(CONST_StudyPanel) + "/StudyConfirmRegion/StudyConfirmItemsParent"),
                  0.0f)
      << "nothing is for sale before a row is chosen";

  ASSERT_TRUE(m_Harness.Press("UIRoot/StudyPanel/Back"));
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_StudyPanel), 0.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  EXPECT_TRUE(Room()->IsInClearRoom());
}

// The unknown key has units and the money covers the purchase, so nothing but the missing table
// entry keeps its row out. Buying the only Diary leaves it at 0 units, yet its row is still there
// after the panel is closed and opened again.
TEST_F(StudyPanelTest, StockKeysTheTableDoesNotKnowGetNoRowAndNoRowIsListedTwice) {
  SeedStock({{"NoSuchCourse", 2}, {"Newspaper", 1}, {"Diary", 1}});
  Player().Money = 1000;
  OpenRoom();
  OpenStudy();
  ASSERT_EQ(RowCount(), 2u);
  // Each purchase and each opening refreshes the list again.
  Select("Diary");
  BuyAndClose();
  ASSERT_TRUE(m_Harness.Press("UIRoot/StudyPanel/Back"));
  m_Harness.StepSeconds(0.5f);
  OpenStudy();
  EXPECT_EQ(RowCount(), 2u);
  // Counting rows by name catches a duplicate that the plain row count could miss, such as two
  // Diary rows and no Newspaper.
  std::map<std::string, int> names;
  for (const platform::GameObject* row : m_Harness.Find(CONST_StudyGrid)->Children()) ++names[row->Name()];
  EXPECT_EQ(names, (std::map<std::string, int>{{"Diary", 1}, {"Newspaper", 1}}));
}

// The ratio starts at 1 and grows by 0.1 with each purchase, for cost and gain alike. The first
// Newspaper costs 40 and gives 1: 1000 - 40 = 960. The second costs 44 and gives 1.1: 960 - 44 =
// 916 and Reaction 2.1. The third is then quoted at 48.
TEST_F(StudyPanelTest, EachPurchaseOfAVisitCostsAndGivesATenthMore) {
  SeedStock({{"Newspaper", 3}, {"Diary", 2}});
  Player().Money = 1000;
  OpenRoom();
  OpenStudy();
  Select("Newspaper");
  EXPECT_EQ(LabelText(CONST_Question), "Buy Newspaper for 40?");
  EXPECT_TRUE(Active(CONST_BuyButton));

  // Expected state right after one purchase; the question already quotes the price of the next
  // one.
  struct Step {
    int money;
    float reaction;
    std::string nextQuestion;
  };
  const std::vector<Step> steps{{960, 1.0f, "Buy Newspaper for 44?"}, {916, 2.1f, "Buy Newspaper for 48?"}};
  for (std::size_t n = 0; n < steps.size(); ++n) {
    SCOPED_TRACE("purchase " + std::to_string(n));
    ASSERT_TRUE(m_Harness.Press(CONST_BuyButton));
    EXPECT_EQ(Player().Money, steps[n].money);
    EXPECT_EQ(LabelText("UIRoot/Room/RoomRegion/TopZone/MoneyBackground/MoneyValue"),
              std::to_string(steps[n].money));
    // Compared with a tolerance because 1 + 1.1 is summed in floats.
    EXPECT_NEAR(Player().Reaction, steps[n].reaction, 1e-5f);
    EXPECT_FLOAT_EQ(Player().Thoughtfulness, 0.0f) << "only the item's own attribute grows";
    EXPECT_EQ(LabelText(CONST_Question), steps[n].nextQuestion);
    m_Harness.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(PanelAlpha(CONST_UpgradePanel), 1.0f);
    EXPECT_FLOAT_EQ(PanelAlpha(CONST_StudyPanel), 0.9f) << "dimmed behind the upgrade panel";
    // The upgrade panel's close button must be on top of the chain, since the study panel stays
    // visible behind it.
    EXPECT_EQ(UiButtonInvokeChain::Top(), m_Harness.Get<platform::Button>(CONST_UpgradeClose));
    ASSERT_TRUE(m_Harness.Press(CONST_UpgradeClose));
    m_Harness.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(PanelAlpha(CONST_UpgradePanel), 0.0f);
    EXPECT_FLOAT_EQ(PanelAlpha(CONST_StudyPanel), 1.0f);
  }
  EXPECT_EQ(Units("Newspaper"), 1);
  EXPECT_EQ(LabelText(Row("Newspaper") + "/Number"), "1");
  // The counter's key is a fixed prefix followed by the item's key, and it counts purchases, not
  // the growing gain.
  EXPECT_EQ(Player().m_PlayerDataAchievement.GetSpecifiedValue("StudyItemBuyTimesNewspaper"), 2);
  EXPECT_EQ(SoapBoxCalculation::s_ReactionAdded, 2) << "the session announces the next Reaction effect";
  EXPECT_EQ(SoapBoxCalculation::s_ThoughtfulnessAdded, 0);
  // Two purchases in this visit: 1 + 2 * 0.1.
  EXPECT_FLOAT_EQ(m_Harness.Get<StudyPanel>(CONST_StudyPanel)->StudyItemPurchaseRatio(), 1.2f);

  // Every purchase is saved at once.
  const std::string stored = Store().GetString(ZanthoConstant::PrefsKey_PlayerData);
  EXPECT_NE(stored.find("\"Money\":916"), std::string::npos) << stored;
  EXPECT_NE(stored.find("{\"Key\":\"Newspaper\",\"Number\":1}"), std::string::npos) << stored;
  EXPECT_NE(stored.find("StudyItemBuyTimesNewspaper"), std::string::npos) << stored;
}

// Reasoning goes from 4 to 7, Thoughtfulness from 0 to 2, and Charm stays at 1, which makes the
// total 10. The gains, the total and the start of the shaking are checked right after the press,
// before any time is stepped; only the row values need time to count up.
TEST_F(StudyPanelTest, TheUpgradePanelCountsUpTheRowsOfTheGainsAndShowsTheTotal) {
  SeedStock({{"Encyclopedia", 1}});
  Player().Money = 1000;
  Player().Reasoning = 4.0f;
  Player().Charm = 1.0f;
  OpenRoom();
  OpenStudy();
  Select("Encyclopedia");  // Thoughtfulness +2, Reasoning +3
  ASSERT_TRUE(m_Harness.Press(CONST_BuyButton));
  const std::string rows = std::string(CONST_UpgradePanel) + "/DataUpgradeRegion/StudyItemListGrid/";
  // The sprite is named after the whole gain of its row, so a row without a gain uses "0".
  EXPECT_EQ(m_Harness.Get<platform::Sprite>(rows + "Reasoning/Sprite")->SpriteName(), "3");
  EXPECT_EQ(m_Harness.Get<platform::Sprite>(rows + "Thoughtfulness/Sprite")->SpriteName(), "2");
  EXPECT_EQ(m_Harness.Get<platform::Sprite>(rows + "Charm/Sprite")->SpriteName(), "0");
  EXPECT_EQ(LabelText(rows + "Reasoning/Background/PlusValue"), "+3");
  EXPECT_EQ(LabelText(rows + "Charm/Background/PlusValue"), "+0");
  const auto* reasoning = m_Harness.Get<DataUpgradeItemHelper>(rows + "Reasoning");
  const auto* charm = m_Harness.Get<DataUpgradeItemHelper>(rows + "Charm");
  EXPECT_TRUE(reasoning->IsAnimation());
  EXPECT_TRUE(reasoning->IsVibrating());
  EXPECT_FALSE(charm->IsAnimation());
  EXPECT_FALSE(charm->IsVibrating()) << "only a row that grew shakes";
  EXPECT_EQ(LabelText(std::string(CONST_UpgradePanel) + "/DataRegion/DataValue"), "10");
  // A quarter of a second in, the value may be anywhere from 4 to 7, so the test does not depend
  // on the speed of the count. After 0.75 seconds in all it must have arrived.
  m_Harness.StepSeconds(0.25f);
  const int halfway = std::stoi(LabelText(rows + "Reasoning/Background/Value"));
  EXPECT_GE(halfway, 4);
  EXPECT_LE(halfway, 7);
  m_Harness.StepSeconds(0.5f);
  EXPECT_EQ(LabelText(rows + "Reasoning/Background/Value"), "7");
  EXPECT_EQ(LabelText(rows + "Thoughtfulness/Background/Value"), "2");
  EXPECT_EQ(LabelText(rows + "Charm/Background/Value"), "1");
  EXPECT_FALSE(reasoning->IsAnimation());
  EXPECT_FALSE(reasoning->IsVibrating());
  // The shaking moves the sprite, so its end has to restore the resting position exactly.
  EXPECT_EQ(m_Harness.Find(rows + "Reasoning/Sprite")->GetTransform().LocalPosition(), glm::vec3(-20, 0, 0))
      << "the shaken sprite is back in its place";
}

// One purchase on the limit ladder: the state before it, then the attribute and the limit expected
// after it.
struct LimitCase {
  const char* name;
  float limit;
  float reaction;  // before buying a Newspaper (Reaction +1)
  // The attribute limit does not cap this value: 30.5 is stored under a limit of 10. The cap is
  // 999.
  float storedReaction;
  float newLimit;
};
// GoogleTest finds this overload through the type's namespace and prints the case name in messages
// instead of the raw bytes.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class StudyLimitCases : public StudyFixture, public ::testing::WithParamInterface<LimitCase> {};

// The other attributes are 0, so the sum is Reaction alone. With limit 10 the threshold is 30:
// 29.5 + 1 = 30.5 passes it and the limit becomes 20, while 29 + 1 = 30 only reaches it and the
// limit stays. A sum of 201 is also above 3 * 20 = 60, yet one purchase climbs a single step.
TEST_P(StudyLimitCases, TheLimitRisesOneStepWhenTheSumPassesThreeTimesIt) {
  const LimitCase& c = GetParam();
  SeedStock({{"Newspaper", 2}});
  Player().Money = 1000;
  // Set before the room opens, as are the stock and the money. The fixture clears VisitedSoapBox,
  // so no refill replaces the single stocked item.
  Player().m_CurrentAttributeLimit = c.limit;
  Player().Reaction = c.reaction;
  OpenRoom();
  OpenStudy();
  Select("Newspaper");
  ASSERT_TRUE(m_Harness.Press(CONST_BuyButton));
  EXPECT_FLOAT_EQ(Player().Reaction, c.storedReaction);
  EXPECT_FLOAT_EQ(Player().m_CurrentAttributeLimit, c.newLimit);
}

// The last argument turns each case name into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there, and the names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Ladder, StudyLimitCases,
                         ::testing::Values(LimitCase{"SumPasses30", 10.0f, 29.5f, 30.5f, 20.0f},
                                           LimitCase{"SumReaches30Only", 10.0f, 29.0f, 30.0f, 10.0f},
                                           LimitCase{"OneStepAtATime", 10.0f, 200.0f, 201.0f, 20.0f},
                                           LimitCase{"After320Comes999", 320.0f, 960.0f, 961.0f, 999.0f},
                                           // 998.5 + 1 is stored as 999, yet 999.5 counts for the sum.
                                           LimitCase{"UncappedSumCounts", 320.0f, 998.5f, 999.0f, 999.0f},
                                           LimitCase{"999Stays", 999.0f, 998.5f, 999.0f, 999.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MoneyCase {
  const char* name;
  int money;
  // Drives every expectation of the test: the button, the money, the units, the attribute and the
  // save.
  bool buys;
  const char* question;
};
void PrintTo(const MoneyCase& c, std::ostream* out) { *out << c.name; }

class StudyMoneyCases : public StudyFixture, public ::testing::WithParamInterface<MoneyCase> {};

// The buy button shows exactly when the purchase would go through: the cost shown, not
// above the money.
TEST_P(StudyMoneyCases, TheButtonShowsExactlyWhenThePurchaseGoesThrough) {
  const MoneyCase& c = GetParam();
  SeedStock({{"Newspaper", 2}});
  Player().Money = c.money;
  OpenRoom();
  OpenStudy();
  Select("Newspaper");
  EXPECT_EQ(LabelText(CONST_Question), c.question);
  EXPECT_EQ(Active(CONST_BuyButton), c.buys);
  // The control itself, even when its button is hidden.
  Room()->TryConfirmBuyStudyItem();
  // Having exactly 40 is enough and leaves 0; with 39 nothing may change.
  EXPECT_EQ(Player().Money, c.buys ? c.money - 40 : c.money);
  EXPECT_EQ(Units("Newspaper"), c.buys ? 1 : 2);
  EXPECT_FLOAT_EQ(Player().Reaction, c.buys ? 1.0f : 0.0f);
  // The store must still be empty after a refused purchase, so opening the room and the panel may
  // not save the record either.
  EXPECT_EQ(Store().GetString(ZanthoConstant::PrefsKey_PlayerData).empty(), !c.buys)
      << "saved only when bought";
}

INSTANTIATE_TEST_SUITE_P(Money, StudyMoneyCases,
                         ::testing::Values(MoneyCase{"ExactlyTheCost", 40, true, "Buy Newspaper for 40?"},
                                           MoneyCase{"OneShort", 39, false,
                                                     "Newspaper costs 40. Not enough money."},
                                           MoneyCase{"Plenty", 41, true, "Buy Newspaper for 40?"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The row was built while a unit was left, so selling out updates it in place instead of removing
// it; Diary's row must stay usable.
TEST_F(StudyPanelTest, ARowThatSellsOutStaysShowingZeroWithItsButtonDisabled) {
  SeedStock({{"Newspaper", 1}, {"Diary", 1}});
  Player().Money = 1000;
  OpenRoom();
  OpenStudy();
  Select("Newspaper");
  BuyAndClose();
  EXPECT_EQ(Units("Newspaper"), 0);
  ASSERT_EQ(RowCount(), 2u);
  EXPECT_EQ(LabelText(Row("Newspaper") + "/Number"), "0");
  EXPECT_FALSE(m_Harness.Get<platform::Button>(Row("Newspaper"))->IsInteractive());
  EXPECT_TRUE(m_Harness.Get<platform::Button>(Row("Diary"))->IsInteractive());
  EXPECT_EQ(LabelText(CONST_Question), "Sold out.");
  EXPECT_FALSE(Active(CONST_BuyButton));
  // After the first purchase 960 is left, far above the next price, so only the empty stock can
  // stop this second attempt.
  const int money = Player().Money;
  Room()->TryConfirmBuyStudyItem();
  EXPECT_EQ(Player().Money, money);
  EXPECT_EQ(Units("Newspaper"), 0);
}

TEST_F(StudyPanelTest, SelectingSwitchesTheBannersAndShowsTheDescription) {
  SeedStock({{"Newspaper", 1}, {"Diary", 1}});
  OpenRoom();
  OpenStudy();
  const std::string confirm = std::string(CONST_StudyPanel) + "/StudyConfirmRegion/StudyConfirmItemsParent";
  const std::string description = std::string(CONST_StudyPanel) + "/DescriptionRegion/StudyItemDescription";
  EXPECT_FLOAT_EQ(PanelAlpha(confirm), 0.0f);
  EXPECT_FLOAT_EQ(m_Harness.Get<platform::Label>(description)->Alpha(), 0.0f);
  EXPECT_TRUE(Active(std::string(CONST_StudyPanel) + "/StudyConfirmRegion/NoSelectString"));
  Select("Newspaper");
  // The second selection has to give Newspaper its plain banner back, or two rows would look
  // chosen.
  Select("Diary");
  EXPECT_EQ(m_Harness.Get<platform::Sprite>(Row("Newspaper") + "/Background")->SpriteName(), "CourseBanner");
  EXPECT_EQ(m_Harness.Get<platform::Sprite>(Row("Diary") + "/Background")->SpriteName(),
            "CourseBanner_Select");
  EXPECT_EQ(m_Harness.Get<StudyPanel>(CONST_StudyPanel)->SelectStudyItemKey(), "Diary");
  EXPECT_EQ(LabelText(description), "Writing about your day teaches you to care. Thoughtfulness +1.");
  EXPECT_FLOAT_EQ(m_Harness.Get<platform::Label>(description)->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(PanelAlpha(confirm), 1.0f);
  EXPECT_FALSE(Active(std::string(CONST_StudyPanel) + "/StudyConfirmRegion/NoSelectString"));
  // The test seeds no money, so the question is the refusal, although the item is in stock and
  // selected.
  EXPECT_EQ(LabelText(CONST_Question), "Diary costs 40. Not enough money.");
}

// Stock and money would both allow a purchase, so the missing selection is the only thing that
// stops it. The guard is recognised by the condition it writes to the log.
TEST_F(StudyPanelTest, ABuyWithoutASelectionIsLoggedAndChangesNothing) {
  SeedStock({{"Newspaper", 1}});
  Player().Money = 1000;
  OpenRoom();
  OpenStudy();
  Room()->TryConfirmBuyStudyItem();
  EXPECT_TRUE(m_Harness.Log().Contains("m_StudyIndexMap.ContainsKey"));
  EXPECT_EQ(Player().Money, 1000);
  EXPECT_EQ(Units("Newspaper"), 1);
  // Indices outside the table select nothing.
  for (const char* index : {"-1", "15", "x"}) Room()->PressStudyItem(index);
  EXPECT_TRUE(m_Harness.Get<StudyPanel>(CONST_StudyPanel)->SelectStudyItemKey().empty());
}

}  // namespace
}  // namespace zantho::test
