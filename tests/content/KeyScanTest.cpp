// The scanner must find keys where the game names them and nothing else, or the
// coverage check would miss gaps or invent them.
#include "KeyScan.h"
#include "LocalizationSheet.h"

#include "platform/services/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zantho::content {
namespace {

// Drops the line numbers so a whole scan can be compared with a plain list; the test checks the
// lines apart from the texts.
std::vector<std::string> Texts(const std::vector<SourceString>& literals) {
  std::vector<std::string> texts;
  for (const SourceString& literal : literals) texts.push_back(literal.text);
  return texts;
}

// The quoted keys inside both comment forms must not appear, and the lone quote in the character
// literal must not open a string, or every later literal would be cut at the wrong quotes. Escapes
// stay as written in the source, so the expected text keeps its backslashes.
TEST(KeyScan, LiteralsSkipCommentsAndCharacters) {
  const std::string source =
      "// \"Room.InComment\"\n"
      "auto a = \"Room.Message.PayRent\"; /* \"Room.Block\"\n \"Room.Block2\" */\n"
      "char q = '\"'; auto b = \"say \\\"hi\\\"\";\n"
      "auto c = \"Skill.Name.\";\n";
  const auto literals = StringLiterals(source);
  EXPECT_EQ(Texts(literals),
            (std::vector<std::string>{"Room.Message.PayRent", "say \\\"hi\\\"", "Skill.Name."}));
  ASSERT_EQ(literals.size(), 3u);
  EXPECT_EQ(literals[0].line, 2);
  // The block comment runs over a line end, so a scanner that skips it without counting that line
  // would give 4 here.
  EXPECT_EQ(literals[2].line, 5);
}

// A lower-case part ("csv", "scene"), an empty middle part ("Room..Message") and a text without a
// dot are refused, while one trailing dot is allowed.
TEST(KeyScan, KeyShape) {
  struct Case {
    const char* text;
    bool key;
  };
  for (const Case& c : std::initializer_list<Case>{{"Room.Message.PayRent", true},
                                                   {"QuestionOption.0.1", true},
                                                   {"Skill.Name.", true},
                                                   {"CrossAdvertisement.", true},
                                                   {"Room", false},
                                                   {"Localization.csv", false},
                                                   {"SoapBox.scene.json", false},
                                                   {"Room/RoomRegion/Background", false},
                                                   {"LoadCustomerTemplate() load fail", false},
                                                   {"Room..Message", false},
                                                   {"1.0.2", true}}) {
    EXPECT_EQ(IsKeyShaped(c.text), c.key) << c.text;
  }
  const std::set<std::string, std::less<>> areas{"Room"};
  EXPECT_TRUE(IsKeyInAreas("Room.Config.GoReplay", areas));
  EXPECT_FALSE(IsKeyInAreas("ZanthoConstant.CONST_PayRentMoney", areas));
  // "1.0.2" is key-shaped, as the table above shows, so it is the area test that keeps version
  // numbers out.
  EXPECT_FALSE(IsKeyInAreas("1.0.2", areas));
}

// Values come out in document order and member names such as "children" do not. Collecting leaves
// the colour codes in place; removing them is a separate step for the caller.
TEST(KeyScan, SceneStringsWithColourCodes) {
  const auto scene = nlohmann::ordered_json::parse(
      R"({"name":"Room","children":[{"components":[{"type":"Label","text":"[00FF00]Room.Config.GoReplay[-]"}]}]})");
  std::vector<std::string> strings;
  CollectJsonStrings(scene, strings);
  EXPECT_EQ(strings, (std::vector<std::string>{"Room", "Label", "[00FF00]Room.Config.GoReplay[-]"}));
  EXPECT_EQ(StripLeadingColourCodes("[00FF00][-]Room.Config.GoReplay"), "Room.Config.GoReplay");
  // Brackets that hold something other than a colour code belong to the text and stay.
  EXPECT_EQ(StripLeadingColourCodes("[note]Room.X"), "[note]Room.X");
}

// Row numbers count CSV records with the header as row 1, so the first data row is 2. That row has
// a quoted comma and matching placeholders and must give no problem.
TEST(LocalizationSheet, ReportsBrokenRows) {
  const std::string csv =
      "KEY,English,TraditionalChinese,TraditionalChineseNetizen\n"
      "Room.Ok,\"Pay (money), now\",付(money),付(money)啦\n"
      "Room.Ok,again,again,again\n"
      "Room.Short,only English\n"
      "Room.Placeholder,(cost) and (sec),(cost),(cost)(sec)\n"
      "Room.Break,\"two\nlines\",x,y\n";
  platform::LogCapture capture;  // the game's own table warns about the repeated key
  const LocalizationSheet sheet = LocalizationSheet::FromCsv(csv);
  EXPECT_EQ(sheet.Problems(),
            (std::vector<std::string>{
                "Localization.csv row 3 repeats the key \"Room.Ok\"",
                "Localization.csv row 4 \"Room.Short\" has 2 cells, the header 4",
                "Localization.csv row 5 \"Room.Placeholder\" placeholders differ: English "
                "(cost)(sec), TraditionalChinese (cost)",
                "Localization.csv row 6 \"Room.Break\" has a real line break in English (write \\n)",
            }));
  // The short row is filled up with empty texts, so the two languages it has no cell for count as
  // missing.
  EXPECT_EQ(sheet.MissingLanguages("Room.Short"),
            (std::vector<std::string>{"TraditionalChinese", "TraditionalChineseNetizen"}));
  EXPECT_EQ(sheet.MissingLanguages("Room.Nothing").size(), 3u);
  EXPECT_TRUE(sheet.HasKeyWithPrefix("Room.Pl"));
  // "Room.Z" sorts behind all the keys here, so this covers the search running off the end of the
  // table.
  EXPECT_FALSE(sheet.HasKeyWithPrefix("Room.Z"));
}

// "(num)" comes twice but is listed once, and "(not one)" is refused because of its space.
TEST(LocalizationSheet, PlaceholdersInOrderOnce) {
  EXPECT_EQ(Placeholders("(num) (target) joined (num) times (not one)"),
            (std::vector<std::string>{"(num)", "(target)"}));
  // The full-width brackets are other characters than the ASCII ones, so just the inner "(day)" is
  // found.
  EXPECT_EQ(Placeholders("（陪伴你(day)天）"), (std::vector<std::string>{"(day)"}));
}

}  // namespace
}  // namespace zantho::content
