/*
 * Holds WriteRecordJson to the exact text that platform::ToJsonText gives for the same record, and
 * checks that strings with broken UTF-8 still give JSON that parses. The first test fills a record
 * with values that are hard to print, runs the prepare steps so that the saved arrays are filled,
 * then compares. The second sends one bad string at a time through a StudyAmountItem.
 */
#include "progress/RecordJsonWriter.h"
#include "tests/progress/ProgressFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zantho {
namespace {

using RecordJsonWriterTest = ProgressTest;

TEST_F(RecordJsonWriterTest, WritesAFullPlayerRecordExactlyAsTheSharedSerialiser) {
  ZanthoPlayerData& record = Record();
  // 0.1f has no exact binary form, -0.0f has to keep its sign, and 3.4028235e38f is the largest
  // finite float.
  const float awkward[] = {0.1f, 1e20f, -0.0f, 123456789.0f, 1e-7f, 3.4028235e38f, 999.0f};
  for (int i = 0; i < 5; ++i) record.SetData(i, awkward[i]);
  record.m_CurrentAttributeLimit = awkward[5];
  record.Money = std::numeric_limits<int32_t>::min();
  record.EquippedSkillKey = "quote\" back\\ slash / tab\t nl\n cr\r bell\x07 del\x7f";
  record.HaveLearnedSkills = {"陳 美美", "emoji \xF0\x9F\x98\x80", ""};
  record.GetHaveGotRoomItems().push_back({"Cup", std::numeric_limits<int64_t>::max()});
  record.AddFollower(Follower("OldMan", 7, 7.99f, 2147483647));
  record.AddFollower(Follower("YoungWoman", 1, std::nanf(""), 1));
  record.m_FollowerMaxLevel.TryAdd("OldMan", "7");
  record.m_StudyAmount["Book"] = -3;
  record.m_PlayerDataAchievement.SetStrategyUseTimes("Rap", 12);
  record.m_CurrentForbiddens.push_back({"Room/\x01", {awkward[6], 0.5f}, -1});
  record.ClearAndPrepareFollowerArray();
  record.ClearAndPrepareSaveStudyAmount();
  record.PrepareRoomItemsToArray();
  record.ClearAndPrepareFollowerMaxLevel();
  record.PreparePlayerDataAchievement();

  EXPECT_EQ(WriteRecordJson(record), platform::ToJsonText(record));
  EXPECT_EQ(WriteRecordJson(ZanthoPlayerData()), platform::ToJsonText(ZanthoPlayerData()));
}

TEST_F(RecordJsonWriterTest, MalformedUtf8IsReplacedSoTheTextStillReadsBack) {
  // In order: a byte that starts no sequence, two cut-off sequences, a surrogate half, an overlong
  // slash, a code point above U+10FFFF and a stray continuation byte.
  const char* malformed[] = {"\xFF", "a\xC3", "\xE6\x9C", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80",
                             "\x80z"};
  for (const char* text : malformed) {
    StudyAmountItem item{text, 1};
    const std::string json = WriteRecordJson(item);
    const auto parsed = platform::ParseJson(json);
    ASSERT_TRUE(parsed.has_value()) << json;
    EXPECT_NE((*parsed)["Key"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << json;
  }
}

}  // namespace
}  // namespace zantho
