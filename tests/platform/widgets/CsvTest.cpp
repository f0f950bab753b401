/*
 * Runs ParseCsv over a table of small texts, comparing the rows and the unterminated-quote flag,
 * and checks separately a text whose quote is never closed.
 */
#include "platform/widgets/Csv.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The name becomes part of the test's name, so it has to be unique and may hold only letters and
// digits.
struct CsvCase {
  const char* name;
  std::string_view text;
  std::vector<CsvRow> rows;
};

class CsvCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvCases, Parses) {
  // Starts as true, so that false afterwards proves the parser wrote to it.
  bool unterminated = true;
  EXPECT_EQ(ParseCsv(GetParam().text, &unterminated), GetParam().rows);
  EXPECT_FALSE(unterminated);
}

// Two cases draw a fine line: a line holding only "" is a row with one empty field, while a blank
// line gives no row.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvCases,
    ::testing::Values(
        CsvCase{"Plain", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        CsvCase{"CrLfAndNoFinalBreak", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"QuotedComma", "k,\"one, two\"\n", {{"k", "one, two"}}},
        CsvCase{"DoubledQuotes", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
        CsvCase{"LineBreakInQuotes", "k,\"line1\r\nline2\"\nz,y\n", {{"k", "line1\r\nline2"}, {"z", "y"}}},
        CsvCase{"EmptyFieldsKept", "a,,c,\n", {{"a", "", "c", ""}}},
        CsvCase{"EmptyQuotedFieldIsARow", "\"\"\n", {{""}}},
        CsvCase{"BlankLinesSkipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        CsvCase{"BomSkipped", "\xEF\xBB\xBFKEY,English\n", {{"KEY", "English"}}},
        CsvCase{"Utf8Kept", "k,\xE4\xBD\xA0\xE5\xA5\xBD\n", {{"k", "\xE4\xBD\xA0\xE5\xA5\xBD"}}},
        CsvCase{"QuoteInsideUnquotedField", "a\"b,c\n", {{"a\"b", "c"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvTest, OpenQuoteAtEndIsReported) {
  bool unterminated = false;
  // The open quote takes in the line break and the comma after it, leaving one row with the fields
  // "a" and everything after the quote.
  const auto rows = ParseCsv("a,\"never closed\nb,c", &unterminated);
  EXPECT_TRUE(unterminated);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], "never closed\nb,c");
}

}  // namespace
}  // namespace platform
