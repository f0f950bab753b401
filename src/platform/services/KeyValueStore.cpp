#include "platform/services/KeyValueStore.h"

#include "platform/services/Log.h"
#include "platform/services/SqliteStatements.h"
#include "platform/services/StorePages.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <sqlite3.h>
#include <system_error>

namespace platform {

std::unique_ptr<KeyValueStore> KeyValueStore::s_Current;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";

std::string TimeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
  return buffer;
}

// Only a file that is no database, or a damaged one, is set aside: a full disk, a lock held
// by another program or a folder that cannot be written leave a healthy store unreadable
// for now, and setting it aside would start a new game over a good one.
bool IsDamaged(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// Keeps an unreadable store under a new name beside it, with its journal files; the new
// name, or nothing when the file could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
  // The suffix is appended to the file's own name, so the copy stays in the same folder. A rename
  // would silently replace an existing file, hence the search for a free name: the second store
  // set aside within one second ends in "-1", the third in "-2".
  std::filesystem::path aside = file;
  aside += ".corrupt-" + TimeStamp();
  for (int n = 1; std::filesystem::exists(aside); ++n) {
    aside = file;
    aside += ".corrupt-" + TimeStamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    Log::Error("KeyValueStore: cannot move " + file.string() + " aside: " + ec.message());
    return std::nullopt;
  }
  // SQLite finds these files by the database's name. Left behind, they would lie beside the new
  // store, and the old one would lack the commits still in its log.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file;
    side += suffix;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    if (std::filesystem::exists(side)) std::filesystem::rename(side, sideAside, ec);
  }
  return aside;
}

// These names are stored in the file and LoadAll matches them on reading. Renaming "int" or
// "float" would make rows already saved load as strings.
const char* KindName(const KeyValueStore::Value& v) {
  switch (v.index()) {
    case 0:
      return "int";
    case 1:
      return "float";
    default:
      return "string";
  }
}

}  // namespace

KeyValueStore& KeyValueStore::Current() {
  if (!s_Current) OpenInMemory();
  return *s_Current;
}

// With neither a database nor an unreachable file, Save() on this store reports success without
// writing anything.
void KeyValueStore::OpenInMemory() { s_Current.reset(new KeyValueStore()); }

// Returns true only when the current store is backed by the file, be it the existing one or a new
// one begun after setting a damaged one aside. A folder that cannot be made is not reported here;
// opening the file then fails and tells why.
bool KeyValueStore::OpenFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  std::string error;
  if (store->Attach(file, error)) {
    s_Current = std::move(store);
    return true;
  }
  if (!std::filesystem::exists(file)) {
    Log::Error("KeyValueStore: cannot create " + file.string() + " (" + error +
               "); progress will not be kept");
    return StandInFor(file);
  }
  if (!IsDamaged(store->m_OpenError)) {
    Log::Error(
        "KeyValueStore: the store " + file.string() + " cannot be opened now (" + error +
        "); it is left as it is, progress cannot be saved in this run, and the next start tries again");
    return StandInFor(file);
  }
  const auto aside = SetAside(file);
  if (!aside) {
    Log::Error("KeyValueStore: " + file.string() + " is not a readable store (" + error +
               ") and stays where it is; progress cannot be saved in this run");
    return StandInFor(file);
  }
  Log::Error("KeyValueStore: " + file.string() + " is not a readable store (" + error + "); kept as " +
             aside->string() + ", starting a new store");
  // A new object, because the failed one may hold rows loaded before the damage was met, as well
  // as its old error code.
  store.reset(new KeyValueStore());
  if (!store->Attach(file, error)) {
    Log::Error("KeyValueStore: cannot create " + file.string() + " (" + error +
               "); progress will not be kept");
    return StandInFor(file);
  }
  s_Current = std::move(store);
  return true;
}

// m_Unreachable is what makes Save() return false here, unlike in a plain in-memory store. The
// result is always false so that OpenFile can return it directly.
bool KeyValueStore::StandInFor(const std::filesystem::path& file) {
  s_Current.reset(new KeyValueStore());
  s_Current->m_Unreachable = file;
  return false;
}

bool KeyValueStore::Attach(const std::filesystem::path& file, std::string& error) {
  if (sqlite3_open_v2(file.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite usually gives a handle even when opening fails, and it must still be closed. The
    // message and code belong to that handle, so both are taken before CloseDb().
    error = m_Db != nullptr ? sqlite3_errmsg(m_Db) : "out of memory";
    m_OpenError = m_Db != nullptr ? sqlite3_errcode(m_Db) : SQLITE_NOMEM;
    CloseDb();
    return false;
  }
  sqlite3_busy_timeout(m_Db, 2000);
  // Every commit is on disk in the write-ahead log already (synchronous=FULL), so folding
  // the log into the main file on close protects nothing: it costs a sync of the file, and
  // the next run a sync of the new log's header and of the folder. The log stays, as after
  // a kill; it is folded in on a thread of its own once it is long (WalCheckpointer), so
  // no save waits for that either.
  sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The steps run in this order and stop at the first failure. The table is made before LoadAll
  // reads it, so a new file loads as an empty store. The size limit is 8 MiB.
  if (!RequestLargePages(m_Db, error) || !SqlExec(m_Db, "PRAGMA journal_mode=WAL", error) ||
      !SqlExec(m_Db, "PRAGMA synchronous=FULL", error) ||
      !SqlExec(m_Db, "PRAGMA wal_autocheckpoint=0", error) ||
      !SqlExec(m_Db, "PRAGMA journal_size_limit=8388608", error) || !SqlExec(m_Db, kSchema, error) ||
      !LoadAll(error) || !EnsureLargePages(m_Db, file, error)) {
    // LoadAll sets SQLITE_CORRUPT itself when the check finds damage, since the connection may
    // report no error then. That code must not be overwritten: OpenFile decides by it whether to
    // set the file aside.
    if (m_OpenError == SQLITE_OK) m_OpenError = sqlite3_errcode(m_Db);
    CloseDb();
    return false;
  }
  m_File = file;
  m_Checkpointer = std::make_unique<WalCheckpointer>(file, StorePageSize(m_Db));
  sqlite3_wal_hook(
      m_Db,
      [](void* checkpointer, sqlite3*, const char*, int pages) {
        static_cast<WalCheckpointer*>(checkpointer)->LogLength(pages);
        return SQLITE_OK;
      },
      m_Checkpointer.get());
  return true;
}

bool KeyValueStore::LoadAll(std::string& error) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(m_Db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(m_Db);
    return false;
  }
  // A healthy database gives a single row, "ok"; otherwise the rows describe the damage.
  bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                 std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!healthy) {
    error = "integrity check failed";
    m_OpenError = SQLITE_CORRUPT;
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_Db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(m_Db);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    // The schema forbids nulls, but a table that already existed keeps its own definition, and
    // SQLite also gives null when memory runs out.
    if (key == nullptr || kind == nullptr) continue;
    const std::string_view k(kind);
    if (k == "int") {
      m_Values[key] = static_cast<int>(sqlite3_column_int64(stmt, 2));
    } else if (k == "float") {
      m_Values[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      // The byte count, asked for after the text as SQLite requires, keeps NUL bytes inside a
      // string.
      m_Values[key] =
          std::string(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
    }
  }
  sqlite3_finalize(stmt);
  // Any other end means rows may be missing, so a partly loaded store is refused.
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(m_Db);
    return false;
  }
  return true;
}

KeyValueStore::~KeyValueStore() {
  if (m_Db != nullptr && (m_DeleteAllPending || !m_Dirty.empty() || !m_Deleted.empty())) Save();
  CloseDb();
}

// The connection goes first, because its log hook holds a bare pointer to the checkpointer. A
// second call does nothing.
void KeyValueStore::CloseDb() {
  if (m_Db != nullptr) sqlite3_close(m_Db);
  m_Db = nullptr;
  m_Checkpointer.reset();
}

// Kinds are not converted: after SetFloat("a", 2.0f), GetInt("a", 7) gives 7.
int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const auto it = m_Values.find(key);
  if (it == m_Values.end()) return defaultValue;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = m_Values.find(key);
  if (it == m_Values.end()) return defaultValue;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return std::string(GetStringView(key, defaultValue));
}

// The view points into the stored string, or at the caller's default. It must not be used after
// that key is changed or deleted, or the store is replaced.
std::string_view KeyValueStore::GetStringView(std::string_view key, std::string_view defaultValue) const {
  const auto it = m_Values.find(key);
  if (it == m_Values.end()) return defaultValue;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Swaps buffers instead of copying the text: with "old" kept and "new" passed in, the store holds
// "new" and the caller gets the old buffer back, emptied. A missing key or one of another kind
// goes through Set.
void KeyValueStore::ExchangeString(std::string_view key, std::string& value) {
  const auto it = m_Values.find(key);
  std::string* kept = it != m_Values.end() ? std::get_if<std::string>(&it->second) : nullptr;
  if (kept == nullptr) {
    Set(key, std::move(value));
  } else {
    kept->swap(value);
    MarkDirty(key);
  }
  value.clear();
}

// Save() writes all pending changes, so a false result concerns more than this key.
bool KeyValueStore::SetIntNow(std::string_view key, int value) {
  Set(key, value);
  return Save();
}

bool KeyValueStore::SetStringNow(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
  return Save();
}

void KeyValueStore::Set(std::string_view key, Value value) {
  const auto it = m_Values.find(key);
  if (it != m_Values.end()) {
    it->second = std::move(value);
  } else {
    m_Values.emplace(std::string(key), std::move(value));
  }
  MarkDirty(key);
}

// A key is in at most one of the two pending sets, and a dirty key has an entry in m_Values;
// Save() relies on both.
void KeyValueStore::MarkDirty(std::string_view key) {
  if (const auto deleted = m_Deleted.find(key); deleted != m_Deleted.end()) m_Deleted.erase(deleted);
  if (m_Dirty.find(key) == m_Dirty.end()) m_Dirty.emplace(key);
}

bool KeyValueStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
  const auto found = m_Values.find(key);
  return found != m_Values.end() ? &found->second : nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto it = m_Values.find(key);
  if (it == m_Values.end()) return;
  m_Values.erase(it);
  std::string k(key);
  m_Dirty.erase(k);
  m_Deleted.insert(std::move(k));
}

// The flag stands for all rows in the file. Later sets still count: after DeleteAll and
// SetInt("a", 1), Save() empties the table and then inserts "a", in one transaction.
void KeyValueStore::DeleteAll() {
  m_Values.clear();
  m_Dirty.clear();
  m_Deleted.clear();
  m_DeleteAllPending = true;
}

bool KeyValueStore::Save() {
  if (!m_Unreachable.empty()) return false;
  if (m_Db == nullptr) return true;
  if (!m_DeleteAllPending && m_Dirty.empty() && m_Deleted.empty()) return true;
  std::string error;
  // Takes the write lock at once, so a lock held elsewhere fails here, after the two-second wait,
  // with nothing yet to roll back.
  if (!SqlExec(m_Db, "BEGIN IMMEDIATE", error)) {
    Log::Error("KeyValueStore.Save() failed: " + error);
    return false;
  }
  bool ok = !m_DeleteAllPending || SqlExec(m_Db, "DELETE FROM prefs", error);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  ok = ok && sqlite3_prepare_v2(m_Db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1,
                                &upsert, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(m_Db, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr) == SQLITE_OK;
  for (auto it = m_Dirty.begin(); ok && it != m_Dirty.end(); ++it) {
    const Value& value = m_Values.at(*it);
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(upsert);
    // SQLITE_STATIC means SQLite does not copy the text, so the pending sets and the values must
    // stay unchanged until the statements are finalized.
    sqlite3_bind_text(upsert, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, KindName(value), -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int64(upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      // Widening to double is exact: 0.1f is stored as about 0.100000001490116, and LoadAll's cast
      // gives 0.1f again.
      sqlite3_bind_double(upsert, 3, *f);
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    ok = sqlite3_step(upsert) == SQLITE_DONE;
  }
  for (auto it = m_Deleted.begin(); ok && it != m_Deleted.end(); ++it) {
    sqlite3_reset(remove);
    sqlite3_bind_text(remove, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
    ok = sqlite3_step(remove) == SQLITE_DONE;
  }
  // Read before the finalize and rollback calls can replace the connection's message.
  if (!ok && error.empty()) error = sqlite3_errmsg(m_Db);
  sqlite3_finalize(upsert);
  sqlite3_finalize(remove);
  if (ok && !SqlExec(m_Db, "COMMIT", error)) ok = false;
  if (!ok) {
    // The rollback's own message is kept apart so that the log names the first cause. The pending
    // sets are left as they are, so the next Save() tries the same changes again.
    std::string ignored;
    SqlExec(m_Db, "ROLLBACK", ignored);
    Log::Error("KeyValueStore.Save() failed: " + error);
    return false;
  }
  // Forgotten only once the commit has succeeded.
  m_Dirty.clear();
  m_Deleted.clear();
  m_DeleteAllPending = false;
  return true;
}

}  // namespace platform
