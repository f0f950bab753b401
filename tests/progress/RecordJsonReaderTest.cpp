/*
 * Checks the reader that fills a player record straight from JSON text. It is compared with the
 * slower route of parsing a document tree and converting that, over well-formed, odd and wrongly
 * typed input. Further tests cover the three possible results, the number ranges and a round trip
 * through the writer. A member with an unusable value is listed as a problem and does not make the
 * whole read fail.
 */
#include "progress/RecordJsonReader.h"
#include "progress/RecordJsonWriter.h"
#include "tests/progress/ProgressFixture.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace zantho {
namespace {

using RecordJsonReaderTest = ProgressTest;

// The reader must agree with the document-tree reader member for member.
void ExpectSameAsTreeReader(const std::string& text) {
  ZanthoPlayerData direct;
  std::vector<std::string> directProblems;
  // A failed ASSERT leaves this helper only, so the caller's loop still goes on to the remaining
  // documents.
  ASSERT_EQ(ReadRecordJson(text, direct, &directProblems), RecordReadResult::Read) << text;

  ZanthoPlayerData viaTree;
  std::vector<std::string> treeProblems;
  const auto document = platform::ParseJson(text);
  ASSERT_TRUE(document.has_value()) << text;
  ASSERT_TRUE(platform::FromJson(*document, viaTree, &treeProblems));

  // Writing both records out compares all the members the writer covers at once, with no list of
  // fields to keep up to date here.
  EXPECT_EQ(WriteRecordJson(direct), WriteRecordJson(viaTree)) << text;
  // The tree reader names problems in declaration order, this one in document order.
  std::sort(directProblems.begin(), directProblems.end());
  std::sort(treeProblems.begin(), treeProblems.end());
  EXPECT_EQ(directProblems, treeProblems) << text;
}

TEST_F(RecordJsonReaderTest, ReadsDocumentsExactlyAsTheTreeReader) {
  ZanthoPlayerData& rich = Record();
  for (int i = 0; i < 5; ++i) rich.SetData(i, 0.1f * static_cast<float>(i + 1));
  rich.Money = -5;
  // The quote, backslash and line break need escaping, and the last character takes several bytes
  // in UTF-8.
  rich.EquippedSkillKey = "Alpha \"q\" \\ \n 陳";
  rich.HaveLearnedSkills = {"Alpha", ""};
  // This value is beyond what a double holds exactly; near it doubles are 128 apart. The final 1
  // survives only if the number is handled as an integer throughout.
  rich.GetHaveGotRoomItems().push_back({"Cup", 638000000000000001});
  rich.AddFollower(Follower("OldMan", 3, 2.5f, 4));
  rich.AddFollower(Follower("YoungWoman", 7, 0.0f, 5));
  rich.m_FollowerMaxLevel.TryAdd("OldMan", "3");
  rich.m_StudyAmount["Book"] = 2;
  rich.m_PlayerDataAchievement.TryAdd("SkillLearnTimes", "10");
  rich.m_CurrentForbiddens.push_back({"Room/F", {1.5f, 2.5f}, 2});
  rich.FollowerYoungMan = 3;
  rich.IsThinker = true;
  // These calls bring the saved arrays up to date with the working tables changed above, and must
  // come before the record is written.
  rich.ClearAndPrepareFollowerArray();
  rich.ClearAndPrepareSaveStudyAmount();
  rich.PrepareRoomItemsToArray();
  rich.ClearAndPrepareFollowerMaxLevel();
  rich.PreparePlayerDataAchievement();

  // After the full record come an empty object, wrong types, nulls, unknown nested members that
  // must be skipped, arrays with unusable elements, and numbers with fractions or exponents. Valid
  // members placed after the bad ones, such as Money and Charm, show that reading carries on at
  // the right place.
  const std::string documents[] = {
      WriteRecordJson(rich),
      "{}",
      R"({"Money":"lots","Charm":"x","IsShowNiche":1,"EquippedSkillKey":5,"Reaction":true})",
      R"({"EquippedSkillKey":null,"HaveLearnedSkills":null,"m_FollowerArray":null,"Money":null})",
      R"({"Unknown":{"a":[1,{"b":[]}],"c":null},"Money":7,"Other":[[1],[2,[3]]],"Charm":2})",
      R"({"m_FollowerArray":[{"Prefab":"OldMan","ID":1},5,{"Prefab":"OldWoman"}],"Money":3})",
      R"({"m_FollowerArray":[{"Prefab":"OldMan","ID":"1","Time":{}},{"ReligionLevel":[2]}]})",
      R"({"m_FollowerMaxLevel":"x","m_PlayerDataAchievement":[],"m_CurrentForbiddens":{"Path":"a"}})",
      R"({"m_FollowerMaxLevel":{"Keys":["a",1],"Values":["1"]},"HaveLearnedSkills":["a",["b"]]})",
      R"({"Money":12.7,"Reaction":5,"Charm":-3,"m_CurrentAttributeLimit":20,"ReadyToReceiveRoomItemNum":-2.9})",
      R"({"ReceivedRoomDataArray":[{"Key":"Cup","Time":6.38e17}],"StrategyUpperLimit":1e3})",
      R"({"m_CurrentForbiddens":[{"Path":"p","ColliderSize":{"x":1,"y":"2"},"InitDepth":3}]})",
      R"({"m_CurrentForbiddens":[{"ColliderSize":[1,2]}],"m_UsedStrategyList":[]})",
  };
  for (const std::string& text : documents) ExpectSameAsTreeReader(text);
}

TEST_F(RecordJsonReaderTest, TellsTextThatIsNotJsonFromJsonThatIsNotAnObject) {
  struct Case {
    const char* text;
    RecordReadResult result;
  };
  // Unclosed, empty or single-quoted text and anything after the closing brace are not JSON.
  // Arrays, strings, null and bare numbers are valid JSON but cannot be a record.
  const Case cases[] = {
      {"{\"Money\":1", RecordReadResult::NotJson},   {"", RecordReadResult::NotJson},
      {"{\"Money\":1}x", RecordReadResult::NotJson}, {"{'Money':1}", RecordReadResult::NotJson},
      {"[1,{}]", RecordReadResult::NotAnObject},     {"\"text\"", RecordReadResult::NotAnObject},
      {"null", RecordReadResult::NotAnObject},       {"17", RecordReadResult::NotAnObject},
      {"{\"Money\":1}", RecordReadResult::Read},
  };
  for (const Case& c : cases) {
    ZanthoPlayerData record;
    std::string error;
    EXPECT_EQ(ReadRecordJson(c.text, record, nullptr, &error), c.result) << c.text;
    // An error text is given for malformed input and for neither of the other results.
    EXPECT_EQ(error.empty(), c.result != RecordReadResult::NotJson) << c.text << ": " << error;
  }
}

TEST_F(RecordJsonReaderTest, NumbersOutOfTheirMembersRangeAreReportedAndKeepTheDefault) {
  // 2147483648 is one above the largest int32, 1e19 is above the int64 limit of about 9.22e18, and
  // -3.5e38 is beyond the float range of about 3.4e38. A problem is reported by the member's own
  // name, so a nested one appears as plain "Time".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Money":1e20})", "Money"},
      {R"({"Money":2147483648.5})", "Money"},
      {R"({"Reaction":1e300})", "Reaction"},
      {R"({"Reaction":-3.5e38})", "Reaction"},
      {R"({"ReceivedRoomDataArray":[{"Time":1e19}]})", "Time"},
      {R"({"Money":2147483648})", "Money"},
      {R"({"Money":-2147483649})", "Money"},
      {R"({"Money":18446744073709551615})", "Money"},
  };
  for (const auto& [text, member] : cases) {
    ZanthoPlayerData record;
    std::vector<std::string> problems;
    ASSERT_EQ(ReadRecordJson(text, record, &problems), RecordReadResult::Read);
    EXPECT_EQ(problems, std::vector<std::string>{member}) << text;
    EXPECT_EQ(record.Money, 0);
    EXPECT_EQ(record.Reaction, 0.0f);
  }
  ZanthoPlayerData record;
  // The fraction is cut off before the range counts: -2147483648.9 becomes -2147483648, which just
  // fits. In the list above, 2147483648.5 becomes 2147483648, which does not.
  ASSERT_EQ(ReadRecordJson(R"({"Money":-2147483648.9})", record, nullptr), RecordReadResult::Read);
  // Written as a subtraction because the literal 2147483648 does not fit an int before the minus
  // sign is applied.
  EXPECT_EQ(record.Money, -2147483647 - 1);
}

// The extremes of each member type, as written, read back to the same text.
TEST_F(RecordJsonReaderTest, ExtremeValuesReadBackAsWritten) {
  ZanthoPlayerData& written = Record();
  written.Reaction = std::numeric_limits<float>::max();
  written.Thoughtfulness = -std::numeric_limits<float>::max();
  // The smallest float above zero, far below min(), which is the smallest with full precision. It
  // must not be rounded to zero or reported as out of range.
  written.Charm = std::numeric_limits<float>::denorm_min();
  written.Reasoning = std::numeric_limits<float>::min();
  written.Money = std::numeric_limits<int32_t>::min();
  written.ReadyToReceiveRoomItemNum = std::numeric_limits<int32_t>::max();
  written.GetHaveGotRoomItems().push_back({"Cup", std::numeric_limits<int64_t>::max()});
  written.GetHaveGotRoomItems().push_back({"Mug", std::numeric_limits<int64_t>::min()});
  // The room items were added to the working list, so they must be copied to the saved array
  // before writing.
  written.PrepareRoomItemsToArray();
  const std::string text = WriteRecordJson(written);

  ZanthoPlayerData read;
  std::vector<std::string> problems;
  ASSERT_EQ(ReadRecordJson(text, read, &problems), RecordReadResult::Read);
  EXPECT_EQ(problems, std::vector<std::string>{});
  // Comparing texts also shows that a second write adds no rounding of its own.
  EXPECT_EQ(WriteRecordJson(read), text);
}

}  // namespace
}  // namespace zantho
