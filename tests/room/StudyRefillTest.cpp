// The study stock refill at the room's start: due only right after a session and when the
// stock runs low, and it leaves out items that would raise an attribute above the limit.

#include "tests/room/StudyFixture.h"

#include <map>
#include <vector>

namespace zantho::test {
namespace {

using StudyRefillTest = StudyFixture;

// The stock and the visit flag as the room finds them at its start, and whether a refill is
// expected.
struct RefillCase {
  const char* name;
  bool visited;
  std::vector<std::pair<const char*, int>> stock;
  bool refilled;
};
void PrintTo(const RefillCase& c, std::ostream* out) { *out << c.name; }

class StudyRefillCases : public StudyFixture, public ::testing::WithParamInterface<RefillCase> {};

// The cases mark where low begins: three units in all are low, and so is any amount held in a
// single item, even 9 beside an item at 0. Two items with two units each are enough.
TEST_P(StudyRefillCases, RefillsOnlyAfterASessionWhenTheStockRunsLow) {
  const RefillCase& c = GetParam();
  Player().m_StudyAmount.clear();
  for (const auto& [key, units] : c.stock) Player().m_StudyAmount[key] = units;
  // Replaces the false that the fixture's SetUp wrote.
  Player().VisitedSoapBox = c.visited;
  OpenRoom();
  const auto& table = ZanthoStaticData::m_StudySetting;
  ASSERT_FALSE(table.empty());
  if (c.refilled) {
    ASSERT_EQ(Player().m_StudyAmount.size(), table.size());
    std::size_t row = 0;
    for (const auto& [key, units] : Player().m_StudyAmount) {
      // This holds only if the stock is walked in the order its keys were added.
      EXPECT_EQ(key, table[row++].StudyKey) << "the refill follows the table's order";
      EXPECT_GE(units, 1) << key;
      EXPECT_LE(units, 4) << key;
    }
  } else {
    ASSERT_EQ(Player().m_StudyAmount.size(), c.stock.size());
    for (const auto& [key, units] : c.stock) EXPECT_EQ(Units(key), units) << key;
  }
  // Opening the room uses up the flag whether or not it refilled, so one session cannot cause two
  // refills.
  EXPECT_FALSE(Player().VisitedSoapBox);
}

INSTANTIATE_TEST_SUITE_P(
    Stocks, StudyRefillCases,
    ::testing::Values(
        RefillCase{"ThreeUnitsInThreeItems", true, {{"Newspaper", 1}, {"Diary", 1}, {"Mirror", 1}}, true},
        RefillCase{"FourUnitsInOneItem", true, {{"Newspaper", 4}}, true},
        RefillCase{"TwoAndTwoStay", true, {{"Newspaper", 2}, {"Diary", 2}}, false},
        RefillCase{"ManyUnitsInOneItemWithOthersEmpty", true, {{"Newspaper", 9}, {"Diary", 0}}, true},
        RefillCase{"EmptyStockAfterASession", true, {}, true},
        RefillCase{"EmptyStockWithoutASession", false, {}, false},
        RefillCase{"LowStockWithoutASession", false, {{"Newspaper", 1}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudyRefillTest, ItemsRaisingAnAttributeAboveTheLimitAreLeftOut) {
  Player().VisitedSoapBox = true;
  Player().Reaction = 10.5f;  // above the first limit of 10
  OpenRoom();
  for (const ZanthoStudySetting& row : ZanthoStaticData::m_StudySetting) {
    // The first data column is the Reaction gain. From 10.5, a gain of 1 gives 11.5, above the
    // limit of 10, so exactly these items must be missing.
    const bool raisesReaction = row.Data[0] >= 1;
    EXPECT_EQ(Player().m_StudyAmount.contains(row.StudyKey), !raisesReaction) << row.StudyKey;
  }
  EXPECT_TRUE(m_Harness.Log().Contains("currentLevelDataLimit=10"));
}

TEST_F(StudyRefillTest, WhenEveryItemWouldPassTheLimitTheStockAndTheListStayEmpty) {
  Player().VisitedSoapBox = true;
  // Every attribute is already above the limit of 10, so an item raising any of them is left out.
  for (int k = 0; k < ZanthoPlayerData::Size; ++k) Player().SetData(k, 11.0f);
  // One unit is low stock, so the refill is due. It replaces the old stock instead of adding to
  // it, which is why Newspaper is gone too.
  SeedStock({{"Newspaper", 1}});
  OpenRoom();
  EXPECT_TRUE(Player().m_StudyAmount.empty());
  OpenStudy();
  EXPECT_EQ(RowCount(), 0u);
  // The panel still opens normally with no rows to show.
  EXPECT_GT(PanelAlpha(CONST_StudyPanel), 0.99f);
}

}  // namespace
}  // namespace zantho::test
