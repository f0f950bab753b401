#include "progress/LoadPlayerData.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "progress/RecordJsonReader.h"
#include "progress/RecordJsonWriter.h"
#include "progress/StoredRecordLimits.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace zantho {

namespace {

constexpr std::string_view kBackupKey = LoadPlayerData::PrefsKey_PlayerDataBackup;

// Keeps the text of a stored record that did not load whole, so the next save does not
// destroy it; an earlier record that is still kept wins. Returns what became of the text.
std::string KeepBackup(std::string_view text) {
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

bool HasEqualArrays(const DictionarySaver& store) { return store.Keys.size() == store.Values.size(); }

// Reads the stored text into `stored`; false when it is not a record at all.
bool ParseStored(std::string_view text, ZanthoPlayerData& stored) {
  std::string error;
  std::vector<std::string> problems;
  std::vector<std::string> cut;
  const RecordReadResult result = ReadRecordJson(text, stored, &problems, &error, &cut);
  if (result != RecordReadResult::Read) {
    if (result == RecordReadResult::NotAnObject) error = "the document is not an object";
    platform::Log::Error("LoadPlayerData.Load() the saved player record cannot be read (" + error + "); " +
                         KeepBackup(text) + "; starting with a new record");
    return false;
  }
  for (const std::string& member : problems) {
    platform::Log::Warning("LoadPlayerData.Load() member \"" + member +
                           "\" has the wrong type; it keeps its default");
  }
  for (const std::string& member : cut) {
    platform::Log::Warning("LoadPlayerData.Load() member \"" + member +
                           "\" is not a whole number; it holds its whole part");
  }
  // A counter store of unequal arrays loads empty, and the next save would write it so.
  const bool lopsided =
      !HasEqualArrays(stored.m_FollowerMaxLevel) || !HasEqualArrays(stored.m_PlayerDataAchievement);
  const bool dropped = EnforceStoredRecordLimits(stored);
  if (!problems.empty() || !cut.empty() || lopsided || dropped) {
    platform::Log::Warning("LoadPlayerData.Load() the saved record as it was: " + KeepBackup(text));
  }
  return true;
}

int NextFollowerNumber(const ZanthoPlayerData& record) {
  int largest = 0;
  for (const auto& [kind, page] : record.FollowerData().Pages) {
    for (const ZanthoFollowerRef& follower : page.Followers) largest = std::max(largest, follower->ID);
  }
  // Nothing is left above the largest number: new followers take the free ones below it.
  return largest == std::numeric_limits<int>::max() ? 0 : largest + 1;
}

// The stored record's text, read where the store keeps it (it stays put while the record
// is read: keeping a backup adds another key); a record stored as a number is no record,
// but what was there is kept like any other unreadable record before a new one starts.
std::string_view StoredText() {
  const platform::KeyValueStore::Value* value =
      platform::KeyValueStore::Current().Find(ZanthoConstant::PrefsKey_PlayerData);
  if (value == nullptr) return {};
  if (const std::string* text = std::get_if<std::string>(value)) return *text;
  const std::string number = std::holds_alternative<int>(*value) ? std::to_string(std::get<int>(*value))
                                                                 : std::to_string(std::get<float>(*value));
  platform::Log::Error("LoadPlayerData.Load() the saved player record is stored as a number, not a text; " +
                       KeepBackup(number) + "; starting with a new record");
  return {};
}

}  // namespace

void LoadPlayerData::Load() {
  ZanthoPlayerData& live = ZanthoStaticData::PlayerData();
  const std::string_view text = StoredText();
  ZanthoPlayerData stored;
  if (!text.empty() && ParseStored(text, stored)) {
    live.CopyData(stored);
  } else {
    live.CheckFollowerBackwardCompatiblity(live);
  }
  ZanthoStaticData::s_TempMaxFollowerID = NextFollowerNumber(live);
  ZanthoStaticData::s_IsPlayerDataLoaded = true;
}

void LoadPlayerData::EnsureLoaded() {
  if (!ZanthoStaticData::s_IsPlayerDataLoaded) Load();
}

std::string LoadPlayerData::WriteLive() {
  std::string text;
  WriteLiveInto(text);
  return text;
}

void LoadPlayerData::WriteLiveInto(std::string& text) {
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  record.ClearAndPrepareFollowerArray();
  record.ClearAndPrepareFollowerMaxLevel();
  record.ClearAndPrepareSaveStudyAmount();
  record.PrepareRoomItemsToArray();
  record.PreparePlayerDataAchievement();
  // Followers make up nearly all of a large record's text, about 130 bytes each.
  const size_t expectedSize = record.m_FollowerArray.size() * 160 + 4096;
  WriteRecordJson(record, text, expectedSize);
}

bool LoadPlayerData::DeleteAllData() {
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  store.DeleteAll();
  const bool written = store.Save();
  ZanthoStaticData::ClearGameRecords();
  ZanthoStaticData::ClearPlayerData();
  // The store is empty now, so this reads a new game as a first start does.
  Load();
  return written;
}

bool LoadPlayerData::Save() {
  // The text is written into the room of the one it replaces, which the store hands back:
  // a large record is not copied, nor its room made anew, on each save.
  static std::string s_Text;
  WriteLiveInto(s_Text);
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  store.ExchangeString(ZanthoConstant::PrefsKey_PlayerData, s_Text);
  return store.Save();
}

}  // namespace zantho
