/*
 * Checks that a row owns its text, copies by value and hands out its cells as ordinary strings.
 * The first test parses a table, then spoils the source text and overwrites a row. The second
 * builds a row directly.
 */
#include "data/SheetRow.h"
#include "data/SpreadSheetLoader.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace zantho {
namespace {

TEST(SheetRowTest, CellsOutliveTheParsedTextAndCopiesAreIndependent) {
  SheetRows rows;
  SheetRow header;
  {
    // The tab just before the first line break adds a fourth, empty cell, so row 0 has four cells
    // and row 1 has one.
    std::string text = "a\t\tlonger cell than inline storage\t\nsecond\n";
    ASSERT_TRUE(SpreadSheetLoader::ParseSpreadSheet(text, rows, false, header));
    text.assign(text.size(), 'x');  // the rows keep their own copies
  }
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ToStrings(), (std::vector<std::string>{"a", "", "longer cell than inline storage", ""}));
  SheetRow copy = rows[0];
  rows[0] = rows[1];
  EXPECT_EQ(copy, (SheetRow{"a", "", "longer cell than inline storage", ""}));
  EXPECT_EQ(rows[0], (SheetRow{"second"}));
  EXPECT_NE(copy, rows[0]);
  // No cells and one empty cell are different rows.
  EXPECT_TRUE(SheetRow{}.empty());
  EXPECT_EQ(SheetRow{""}.size(), 1u);
}

TEST(SheetRowTest, CellsReadAsStrings) {
  const SheetRow row{"OldMan", "15"};
  const std::string joined = "kind " + row[0] + " pays " + row[1];
  EXPECT_EQ(joined, "kind OldMan pays 15");
  std::map<std::string, int> counts;
  ++counts[row.front()];
  EXPECT_EQ(counts.at("OldMan"), 1);
  const std::string& bound = row.back();
  EXPECT_EQ(bound, "15");
  std::vector<std::string> cells(row.begin(), row.end());
  EXPECT_EQ(cells, (std::vector<std::string>{"OldMan", "15"}));
}

}  // namespace
}  // namespace zantho
