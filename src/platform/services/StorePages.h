#pragma once
// The page size of the store file. A large record is stored as a chain of pages, and every
// page of it is a frame of its own in the write-ahead log at each save (a write call for its
// header and one for its body): with 16 KiB pages a 1.3 MB record takes 80 frames instead of
// 320 and saves in about two thirds of the time. Larger pages save it a little faster still,
// but every small commit writes a whole page to the log, and on an all but full disk a
// session's saves then need more room (with 16 KiB pages about 100 KB free, against 50 KB
// with 4 KiB; more again with larger pages).

#include <filesystem>
#include <string>

struct sqlite3;

namespace platform {

inline constexpr int CONST_StorePageSize = 16384;

// Asks for large pages on a file that holds nothing yet; a store already made keeps its own.
bool RequestLargePages(sqlite3* db, std::string& error);

// Rewrites a store made with other pages into large pages, once (it leaves the write-ahead
// log for the rewrite, which is one transaction, so a kill midway leaves the store as it was,
// and goes back to it). The rewrite needs room for the store twice over beside it; without
// that room it is not tried, since a failed attempt on an all but full disk would leave
// this run's saves less room still. A store that is not rewritten keeps its pages and is
// tried again next start. False only when the store could not go back to its log.
bool EnsureLargePages(sqlite3* db, const std::filesystem::path& file, std::string& error);

// The store's page size in bytes; 0 when it cannot be read.
int StorePageSize(sqlite3* db);

}  // namespace platform
