/*
 * Pins down how tab-separated text becomes rows, and how a table is found by its resource path.
 * Hand-written cases fix the rules one by one, and a slow second parser then has to agree with the
 * real one on thousands of random texts. The remaining tests cover rows the caller already holds
 * and, through a fixture that writes its own resource files, loading by path and the failure that
 * leaves the caller's data alone.
 */
#include "data/SpreadSheetLoader.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "tests/data/Fixtures.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace zantho {
namespace {

struct ParseCase {
  const char* name;
  std::string_view text;
  bool hasHeader;
  bool expectedResult;
  SheetRows expectedRows;
  SheetRow expectedHeader;  // what the caller's header holds afterwards (starts as {"untouched"})
};

class ParseSpreadSheetTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSpreadSheetTest, Rows) {
  const ParseCase& c = GetParam();
  SheetRows rows;
  // Filled beforehand, so a case can tell a header that was not written from one that was set to
  // empty.
  SheetRow header{"untouched"};
  EXPECT_EQ(SpreadSheetLoader::ParseSpreadSheet(c.text, rows, c.hasHeader, header), c.expectedResult);
  EXPECT_EQ(rows, c.expectedRows);
  EXPECT_EQ(header, c.expectedHeader);
}

const SheetRow kUntouched{"untouched"};

// The result says whether the row list holds anything, so text with only a header gives false
// although the header is filled. Blank lines are skipped before the header is chosen: in
// "\n\nh\nr1\n" the header is h.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSpreadSheetTest,
    ::testing::Values(
        ParseCase{"CrlfBlankLineAndEmptyCell",
                  "a\tb\r\n\r\nc\t\td\n",
                  false,
                  true,
                  {{"a", "b"}, {"c", "", "d"}},
                  kUntouched},
        ParseCase{"SameWithHeader", "a\tb\r\n\r\nc\t\td\n", true, true, {{"c", "", "d"}}, {"a", "b"}},
        ParseCase{"OnlyHeader", "k1\tk2", true, false, {}, {"k1", "k2"}},
        ParseCase{"OnlyLineBreaks", "\r\n\r\n\r\n", false, false, {}, kUntouched},
        ParseCase{"OnlyLineBreaksWithHeader", "\n\r\n", true, false, {}, kUntouched},
        ParseCase{"Empty", "", false, false, {}, kUntouched},
        ParseCase{"LoneCarriageReturnStaysInCell", "a\rb\tc\r", false, true, {{"a\rb", "c\r"}}, kUntouched},
        ParseCase{"CarriageReturnBeforeCrlf", "x\r\r\ny", false, true, {{"x\r"}, {"y"}}, kUntouched},
        ParseCase{"TrailingTabGivesEmptyLastCell", "a\t\n", false, true, {{"a", ""}}, kUntouched},
        ParseCase{"OnlyTabs", "\t\t", false, true, {{"", "", ""}}, kUntouched},
        ParseCase{"NoTrimmingNoQuoting",
                  " a \t\"b,c\"\t# not a comment",
                  false,
                  true,
                  {{" a ", "\"b,c\"", "# not a comment"}},
                  kUntouched},
        ParseCase{"LeadingBlankLinesBeforeHeader", "\n\nh\nr1\n", true, true, {{"r1"}}, {"h"}},
        ParseCase{
            "RaggedRows", "1\t2\t3\n4\n5\t6", false, true, {{"1", "2", "3"}, {"4"}, {"5", "6"}}, kUntouched},
        ParseCase{"LongCells",
                  "a-cell-longer-than-inline-storage-of-a-string\tb\n",
                  false,
                  true,
                  {{"a-cell-longer-than-inline-storage-of-a-string", "b"}},
                  kUntouched}),
    [](const auto& info) { return std::string(info.param.name); });

// The first call adds no row yet returns true, because the row kept from before counts.
TEST(ParseSpreadSheetAppendTest, AppendsToCallersListAndCountsItsRows) {
  SheetRows rows{{"kept"}};
  SheetRow header;
  EXPECT_TRUE(SpreadSheetLoader::ParseSpreadSheet("only header", rows, true, header));
  EXPECT_EQ(rows, (SheetRows{{"kept"}}));
  EXPECT_TRUE(SpreadSheetLoader::ParseSpreadSheet("x\ty", rows, false, header));
  EXPECT_EQ(rows, (SheetRows{{"kept"}, {"x", "y"}}));
}

// The rules written the slow, obvious way: replace "\r\n", split at "\n" dropping empty
// pieces, split each at tabs keeping empty pieces.
SheetRows ReferenceParse(std::string text) {
  // pos stays on the new line break, so a carriage return in front of it is not matched again:
  // "x\r\r\ny" becomes "x\r\ny" and the cell keeps its "\r".
  for (size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos;) text.replace(pos, 2, "\n");
  SheetRows rows;
  std::string line;
  std::istringstream lines(text);
  while (std::getline(lines, line, '\n')) {
    if (line.empty()) continue;
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      cells.push_back(line.substr(start, tab - start));
    }
    // Takes whatever follows the last tab, even nothing: for "a\t" start is 2, the length of the
    // line, and substr gives the empty last cell.
    cells.push_back(line.substr(start));
    rows.emplace_back(cells);
  }
  return rows;
}

// Random texts over the bytes that matter (and their neighbours with the top bit set, which
// a word-at-a-time search could mistake for tabs), at every length around word boundaries.
TEST(ParseSpreadSheetAgreementTest, MatchesTheReferenceOnRandomTexts) {
  // A brace list of characters has no terminator, so sizeof is exactly the 10 entries. Tab and
  // line break each appear twice, which makes them likelier than the other bytes.
  static constexpr char kAlphabet[] = {'a', '\t', '\t', '\r', '\n', '\x89', '\x08', '\x0a', '\xff', '\0'};
  // The fixed seed gives the same texts on each run, so a reported round can be reproduced.
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 70, 'a');
    for (char& c : text) c = kAlphabet[random() % sizeof kAlphabet];
    SheetRows rows;
    SheetRow header;
    SpreadSheetLoader::ParseSpreadSheet(text, rows, false, header);
    ASSERT_EQ(rows, ReferenceParse(text)) << "round " << round;
  }
}

class ResourceLoadSpreadSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { m_Resources.Use(); }
  FixtureResources m_Resources;
};

TEST_F(ResourceLoadSpreadSheetTest, ReadsAShippedTableByPathWithoutExtension) {
  m_Resources.Write("Nested/Table.tsv", "h1\th2\r\nv1\tv2\r\n");
  SheetRows rows;
  SheetRow header;
  EXPECT_TRUE(SpreadSheetResourceLoader::ResourceLoadSpreadSheet("Nested/Table", rows, true, header));
  EXPECT_EQ(header, (SheetRow{"h1", "h2"}));
  EXPECT_EQ(rows, (SheetRows{{"v1", "v2"}}));
}

TEST_F(ResourceLoadSpreadSheetTest, MissingResourceLogsItsPathAndLeavesResultAlone) {
  struct Case {
    std::string_view path;
  };
  for (const Case c : {Case{"NoSuchTable"}, Case{"CustomerResponses/Nobody"}, Case{"../outside"}}) {
    // A new capture for each path, so a line logged for an earlier one cannot satisfy the check.
    platform::LogCapture log;
    SheetRows rows{{"before"}};
    SheetRow header{"before"};
    // False even though rows is not empty, unlike the parser, which counts rows already held.
    EXPECT_FALSE(SpreadSheetResourceLoader::ResourceLoadSpreadSheet(c.path, rows, true, header));
    EXPECT_EQ(rows, (SheetRows{{"before"}}));
    EXPECT_EQ(header, (SheetRow{"before"}));
    EXPECT_TRUE(log.Contains("ResourceLoadSpreadSheet() null == ta _AssetPath=" + std::string(c.path)))
        << c.path;
  }
}

}  // namespace
}  // namespace zantho
