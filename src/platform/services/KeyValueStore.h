#pragma once
// The persistent key-value store: integers, floats and strings under string keys.
// Values live in memory; Save writes every change since the last save in one
// SQLite transaction, so a process killed at any moment leaves the old or the new
// values on disk, never a mix.

#include "platform/services/WalCheckpointer.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

class KeyValueStore {
 public:
  using Value = std::variant<int, float, std::string>;

  // The store the game uses. Until one is opened it is an in-memory store.
  static KeyValueStore& Current();
  // Opens (or creates) the store file and makes it current. A file that is no database,
  // or a damaged one, is renamed aside, logged, and a new store is made in its place. A
  // store that cannot be opened for now (disk full, locked, not writable) is left as it is:
  // the game plays on a store in memory whose saves report failure, and false is answered.
  static bool OpenFile(const std::filesystem::path& file);
  // Makes a fresh in-memory store current (tests).
  static void OpenInMemory();

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // The same without a copy: the stored text itself, good until the key is set again.
  std::string_view GetStringView(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // Stores `value` under the key without copying it; `value` is left holding the text that
  // was there before (emptied), so a writer that fills it again reuses its room.
  void ExchangeString(std::string_view key, std::string& value);
  // Set and written out at once, for the small flags that a phone killing the app without
  // notice must not lose; false (logged) when the write failed, the change then pending.
  bool SetIntNow(std::string_view key, int value);
  bool SetStringNow(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // The value under the key, of whatever kind; null when there is none.
  const Value* Find(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the pending changes out; false (and a logged error) when the write failed,
  // in which case the changes stay pending for the next Save.
  bool Save();

  const std::filesystem::path& File() const { return m_File; }
  bool IsPersistent() const { return m_Db != nullptr; }
  // Folds of the write-ahead log into the main file run to their end so far (tests).
  int LogFolds() const { return m_Checkpointer != nullptr ? m_Checkpointer->Folds() : 0; }
  // The file that could not be opened, while this store stands in for it; empty otherwise.
  const std::filesystem::path& Unreachable() const { return m_Unreachable; }

 private:
  KeyValueStore() = default;
  bool Attach(const std::filesystem::path& file, std::string& error);
  // Makes a store in memory current in place of the file it could not open (its saves
  // report failure); answers false.
  static bool StandInFor(const std::filesystem::path& file);
  bool LoadAll(std::string& error);
  void Set(std::string_view key, Value value);
  void MarkDirty(std::string_view key);
  void CloseDb();

  std::filesystem::path m_File;
  sqlite3* m_Db = nullptr;
  std::map<std::string, Value, std::less<>> m_Values;
  std::set<std::string, std::less<>> m_Dirty;
  std::set<std::string, std::less<>> m_Deleted;
  bool m_DeleteAllPending = false;
  int m_OpenError = 0;  // the database's error code when Attach failed
  std::filesystem::path m_Unreachable;
  std::unique_ptr<WalCheckpointer> m_Checkpointer;  // while the file is open

  static std::unique_ptr<KeyValueStore> s_Current;
};

}  // namespace platform
