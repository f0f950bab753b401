/*
 * Feeds small CSV texts to the table parser and looks up the results by key and language. FromCsv
 * yields either a table or an error text, and Find gives a pointer that is null when there is no
 * text to show. Tests that expect a table go through Load, while the refusals call FromCsv
 * directly because there an empty result is the right one.
 */
#include "platform/services/Log.h"
#include "platform/widgets/LocalizationTable.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view CONST_Header = "KEY,English,TraditionalChinese,TraditionalChineseNetizen\n";

// ASSERT macros need a void function, so a refused text is reported with EXPECT and an empty table
// is returned.
LocalizationTable Load(std::string_view csv) {
  std::string error;
  auto table = LocalizationTable::FromCsv(csv, error);
  EXPECT_TRUE(table.has_value()) << error;
  return table.value_or(LocalizationTable{});
}

TEST(LocalizationTableTest, ReadsQuotedTextsAndLineBreakEscapes) {
  const auto table = Load(std::string(CONST_Header) +
                          "Room.Title,\"Rent, food\",\"\xE6\x88\xBF\xE7\xA7\x9F\",\"\"\"x\"\"\"\n"
                          "Room.Two,\"first\r\nsecond\",one\\ntwo,n\n");
  EXPECT_EQ(*table.Find("Room.Title", "English"), "Rent, food");
  EXPECT_EQ(*table.Find("Room.Title", "TraditionalChinese"), "\xE6\x88\xBF\xE7\xA7\x9F");
  EXPECT_EQ(*table.Find("Room.Title", "TraditionalChineseNetizen"), "\"x\"");
  EXPECT_EQ(*table.Find("Room.Two", "English"), "first\r\nsecond");
  // A backslash and an n in the cell become one line break, whereas the real CR LF inside quotes
  // above is kept byte for byte.
  EXPECT_EQ(*table.Find("Room.Two", "TraditionalChinese"), "one\ntwo");
  EXPECT_EQ(table.Size(), 2u);
}

TEST(LocalizationTableTest, LineBreakEscapesExpandLeftToRight) {
  // Two backslashes and an n give a backslash and a line break: the first backslash starts no
  // escape and stays, the second pairs with the n.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\\n", "\n"},  {"a\\n\\nb", "a\n\nb"}, {"\\\\n", "\\\n"},   {"\\", "\\"},
      {"n\\", "n\\"}, {"\\nn", "\nn"},        {"\\x\\n", "\\x\n"}, {"", ""},
  };
  for (const auto& [cell, text] : cases) {
    const auto table = Load("KEY,English\nK," + std::string(cell) + "\n");
    EXPECT_EQ(*table.Find("K", "English"), text) << cell;
  }
  // A long text of escapes is expanded in one pass.
  std::string many;
  for (int i = 0; i < 200000; ++i) many += "\\n";
  const auto table = Load("KEY,English\nK," + many + "\n");
  EXPECT_EQ(*table.Find("K", "English"), std::string(200000, '\n'));
}

TEST(LocalizationTableTest, MissingKeysColumnsAndLanguagesFindNothing) {
  // The leading bytes are a UTF-8 byte order mark, the Short row has one text for three languages,
  // and the last row has an empty key and is not stored.
  const auto table =
      Load(std::string("\xEF\xBB\xBF") + std::string(CONST_Header) + "Short,only english\n,ignored\n");
  EXPECT_EQ(table.Languages(),
            (std::vector<std::string>{"English", "TraditionalChinese", "TraditionalChineseNetizen"}));
  EXPECT_EQ(*table.Find("Short", "English"), "only english");
  EXPECT_EQ(table.Find("Short", "TraditionalChinese"), nullptr);
  EXPECT_EQ(table.Find("Absent", "English"), nullptr);
  EXPECT_EQ(table.Find("Short", "Klingon"), nullptr);
  EXPECT_TRUE(table.HasKey("Short"));
  EXPECT_FALSE(table.HasKey(""));
}

TEST(LocalizationTableTest, ExtraCellsAreDroppedAndDuplicatesLogged) {
  LogCapture log;
  const auto table = Load("KEY,English\nA,one,surplus\nA,two\n");
  EXPECT_EQ(*table.Find("A", "English"), "two");
  EXPECT_TRUE(log.Contains("LocalizationTable duplicate key A, the last row wins"));
}

TEST(LocalizationTableTest, RefusesTextWithoutHeaderOrWithOpenQuote) {
  std::string error;
  EXPECT_FALSE(LocalizationTable::FromCsv("", error).has_value());
  EXPECT_FALSE(LocalizationTable::FromCsv("KEY\n", error).has_value());
  // The quote swallows the line break and runs to the end of the text.
  EXPECT_FALSE(LocalizationTable::FromCsv("KEY,English\nA,\"open\n", error).has_value());
  EXPECT_EQ(error, "a quoted text is not closed");
}

}  // namespace
}  // namespace platform
