/*
 * Fetches the activity calendar and stores it in the registry. The routine waits for the request,
 * HandleCalanderInfo unpacks the outer response, and ParseCalanderData parses the calendar
 * document carried as text in its Content. A calendar is taken when it is valid and its date key
 * differs from the one held; a date key new to the store also sets the day shift back to 0.
 */
#include "network/CalanderRequest.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "network/NetworkUtility.h"
#include "network/ServerRecordParse.h"
#include "network/ServerRecords.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"

namespace zantho {

platform::Routine CalanderRequest::StartRequestCalanderInfo() {
  const auto request =
      NetworkUtility::GenerateRequestGenericGet(ZanthoConstant::ServerURLDirectory() + "CalanderInfo");
  co_await platform::WaitFor(request);
  HandleCalanderInfo(*request);
}

void CalanderRequest::HandleCalanderInfo(const platform::HttpOperation& request) {
  // Set before the checks, so that the early returns below also leave the calendar marked as
  // requested.
  ZanthoStaticData::s_CalenderIsRequested = true;
  if (!request.IsDone() || request.IsNetworkError()) {
    platform::Log::Error("StartRequestCalanderInfo() req.error" + request.Error());
    return;
  }
  CalandarDataResObj response;
  switch (ParseServerRecord(request.Text(), response)) {
    case RecordParse::Error:
      platform::Log::Error("StartRequestCalanderInfo() parse error response=" + request.Text());
      platform::Log::Warning("StartRequestCalanderInfo() null == res");
      return;
    case RecordParse::Empty:
      platform::Log::Warning("StartRequestCalanderInfo() null == res");
      return;
    case RecordParse::Parsed:
      break;
  }
  if (!response.Success) {
    platform::Log::Warning("StartRequestCalanderInfo() res.Success=False");
    return;
  }
  ParseCalanderData(response.Content);
}

bool CalanderRequest::ParseCalanderData(std::string_view content) {
  CalandarData calandar;
  switch (ParseServerRecord(content, calandar)) {
    case RecordParse::Error:
      platform::Log::Error("ParseCalanderData() parse error ");
      platform::Log::Error("ParseCalanderData() null == content");
      return false;
    case RecordParse::Empty:
      platform::Log::Error("ParseCalanderData() null == content");
      return false;
    case RecordParse::Parsed:
      break;
  }
  if (!calandar.Valid) {
    platform::Log::Warning("ParseCalanderData() content.Valid == false");
    return false;
  }
  // The held DateKey starts out empty, so a calendar with an empty key also counts as the same and
  // is not taken.
  if (calandar.DateKey == ZanthoStaticData::s_FetchedCalander.DateKey) {
    platform::Log::Info("ParseCalanderData() dateKey is the same");
    return false;
  }
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  // The stored key outlives the run while the registry does not. After a restart with the same
  // date key, the calendar is taken again but the shift keeps its value; a different key starts it
  // at 0.
  if (store.GetString(ZanthoConstant::PrefsKey_CalanderDateStr) != calandar.DateKey) {
    store.SetString(ZanthoConstant::PrefsKey_CalanderDateStr, calandar.DateKey);
    store.SetIntNow(ZanthoConstant::PrefsKey_CalanderShift, 0);
  }
  // The move comes last because the store entries above still read calandar.DateKey.
  ZanthoStaticData::s_FetchedCalander = std::move(calandar);
  return true;
}

}  // namespace zantho
