#include "progress/LoadPlayerData.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Json.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "progress/RecordJsonWriter.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace zantho {

namespace {

constexpr std::string_view kBackupKey = LoadPlayerData::PrefsKey_PlayerDataBackup;

// Keeps the text of a stored record that did not load whole, so the next save does not
// destroy it; an earlier record that is still kept wins. Returns what became of the text.
std::string KeepBackup(const std::string& text) {
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  if (store.HasKey(kBackupKey)) {
    if (store.GetString(kBackupKey) == text) return "it is already kept under \"PlayerDataBackup\"";
    return "an earlier record is still kept under \"PlayerDataBackup\", so this one is not kept";
  }
  store.SetString(kBackupKey, text);
  // Written out at once: the game may end before its first save.
  store.Save();
  return "it is kept under \"PlayerDataBackup\"";
}

// The stored record parsed, or nothing when the text is not a record at all.
bool ParseStored(const std::string& text, ZanthoPlayerData& stored) {
  std::string error;
  const std::optional<platform::Json> document = platform::ParseJson(text, &error);
  if (!document || !document->is_object()) {
    if (document) error = std::string("the document is ") + document->type_name() + ", not an object";
    platform::Log::Error("LoadPlayerData.Load() the saved player record cannot be read (" + error + "); " +
                         KeepBackup(text) + "; starting with a new record");
    return false;
  }
  std::vector<std::string> problems;
  platform::FromJson(*document, stored, &problems);
  for (const std::string& member : problems) {
    platform::Log::Warning("LoadPlayerData.Load() member \"" + member +
                           "\" has the wrong type; it keeps its default");
  }
  if (!problems.empty()) {
    platform::Log::Warning("LoadPlayerData.Load() the saved record as it was: " + KeepBackup(text));
  }
  return true;
}

int NextFollowerNumber(const ZanthoPlayerData& record) {
  int largest = 0;
  for (const auto& [kind, page] : record.FollowerData().Pages) {
    for (const ZanthoFollowerRef& follower : page.Followers) largest = std::max(largest, follower->ID);
  }
  return largest == std::numeric_limits<int>::max() ? largest : largest + 1;
}

}  // namespace

void LoadPlayerData::Load() {
  ZanthoPlayerData& live = ZanthoStaticData::PlayerData();
  const std::string text = platform::KeyValueStore::Current().GetString(ZanthoConstant::PrefsKey_PlayerData);
  ZanthoPlayerData stored;
  if (!text.empty() && ParseStored(text, stored)) {
    live.CopyData(stored);
  } else {
    live.CheckFollowerBackwardCompatiblity(live);
  }
  ZanthoStaticData::s_TempMaxFollowerID = NextFollowerNumber(live);
}

bool LoadPlayerData::Save() {
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  record.ClearAndPrepareFollowerArray();
  record.ClearAndPrepareFollowerMaxLevel();
  record.ClearAndPrepareSaveStudyAmount();
  record.PrepareRoomItemsToArray();
  record.PreparePlayerDataAchievement();
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  // The last saved text's size is a close guess for this one.
  const size_t previousSize = store.GetString(ZanthoConstant::PrefsKey_PlayerData).size();
  store.SetString(ZanthoConstant::PrefsKey_PlayerData,
                  WriteRecordJson(record, previousSize + previousSize / 8));
  return store.Save();
}

}  // namespace zantho
