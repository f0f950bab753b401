/*
 * Holds WriteRecordJson to the output of platform::ToJsonText, byte for byte, over a full record,
 * an empty one, a wide sweep of floats and output strings that arrive with different contents.
 * Malformed UTF-8 is the exception: there the text only has to parse and show a replacement
 * character. Most tests fill the shared record from Record(), which the fixture resets around each
 * of them.
 */
#include "progress/RecordJsonWriter.h"
#include "tests/progress/ProgressFixture.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace zantho {
namespace {

using RecordJsonWriterTest = ProgressTest;

TEST_F(RecordJsonWriterTest, WritesAFullPlayerRecordExactlyAsTheSharedSerialiser) {
  ZanthoPlayerData& record = Record();
  // The first five go into the attributes, the sixth into the limit and the last into a forbidden
  // entry further down.
  const float awkward[] = {0.1f, 1e20f, -0.0f, 123456789.0f, 1e-7f, 3.4028235e38f, 999.0f};
  for (int i = 0; i < 5; ++i) record.SetData(i, awkward[i]);
  record.m_CurrentAttributeLimit = awkward[5];
  record.Money = std::numeric_limits<int32_t>::min();
  record.EquippedSkillKey = "quote\" back\\ slash / tab\t nl\n cr\r bell\x07 del\x7f";
  record.HaveLearnedSkills = {"陳 美美", "emoji \xF0\x9F\x98\x80", ""};
  record.GetHaveGotRoomItems().push_back({"Cup", std::numeric_limits<int64_t>::max()});
  record.AddFollower(Follower("OldMan", 7, 7.99f, 2147483647));
  // JSON has no way to write NaN, so both writers must agree on what takes its place.
  record.AddFollower(Follower("YoungWoman", 1, std::nanf(""), 1));
  record.m_FollowerMaxLevel.TryAdd("OldMan", "7");
  record.m_StudyAmount["Book"] = -3;
  record.m_PlayerDataAchievement.SetStrategyUseTimes("Rap", 12);
  record.m_CurrentForbiddens.push_back({"Room/\x01", {awkward[6], 0.5f}, -1});
  // These calls come after all the values are in, so the arrays they prepare are made from the
  // full record.
  record.ClearAndPrepareFollowerArray();
  record.ClearAndPrepareSaveStudyAmount();
  record.PrepareRoomItemsToArray();
  record.ClearAndPrepareFollowerMaxLevel();
  record.PreparePlayerDataAchievement();

  EXPECT_EQ(WriteRecordJson(record), platform::ToJsonText(record));
  EXPECT_EQ(WriteRecordJson(ZanthoPlayerData()), platform::ToJsonText(ZanthoPlayerData()));
}

TEST_F(RecordJsonWriterTest, FloatsOfEveryMagnitudeAreWrittenAsTheSharedSerialiserWritesThem) {
  // The edges of the plain form and of whole numbers, then floats spread over every
  // exponent and sign by stepping through their bit patterns.
  std::vector<float> values = {0.0f,
                               -0.0f,
                               1e-3f,
                               std::nextafter(1e-3f, 0.0f),
                               9.99e-4f,
                               1e15f,
                               std::nextafter(1e15f, 0.0f),
                               16777216.0f,
                               16777217.0f,
                               0.3f,
                               1.0f / 3.0f,
                               100.0f,
                               1e-45f,
                               3.4028235e38f,
                               -123.456f};
  // The step is 74565, which gives about 57,000 patterns, some 112 for each exponent. The bound is
  // low enough that adding the step cannot wrap around to 0 and loop forever. Infinities and NaNs
  // met on the way are dropped by isfinite.
  for (std::uint32_t bits = 0; bits < 0xFF000000u; bits += 0x00012345u) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  ZanthoPlayerData& record = Record();
  for (float value : values) {
    record.m_CurrentAttributeLimit = value;
    // ASSERT stops at the first float that differs, where EXPECT could print thousands of whole
    // records.
    ASSERT_EQ(WriteRecordJson(record), platform::ToJsonText(record)) << value;
  }
}

// The writer works in the room of the string it is given and cuts it to the text at the end.
TEST_F(RecordJsonWriterTest, TheTextIsExactWhateverRoomTheStringBringsAndHoweverLongItGets) {
  ZanthoPlayerData& record = Record();
  // Each control byte becomes six bytes: the most a byte of a string can take.
  record.EquippedSkillKey = std::string(5000, '\x01');
  for (int i = 0; i < 300; ++i)
    record.AddFollower(Follower("OldMan", 1 + i % 7, 0.1f * static_cast<float>(i), i + 1));
  record.ClearAndPrepareFollowerArray();
  const std::string expected = platform::ToJsonText(record);

  struct Case {
    const char* what;
    std::string before;
    size_t expectedSize;
  };
  // The size is only a hint and must not alter the text. The longer old text has to be cut and the
  // shorter one outgrown; an "x" left over from either would break the comparison.
  const Case cases[] = {
      {"an empty string, no size given", "", 0},
      {"an empty string, the right size given", "", expected.size()},
      {"an older, longer text", std::string(expected.size() * 3, 'x'), 0},
      {"an older, shorter text", std::string(100, 'x'), 0},
  };
  for (const Case& c : cases) {
    std::string text = c.before;
    WriteRecordJson(record, text, c.expectedSize);
    EXPECT_EQ(text, expected) << c.what;
  }
}

TEST_F(RecordJsonWriterTest, MalformedUtf8IsReplacedSoTheTextStillReadsBack) {
  // In order: a byte that UTF-8 never uses, two characters cut short, a surrogate, an overlong
  // form, a value above U+10FFFF and a stray continuation byte.
  const char* malformed[] = {"\xFF", "a\xC3", "\xE6\x9C", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80",
                             "\x80z"};
  for (const char* text : malformed) {
    StudyAmountItem item{text, 1};
    const std::string json = WriteRecordJson(item);
    const auto parsed = platform::ParseJson(json);
    ASSERT_TRUE(parsed.has_value()) << json;
    // These three bytes are U+FFFD. One is enough to pass; how many replace a longer bad sequence
    // is not checked.
    EXPECT_NE((*parsed)["Key"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << json;
  }
}

}  // namespace
}  // namespace zantho
