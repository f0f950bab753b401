#pragma once
// The game's shipped tables as the content check reads them: the same sheet parser the
// game uses, and the cells each layout holds localisation keys in.

#include "data/SpreadSheetLoader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho::content {

struct Table {
  std::string name;  // resource path without extension, e.g. "CustomerResponses/OldMan"
  SheetRow header;
  SheetRows rows;
};

// The table, or nothing when the resource does not exist. Rows are numbered from 1 after
// the header in problem lines, as the readers number them.
std::optional<Table> ReadTable(std::string_view name, bool hasHeader);

// The passer-by kinds whose response tables the game reads: the template table's first
// column, or the six kinds while that table is missing.
std::vector<std::string> TemplateKinds();

struct KeyColumns {
  std::string table;
  bool hasHeader;
  std::vector<size_t> columns;
  bool andFollowing;  // every cell from the last column to the end of the row
};

// Every table that names localisation keys, with its key columns.
std::vector<KeyColumns> TablesWithKeys();

// The cell as a whole decimal integer, nothing when it is not one.
std::optional<int> CellInt(std::string_view cell);

// "<table> row <n>" for problem lines.
std::string RowName(const Table& table, size_t index);

}  // namespace zantho::content
