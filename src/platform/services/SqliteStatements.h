#pragma once
// The two ways the store talks to SQLite besides its prepared statements.

#include <string>

struct sqlite3;

namespace platform {

// Runs SQL that answers nothing; false with SQLite's message in `error`.
bool SqlExec(sqlite3* db, const char* sql, std::string& error);
// Runs SQL (a pragma) and gives the first column of its first row in `text` (empty when
// it answers no row); false with SQLite's message in `error`.
bool SqlFirstText(sqlite3* db, const std::string& sql, std::string& text, std::string& error);

}  // namespace platform
