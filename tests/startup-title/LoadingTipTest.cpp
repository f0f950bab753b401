// The texts of the loading scene's tips: how much of a passer-by kind's description its
// followers' level shows, and the attribute descriptions with their effect filled in.

#include "app/ComponentTypes.h"
#include "data/PlayerAttributes.h"
#include "data/ZanthoStaticData.h"
#include "platform/widgets/Localization.h"
#include "startup/loading/LoadingTip.h"

#include <gtest/gtest.h>
#include <string>

namespace zantho {
namespace {

// A hint of the test's own keeps the expected texts apart from the localized one. The space before
// it in the cases comes from the function.
constexpr std::string_view kHint = "(hint)";

// The mark takes several bytes in UTF-8, so the string constructor that repeats a single char
// cannot build this.
std::string Marks(int count) {
  std::string marks;
  for (int i = 0; i < count; ++i) marks += "－";
  return marks;
}

TEST(LoadingTipTest, TheDescriptionShowsASeventhPerLevelCutByCharacters) {
  struct Case {
    std::string description;
    int level;
    bool english;
    std::string shown;
  };
  const std::string fourteen = "一二三四五六七八九十壹貳參肆";  // 14 characters, 42 bytes
  // The lengths are 14, 7 and 0, all multiples of seven, so no case depends on rounding. With 14
  // characters each level shows two: level 3 shows 6 and hides 8, and from level 7 on both the
  // marks and the hint are gone.
  const Case cases[] = {
      // Chinese: one full-width mark per hidden character.
      {fourteen, 1, false, "一二" + Marks(12) + " (hint)"},
      {fourteen, 0, false, "一二" + Marks(12) + " (hint)"},  // no followers of the kind: level 1
      {fourteen, 3, false, "一二三四五六" + Marks(8) + " (hint)"},
      {fourteen, 6, false, "一二三四五六七八九十壹貳" + Marks(2) + " (hint)"},
      {fourteen, 7, false, fourteen},
      {fourteen, 12, false, fourteen},
      {"街頭傳道者讚托", 1, false, "街" + Marks(6) + " (hint)"},
      // English: one " ..." per three hidden characters, none for fewer than three.
      {"abcdefghijklmn", 2, true, "abcd ... ... ... (hint)"},  // 10 hidden
      {"abcdefghijklmn", 6, true, "abcdefghijkl (hint)"},      // 2 hidden
      {"abcdefghijklmn", 4, true, "abcdefgh ... ... (hint)"},  // 6 hidden
      {"abcdefghijklmn", 7, true, "abcdefghijklmn"},
      {"", 1, false, " (hint)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description + " level " + std::to_string(c.level));
    // The language flag and the filler mark are separate arguments, so both are taken from the
    // same case to keep them in agreement.
    EXPECT_EQ(LoadingTip::PartlyHiddenDescription(c.description, c.level, c.english,
                                                  LoadingTip::FillerMark(c.english), kHint),
              c.shown);
  }
}

TEST(LoadingTipTest, AttributeTipsTellTheEffectOfTenPointsInEveryLanguage) {
  struct Case {
    PlayerDataType type;
    const char* each10;
  };
  const Case cases[] = {{PlayerDataType::Reaction, "1"},
                        {PlayerDataType::Thoughtfulness, "10"},
                        {PlayerDataType::Charm, "1"},
                        {PlayerDataType::Reasoning, "10"},
                        {PlayerDataType::Convincing, "1"}};
  ResetProcessState();
  for (const char* language : {"English", "TraditionalChinese", "TraditionalChineseNetizen"}) {
    ASSERT_TRUE(platform::Localization::SetLanguage(language));
    // Plain quotes for every language, so the expected title below needs no quotes per language.
    ZanthoStaticData::s_StringPrefixQuote = "<";
    ZanthoStaticData::s_StringPostfixQuote = ">";
    for (const Case& c : cases) {
      const std::string name(EnumName(c.type));
      SCOPED_TRACE(std::string(language) + " " + name);
      const std::string tip = LoadingTip::AttributeTip(c.type);
      EXPECT_EQ(tip.find("(value)"), std::string::npos) << tip;
      // The percent sign belongs to the search: "1%" does not occur in "10%", so the two effects
      // cannot be mistaken for each other.
      EXPECT_NE(tip.find(std::string(c.each10) + "%"), std::string::npos) << tip;
      EXPECT_EQ(tip.rfind("<" + platform::Localization::Get("PlayerData." + name) + ">\n\n", 0), 0u) << tip;
    }
  }
  // The "<" and ">" of the last pass still hold here, as this change of language leaves them
  // alone.
  ASSERT_TRUE(platform::Localization::SetLanguage("English"));
  EXPECT_EQ(
      LoadingTip::AttributeTip(PlayerDataType::Thoughtfulness),
      "<Thoughtfulness>\n\nThoughtfulness: caring words that elders appreciate. Every 10 points make elders "
      "pay 10% more.");
  // The quotes are process-wide and would otherwise reach later tests.
  ResetProcessState();
}

}  // namespace
}  // namespace zantho
