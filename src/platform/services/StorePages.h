#pragma once
// The page size of the store file. A large record is stored as a chain of pages, and every
// page of it is a frame of its own in the write-ahead log at each save (a write call for its
// header and one for its body): with 16 KiB pages a 1.3 MB record takes 80 frames instead of
// 320 and saves in about two thirds of the time. Larger pages save it a little faster still,
// but every small commit writes a whole page to the log, and on an all but full disk a
// session's saves then need several times the room (about 100 KB free here, 25 KB with
// 4 KiB pages, 200 KB with 32 KiB).

#include <string>

struct sqlite3;

namespace platform {

inline constexpr int CONST_StorePageSize = 16384;

// Asks for large pages on a file that holds nothing yet; a store already made keeps its own.
bool RequestLargePages(sqlite3* db, std::string& error);

// Rewrites a store made with other pages into large pages, once (it leaves the write-ahead
// log for the rewrite, which is one transaction, so a kill midway leaves the store as it was,
// and goes back to it). A store that cannot be rewritten now (a full disk) is logged and
// keeps its pages. False only when the store could not go back to its log.
bool EnsureLargePages(sqlite3* db, std::string& error);

// The store's page size in bytes; 0 when it cannot be read.
int StorePageSize(sqlite3* db);

}  // namespace platform
