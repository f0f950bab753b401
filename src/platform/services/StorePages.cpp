#include "platform/services/StorePages.h"

#include "platform/services/Log.h"
#include "platform/services/SqliteStatements.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

constexpr std::uintmax_t kRoomToSpare = 1 << 20;

// Sets the journal mode; SQLite answers with the mode it is in, which is the old one when
// it could not change.
bool SetJournalMode(sqlite3* db, const std::string& mode, std::string& error) {
  std::string now;
  if (!SqlFirstText(db, "PRAGMA journal_mode=" + mode, now, error)) return false;
  if (now == mode) return true;
  error = "the journal stays in mode " + now;
  return false;
}

// The rewrite writes the whole store into its journal and into the file again, after the
// log is folded in; a megabyte more keeps room for this run's saves.
bool HasRoomToRewrite(const std::filesystem::path& file) {
  std::error_code ec;
  std::uintmax_t store = 0;
  for (const char* suffix : {"", "-wal"}) {
    const std::uintmax_t size = std::filesystem::file_size(file.string() + suffix, ec);
    if (!ec) store += size;
  }
  const std::filesystem::space_info space = std::filesystem::space(file.parent_path(), ec);
  return !ec && space.available >= 2 * store + kRoomToSpare;
}

}  // namespace

int StorePageSize(sqlite3* db) {
  std::string text;
  std::string error;
  if (!SqlFirstText(db, "PRAGMA page_size", text, error)) return 0;
  return std::atoi(text.c_str());
}

bool RequestLargePages(sqlite3* db, std::string& error) {
  return SqlExec(db, ("PRAGMA page_size=" + std::to_string(CONST_StorePageSize)).c_str(), error);
}

bool EnsureLargePages(sqlite3* db, const std::filesystem::path& file, std::string& error) {
  const int pageSize = StorePageSize(db);
  if (pageSize == CONST_StorePageSize || pageSize == 0) return true;
  if (!HasRoomToRewrite(file)) {
    Log::Info("KeyValueStore: the store's pages stay at " + std::to_string(pageSize) +
              " bytes until the disk has room to rewrite them");
    return true;
  }
  const std::string sizes =
      std::to_string(pageSize) + " to " + std::to_string(CONST_StorePageSize) + " bytes";
  std::string why;
  const bool rewritten =
      SetJournalMode(db, "delete", why) && RequestLargePages(db, why) && SqlExec(db, "VACUUM", why);
  if (!SetJournalMode(db, "wal", error)) return false;
  if (rewritten) {
    Log::Info("KeyValueStore: the store's pages were rewritten from " + sizes + ", for faster saves");
  } else {
    Log::Warning("KeyValueStore: the store's pages cannot be rewritten from " + sizes + " now (" + why +
                 "); it keeps them, and the next start tries again");
  }
  return true;
}

}  // namespace platform
