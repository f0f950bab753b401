// The wire form of the server records: member order, absent members, the diagnostics text.

#include "network/ServerRecordParse.h"
#include "network/ServerRecords.h"
#include "platform/services/Log.h"

#include <gtest/gtest.h>

namespace {

using zantho::ParseServerRecord;
using zantho::RecordParse;

TEST(ServerRecordsTest, RecordsAreWrittenInWireOrderWithoutWhiteSpace) {
  zantho::ServerInfoResObj info;
  info.Success = true;
  info.StrategyNum = "3";
  // Empty members are written too, and StrategyNum keeps its quotes because it is text, while Code
  // is a bare number.
  EXPECT_EQ(platform::ToJsonText(info),
            R"({"Success":true,"Code":0,"Message":"","Key":"","Content":"","Data":"","ServerVersion":"",)"
            R"("NeedToUpdateClientVersion":"","RecommendToUpdateClientVersion":"","StrategyNum":"3"})");
  EXPECT_EQ(platform::ToJsonText(zantho::UploadContentStructure{"說", "me"}),
            R"({"Content":"說","Author":"me"})");
  EXPECT_EQ(platform::ToJsonText(zantho::ABSetupInfoListRoot{{{"ab_x", 2, "Expired"}}}),
            R"({"List":[{"Key":"ab_x","Version":2,"ReleaseTiming":"Expired"}]})");
}

TEST(ServerRecordsTest, ReadingKeepsDefaultsForAbsentMembersAndTellsNullFromNonsense) {
  zantho::ServerInfoResObj info;
  // An unknown member and a Code of the wrong type do not spoil the record: it still counts as
  // parsed, ServerVersion is taken and Code stays 0.
  EXPECT_EQ(ParseServerRecord(R"({"ServerVersion":"2.0","Unknown":1,"Code":"x"})", info),
            RecordParse::Parsed);
  EXPECT_FALSE(info.Success);  // absent: a failure
  EXPECT_EQ(info.ServerVersion, "2.0");
  EXPECT_EQ(info.Code, 0);

  zantho::StandardResponse response;
  EXPECT_EQ(ParseServerRecord("null", response), RecordParse::Empty);
  // The list and the quoted text are valid JSON but not objects, and the last text lacks its
  // closing brace; these are errors, unlike null, which reads as Empty.
  for (const char* text : {"", "Cannot GET /x", "[true]", "\"text\"", "{\"Success\":true"}) {
    EXPECT_EQ(ParseServerRecord(text, response), RecordParse::Error) << text;
  }
}

TEST(ServerRecordsTest, ABundleRowPrintsItselfForDiagnostics) {
  const zantho::ABSetupInfo setup{"ab_localization", 4, "KeepLoaded"};
  // The capture has to exist before the print, or the line would not be in it.
  platform::LogCapture log;
  setup.DEBUG_Print();
  EXPECT_TRUE(
      log.Contains("DEBUG_Print(): ABSetupInfo\n [ABSetupInfo]\n Key=ab_localization\n Version=4\n "
                   "ReleaseTiming=KeepLoaded"));
}

}  // namespace
