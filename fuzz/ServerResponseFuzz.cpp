// Game-server responses on arbitrary text: read as each response record, as a version
// table's content and as a calendar. What is accepted must survive a round trip, and the
// first entry for a bundle key must win.

#include "FuzzSupport.h"

#include "data/ZanthoStaticData.h"
#include "network/CalanderRequest.h"
#include "network/ServerRecordParse.h"
#include "network/ServerRecords.h"
#include "network/StartupRequests.h"
#include "platform/services/KeyValueStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Parses the text into a record, writes it out, parses that and writes it once more. Comparing
// written texts means a record type needs no equality of its own. A refused text simply ends the
// check, since arbitrary input is usually no valid response.
template <class T>
void CheckRoundTrip(std::string_view text) {
  T record;
  if (zantho::ParseServerRecord(text, record) != zantho::RecordParse::Parsed) return;
  const std::string written = platform::ToJsonText(record);
  T again;
  // The second text is compared with the first written one, not with the input, whose spacing or
  // member order may differ from what the writer gives.
  if (zantho::ParseServerRecord(written, again) != zantho::RecordParse::Parsed ||
      platform::ToJsonText(again) != written) {
    fuzz::Fail("an accepted response does not read back the same");
  }
}

// Runs both version-table readers on the same text and holds them against each other: they must
// agree on whether it reads, each row's key must be in the map, and the map must carry the version
// of the key's first row.
void CheckVersionTable(std::string_view text) {
  const auto rows = zantho::StartupRequests::ParseVersionTableRows(text);
  nlohmann::ordered_map<std::string, int> versions;
  if (zantho::StartupRequests::ParseVersionTable(text, versions) != rows.has_value()) {
    fuzz::Fail("the table and its rows disagree on whether the content reads");
  }
  if (!rows) return;
  for (const zantho::ABSetupInfo& row : *rows) {
    const auto found = versions.find(row.Key);
    if (found == versions.end()) fuzz::Fail("a listed bundle is missing from the versions");
  }
  // Rows A=1, B=2, A=3 must give A=1: the scan skips rows of other keys, compares the first match
  // and breaks, so the later A=3 is never looked at.
  for (const auto& [key, version] : versions) {
    for (const zantho::ABSetupInfo& row : *rows) {
      if (row.Key != key) continue;
      if (row.Version != version) fuzz::Fail("a later entry for a key replaced the first");
      break;
    }
  }
}

void CheckCalendar(std::string_view text) {
  platform::KeyValueStore::OpenInMemory();
  zantho::ZanthoStaticData::s_FetchedCalander = {};
  // A marker put in before the parse shows whether a refused text touched the shared calendar:
  // after a refusal it must still be there.
  zantho::ZanthoStaticData::s_FetchedCalander.DateKey = "\x01held";
  if (!zantho::CalanderRequest::ParseCalanderData(text)) {
    if (zantho::ZanthoStaticData::s_FetchedCalander.DateKey != "\x01held")
      fuzz::Fail("a refused calendar was taken");
    return;
  }
  const std::string& dateKey = zantho::ZanthoStaticData::s_FetchedCalander.DateKey;
  if (!zantho::ZanthoStaticData::s_FetchedCalander.Valid) fuzz::Fail("an invalid calendar was taken");
  // The store began empty: a day other than "" is new to it and resets the shift.
  const platform::KeyValueStore& store = platform::KeyValueStore::Current();
  // The fallback of -1 tells a shift that was never stored from a stored 0. With an empty day the
  // shift must still be absent; with any other day it must be 0.
  if (store.GetString("CalanderDateStr") != dateKey ||
      store.GetInt("CalanderShift", -1) != (dateKey.empty() ? -1 : 0)) {
    fuzz::Fail("the stored day and shift do not follow the new calendar");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::QuietConsole();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip<zantho::ServerInfoResObj>(text);
  CheckRoundTrip<zantho::StandardResponse>(text);
  CheckRoundTrip<zantho::ABSetupInfoListRoot>(text);
  CheckRoundTrip<zantho::UploadContentStructure>(text);
  CheckVersionTable(text);
  CheckCalendar(text);
  return 0;
}
