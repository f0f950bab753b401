#include "StoredUploads.h"

#include <sqlite3.h>

namespace nettest {

std::vector<StoredUpload> StoredUploads(const std::filesystem::path& dataDir) {
  std::vector<StoredUpload> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((dataDir / "uploads.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT author, content FROM uploads ORDER BY id", -1, &statement, nullptr) ==
        SQLITE_OK) {
      // Read as the bytes they are: a NUL in them is part of what was sent.
      const auto column = [statement](int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return std::string(bytes != nullptr ? bytes : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
      };
      while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back({column(0), column(1)});
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return rows;
}

}  // namespace nettest
