/*
 * Appends uploaded texts as rows of an SQLite table, each stamped with the wall-clock second. Open
 * has to succeed before Add can store anything: until then, and after a failed Open, the handle is
 * null and Add returns false. One mutex covers both methods, so callers on several threads take
 * turns on the single connection.
 */
#include "server/UploadStore.h"

#include <chrono>
#include <sqlite3.h>

namespace zantho {

UploadStore::~UploadStore() {
  if (m_Db != nullptr) sqlite3_close(m_Db);
}

bool UploadStore::Open(const std::filesystem::path& file, std::string& error) {
  std::lock_guard lock(m_Mutex);
  if (sqlite3_open(file.c_str(), &m_Db) != SQLITE_OK) {
    // A failed open can still hand back a handle that holds the message, so it is read before the
    // close. The null set afterwards keeps the destructor from closing the handle twice.
    error = "cannot open " + file.string() + ": " + sqlite3_errmsg(m_Db);
    sqlite3_close(m_Db);
    m_Db = nullptr;
    return false;
  }
  // Lets a statement wait up to 2000 ms for another connection's lock before it fails as busy.
  sqlite3_busy_timeout(m_Db, 2000);
  constexpr const char* CONST_Schema =
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS uploads("
      " id INTEGER PRIMARY KEY AUTOINCREMENT,"
      " received_at INTEGER NOT NULL,"
      " author BLOB NOT NULL,"
      " content BLOB NOT NULL);";
  char* message = nullptr;
  if (sqlite3_exec(m_Db, CONST_Schema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = "cannot make the upload table in " + file.string() + ": " + (message != nullptr ? message : "");
    sqlite3_free(message);
    sqlite3_close(m_Db);
    m_Db = nullptr;
    return false;
  }
  return true;
}

bool UploadStore::Add(std::string_view author, std::string_view content) {
  std::lock_guard lock(m_Mutex);
  if (m_Db == nullptr) return false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_Db, "INSERT INTO uploads(received_at, author, content) VALUES(?1, ?2, ?3)", -1,
                         &statement, nullptr) != SQLITE_OK) {
    return false;
  }
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  sqlite3_bind_int64(statement, 1, now);
  // As blobs: a text value is cut at its first NUL by whoever reads it, and the game sends
  // whatever the player typed.
  sqlite3_bind_blob(statement, 2, author.data(), static_cast<int>(author.size()), SQLITE_TRANSIENT);
  sqlite3_bind_blob(statement, 3, content.data(), static_cast<int>(content.size()), SQLITE_TRANSIENT);
  // An INSERT yields no rows, so a single step runs it whole and any result but SQLITE_DONE means
  // that nothing was stored.
  const bool added = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  return added;
}

}  // namespace zantho
