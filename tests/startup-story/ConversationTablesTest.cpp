// Reading the story and take tables: cells by position, numbers that do not parse as 0,
// short rows, and a table that cannot be read.

#include "platform/services/Log.h"
#include "startup/story/ConversationManager.h"
#include "startup/story/ConversationTables.h"
#include "tests/data/Fixtures.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

// The false says the text has no header line, so its first line is read as data and `header` is
// only there to fill the argument.
SheetRows Rows(std::string_view text) {
  SheetRows rows;
  SheetRow header;
  SpreadSheetLoader::ParseSpreadSheet(text, rows, false, header);
  return rows;
}

TEST(ConversationTables, StoriesReadByPositionNumbersThatDoNotParseAsZeroShortRowsSkipped) {
  // The capture has to exist before the read, or the message about the skipped row would be
  // missed.
  platform::LogCapture log;
  const auto stories =
      ConversationTables::ReadStories(Rows("1\t100\t104\nx\t7\t\n9\t90\n11\t1100\t1103\textra\n"));
  // Four rows go in and three stories come out: "9\t90" lacks its third cell and is skipped, so
  // index 2 is story 11, whose fourth cell is ignored. The row in the log message counts from 1.
  ASSERT_EQ(stories.size(), 3u);
  EXPECT_EQ(stories[0].m_StoryUID, 1);
  EXPECT_EQ(stories[0].m_StartTakeUID, 100);
  EXPECT_EQ(stories[0].m_EndTakeUID, 104);
  EXPECT_EQ(stories[1].m_StoryUID, 0);
  EXPECT_EQ(stories[1].m_StartTakeUID, 7);
  EXPECT_EQ(stories[1].m_EndTakeUID, 0);
  EXPECT_EQ(stories[2].m_StoryUID, 11);
  EXPECT_FALSE(stories[0].IsPlayed);
  EXPECT_TRUE(log.ContainsPrefix("LoadConversationData() skip short row 3"));
}

TEST(ConversationTables, TakesKeepTableOrderAndMissingTrailingCellsReadEmpty) {
  // Unlike a story, a short take row is kept, even with only an id. The order 200, 150, 7 must
  // survive unsorted, because a conversation moves on by row. The empty third cell keeps the line
  // key in the fourth position.
  const auto takes = ConversationTables::ReadTakes(Rows("200\tFollower\t\tStory.2.0\n150\tMaster\n7\n"));
  ASSERT_EQ(takes.size(), 3u);
  EXPECT_EQ(takes[0].m_TakeUID, 200);
  EXPECT_EQ(takes[0].m_PotraitLeft, "Follower");
  EXPECT_EQ(takes[0].m_PotraitRight, "");
  EXPECT_EQ(takes[0].m_ContentString, "Story.2.0");
  EXPECT_EQ(takes[1].m_TakeUID, 150);
  EXPECT_EQ(takes[1].m_PotraitLeft, "Master");
  EXPECT_EQ(takes[1].m_ContentString, "");
  EXPECT_EQ(takes[2].m_TakeUID, 7);
}

// Each table on its own: the one that is there is read, the missing one is logged and empty.
TEST(ConversationTables, ATableThatCannotBeReadIsLoggedAndLeavesItsListEmpty) {
  struct Case {
    bool stories;
    bool takes;
  };
  // Resources, log and manager are new for each case, so a message or a list from one case cannot
  // satisfy the next.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    FixtureResources resources;
    if (c.stories) resources.Write("StoryTable.tsv", "StoryID\tStartTakeID\tEndTakeID\n5\t50\t51\n");
    if (c.takes)
      resources.Write("TakeTable.tsv", "TakeID\tPotraitLeft\tPotraitRight\tContentKey\n50\tMaster\t\tA\n");
    resources.Use();
    platform::LogCapture log;
    ConversationManager manager;
    // The result is false if either table is missing, yet the manager still receives the one that
    // was read. Its size of 1 also shows that the header line is not counted as a row.
    EXPECT_FALSE(ConversationTables::LoadConversationData(manager));
    EXPECT_TRUE(log.Contains("LoadConversationData() load fail"));
    EXPECT_EQ(manager.Stories().size(), c.stories ? 1u : 0u);
    EXPECT_EQ(manager.Takes().size(), c.takes ? 1u : 0u);
  }
}

}  // namespace
}  // namespace zantho
