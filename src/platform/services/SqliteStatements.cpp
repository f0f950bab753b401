/*
 * Wraps one-off SQLite calls so that a failure comes back as false with its message copied into
 * the caller's string; on success that string is left untouched.
 */
#include "platform/services/SqliteStatements.h"

#include <sqlite3.h>

namespace platform {

bool SqlExec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message != nullptr ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

bool SqlFirstText(sqlite3* db, const std::string& sql, std::string& text, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  const int rc = sqlite3_step(stmt);
  text.clear();
  if (rc == SQLITE_ROW) {
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (value != nullptr) text = value;
  } else if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
  }
  // Finalizing invalidates the column text and may change the connection's error, so both are
  // copied out first.
  sqlite3_finalize(stmt);
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

}  // namespace platform
