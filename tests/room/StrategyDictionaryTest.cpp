// The strategy dictionary: pages of ten lines that stop at the smaller of the upper limit
// and the list, lines never used shown as "?", and the detail of a pressed line.

#include "platform/widgets/Utf8.h"
#include "room/StrategyDictionaryPage.h"
#include "tests/room/RoomWorldFixture.h"
#include "ui/FollowerListTabHelper.h"

namespace zantho::test {
namespace {

// A strategy list of `count` lines in the shipped format: id, content key, kind, base,
// one bonus per passer-by kind (line i has base i % 3 - 1 and bonuses i - 3 ... i + 2).
std::string StrategyText(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += std::to_string(i) + "\t" + std::to_string(i) + "\tJoke\t" + std::to_string(i % 3 - 1);
    for (int kind = 0; kind < 6; ++kind) text += "\t" + std::to_string(i - 3 + kind);
    text += "\n";
  }
  return text;
}

std::vector<TalkStrategy> Bank(int count) {
  std::vector<TalkStrategy> bank;
  ZanthoStaticData::LoadStrategyListWithPreload(bank, StrategyText(count));
  return bank;
}

// A page runs from start + 1 to the smallest of start + 10, the limit and the list size; the
// number after the slash is the limit even when the list is shorter. With 25 lines, limit 300 and
// start 20 the end is min(30, 300, 25) = 25, and the right arrow stays at 20 because 30 lies past
// the list. A start equal to the limit gives no page, yet an empty list at start 0 still gives
// one, written 1~0.
TEST(StrategyDictionaryPagingTest, PagesStopAtTheSmallerOfTheLimitAndTheList) {
  struct Case {
    int lines;
    int32_t limit;
    int32_t start;
    std::string range;  // empty: no page
    int32_t right;      // the start after the right arrow
    // Ten less, but not below 0. It does not align to tens: 12 goes to 2.
    int32_t left;       // the start after the left arrow
  };
  const std::vector<Case> cases{
      {360, 300, 0, "1~10/300", 10, 0},
      {360, 300, 290, "291~300/300", 290, 280},
      {25, 300, 0, "1~10/300", 10, 0},
      {25, 300, 20, "21~25/300", 20, 10},
      {305, 310, 300, "301~305/310", 300, 290},
      {30, 12, 10, "11~12/12", 10, 0},
      {30, 12, 12, "", 12, 2},
      {0, 300, 0, "1~0/300", 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<TalkStrategy> bank = Bank(c.lines);
    // No used lines are passed in, so no item of the page may be revealed.
    const auto page = StrategyDictionaryPaging::Build(bank, {}, c.start, c.limit);
    EXPECT_EQ(page ? page->RangeText : "", c.range) << c.lines << " lines, limit " << c.limit;
    if (page) {
      EXPECT_LE(page->Items.size(), 10u);
      for (const StrategyDictionaryItem& item : page->Items) EXPECT_FALSE(item.IsReveal);
    }
    EXPECT_EQ(StrategyDictionaryPaging::Right(c.start, bank, c.limit), c.right) << c.range;
    EXPECT_EQ(StrategyDictionaryPaging::Left(c.start), c.left) << c.range;
  }
}

// The marks count characters, not bytes: the six Chinese characters take 18 bytes in UTF-8 but
// give six marks, and the space in "Hi there" counts as one of its eight. The number texts put
// green before a positive value, red before a negative one and white before zero.
TEST(StrategyDictionaryPagingTest, LinesNeverUsedShowAsManyMarksAsTheyHaveCharacters) {
  EXPECT_EQ(StrategyDictionaryPaging::ShownText("講道的好句子", false), "??????");
  EXPECT_EQ(StrategyDictionaryPaging::ShownText("Hi there", false), "????????");
  EXPECT_EQ(StrategyDictionaryPaging::ShownText("Hi there", true), "Hi there");
  EXPECT_EQ(FollowerListTabHelper::NumberText(3), "[00FF00]3");
  EXPECT_EQ(FollowerListTabHelper::NumberText(-2), "[FF5151]-2");
  EXPECT_EQ(FollowerListTabHelper::NumberText(0), "[FFFFFF]0");
}

class StrategyDictionaryTest : public RoomWorldFixture {
 protected:
  void OpenWithLines(int count) {
    ZanthoStaticData::s_PreloadedStrategyFileContent = StrategyText(count);
    Player().m_UsedStrategyList = {"1", "3", "12"};
    PassTutorial();
    OpenRoom();
    ASSERT_TRUE(m_Harness.Press("UIRoot/Room/RoomRegion/TopZone/DictionaryButton"));
    m_Harness.StepSeconds(0.5f);
    ASSERT_EQ(PanelAlpha(CONST_DictionaryPath), 1.0f);
  }
  std::string Range() const { return LabelText("UIRoot/StrategyDictionaryPanel/Background/RangeText"); }
  std::string Row(const std::string& key) const {
    return LabelText("UIRoot/StrategyDictionaryPanel/StrategiesZone/ScrollList/Grid/" + key + "/Label");
  }
  // No time is stepped after the press, so the callers expect the new page at once.
  void Arrow(const char* name) {
    ASSERT_TRUE(m_Harness.Press(std::string("UIRoot/StrategyDictionaryPanel/") + name));
  }
  static std::string Hidden(const std::string& key) {
    return std::string(platform::CountUtf8Characters(Text(key)), '?');
  }
};

TEST_F(StrategyDictionaryTest, TheFirstPageOfANewRecordAndItsArrows) {
  OpenWithLines(25);
  // The open dictionary is the one entry on the chain; closing it below must bring the count back
  // to 0.
  EXPECT_EQ(UiButtonInvokeChain::Count(), 1u);
  EXPECT_EQ(Range(), "1~10/300");
  EXPECT_EQ(Row("1"), Text("1"));
  EXPECT_EQ(Row("2"), Hidden("2"));
  EXPECT_EQ(Row("3"), Text("3"));
  Arrow("LeftButton");
  EXPECT_EQ(Range(), "1~10/300") << "the left arrow does nothing on the first page";
  Arrow("RightButton");
  EXPECT_EQ(Range(), "11~20/300");
  EXPECT_EQ(Row("12"), Text("12"));
  EXPECT_EQ(Row("11"), Hidden("11"));
  Arrow("RightButton");
  EXPECT_EQ(Range(), "21~25/300");
  Arrow("RightButton");
  EXPECT_EQ(Range(), "21~25/300") << "no page past the end of the list";
  const auto rows =
      m_Harness.Find("UIRoot/StrategyDictionaryPanel/StrategiesZone/ScrollList/Grid")->Children();
  ASSERT_EQ(rows.size(), 10u) << "rows are made once and kept for the next pages";
  int shown = 0;
  for (const platform::GameObject* row : rows) {
    shown += row->ActiveSelf() ? 1 : 0;
    if (!row->ActiveSelf()) {
      EXPECT_EQ(row->Name(), "Invalid");
    }
  }
  EXPECT_EQ(shown, 5);

  // The page start lasts while the room does: closing and opening again keeps it.
  BackKey();
  m_Harness.StepSeconds(0.5f);
  EXPECT_EQ(PanelAlpha(CONST_DictionaryPath), 0.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  ASSERT_TRUE(m_Harness.Press("UIRoot/Room/RoomRegion/TopZone/DictionaryButton"));
  EXPECT_EQ(Range(), "21~25/300");
}

TEST_F(StrategyDictionaryTest, ALowerLimitEndsThePagesBeforeTheList) {
  Player().SetStrategyUpperLimit(12);
  OpenWithLines(25);
  Arrow("RightButton");
  EXPECT_EQ(Range(), "11~12/12");
  Arrow("RightButton");
  EXPECT_EQ(Range(), "11~12/12");
  Room()->TryPressStrategyDictionaryItem("13");
  EXPECT_EQ(PanelAlpha(CONST_DetailPath), 0.0f) << "a line past the limit is not opened";
}

TEST_F(StrategyDictionaryTest, APressedLineShowsItsDetailUntilTheBackKey) {
  OpenWithLines(25);
  ASSERT_TRUE(m_Harness.Press("UIRoot/StrategyDictionaryPanel/StrategiesZone/ScrollList/Grid/3"));
  EXPECT_EQ(PanelAlpha(CONST_DetailPath), 1.0f);
  EXPECT_EQ(PanelAlpha(CONST_DictionaryPath), 0.0f);
  // The detail sits on top of the dictionary in the chain, so one back key closes the detail alone
  // and the dictionary shows again.
  EXPECT_EQ(UiButtonInvokeChain::Count(), 2u);
  EXPECT_EQ(LabelText("UIRoot/StrategyDictionaryItemDetail/Background/Title"), Text("3"));
  const TalkStrategy& line = Room()->TalkStrategyBank()[2];
  EXPECT_EQ(LabelText("UIRoot/StrategyDictionaryItemDetail/Background/BasicRecognitionValue"),
            "[FFFFFF]" + std::to_string(line.m_RecognitionBase));
  const std::vector<std::string>& kinds = RoomManager::CustomerNameList();
  ASSERT_EQ(kinds.size(), 6u);
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    EXPECT_EQ(
        LabelText("UIRoot/StrategyDictionaryItemDetail/BuffRecognitionBackground/TabList/ScrollList/Grid/" +
                  kinds[kind] + "/Label"),
        FollowerListTabHelper::NumberText(line.m_RolesBuff[kind]))
        << kinds[kind];
  }

  BackKey();
  EXPECT_EQ(PanelAlpha(CONST_DetailPath), 0.0f);
  EXPECT_EQ(PanelAlpha(CONST_DictionaryPath), 1.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), 1u);

  // A line never used keeps its secret in the detail too; its base is above 0.
  ASSERT_TRUE(m_Harness.Press("UIRoot/StrategyDictionaryPanel/StrategiesZone/ScrollList/Grid/2"));
  EXPECT_EQ(LabelText("UIRoot/StrategyDictionaryItemDetail/Background/Title"), Hidden("2"));
  EXPECT_EQ(LabelText("UIRoot/StrategyDictionaryItemDetail/Background/BasicRecognitionValue"), "[00FF00]1");
  ASSERT_TRUE(m_Harness.Press("UIRoot/StrategyDictionaryItemDetail/Background/CloseButton"));
  EXPECT_EQ(PanelAlpha(CONST_DictionaryPath), 1.0f);
}

// The names probe each way a key can fail: no number, below 1, one past the 25 lines, empty, the
// name of a spare row, too large for 32 bits, and a number with a trailing letter that a lenient
// parser would read as 3.
TEST_F(StrategyDictionaryTest, NamesThatAreNoLineOfTheListOpenNothing) {
  OpenWithLines(25);
  for (const char* name : {"abc", "0", "-4", "26", "", "Invalid", "99999999999", "3x"}) {
    Room()->TryPressStrategyDictionaryItem(name);
    EXPECT_EQ(PanelAlpha(CONST_DetailPath), 0.0f) << name;
    EXPECT_EQ(UiButtonInvokeChain::Count(), 1u) << name;
  }
}

// The demonstration flag outranks the player's limit of 10: the limit becomes the list size, 25,
// and the range text shows it.
TEST_F(StrategyDictionaryTest, TheDemonstrationShowsTheWholeList) {
  ZanthoStaticData::s_DemoModeIsActive = true;
  Player().SetStrategyUpperLimit(10);
  OpenWithLines(25);
  EXPECT_EQ(Room()->GetStrategyUpperLimit(), 25);
  EXPECT_EQ(Range(), "1~10/25");
}

}  // namespace
}  // namespace zantho::test
