/*
 * Reads the shipped tables through the game's own sheet loader and tells which columns hold
 * localisation keys. ReadTable is the base: TemplateKinds takes the passer-by kinds from the
 * template table with it, and TablesWithKeys adds one response table for each of those kinds.
 */
#include "ContentTables.h"

#include "data/CustomerKind.h"
#include "platform/services/Resources.h"

#include <charconv>

namespace zantho::content {

std::optional<Table> ReadTable(std::string_view name, bool hasHeader) {
  // Checked first so that a missing resource gives nothing, which differs from a table without
  // rows.
  if (!platform::Resources::Find(name)) return std::nullopt;
  Table table{std::string(name), {}, {}};
  SpreadSheetResourceLoader::ResourceLoadSpreadSheet(name, table.rows, hasHeader, table.header);
  return table;
}

std::vector<std::string> TemplateKinds() {
  std::vector<std::string> kinds;
  if (const auto templates = ReadTable("CharacterTemplates", true)) {
    for (const SheetRow& row : templates->rows) kinds.push_back(row.front());
  } else {
    kinds.assign(CustomerKind::CONST_Keys.begin(), CustomerKind::CONST_Keys.end());
  }
  return kinds;
}

std::vector<KeyColumns> TablesWithKeys() {
  std::vector<KeyColumns> tables{
      {"SkillSetting", true, {1, 2}, false},         {"StudySetting", true, {1, 2}, false},
      {"CharacterTemplates", true, {1, 2, 9}, true}, {"ConsultSetting", false, {2, 3}, false},
      {"StrategyList", false, {1}, false},           {"TakeTable", true, {3}, false},
  };
  for (const std::string& kind : TemplateKinds())
    tables.push_back({"CustomerResponses/" + kind, false, {1}, false});
  return tables;
}

std::optional<int> CellInt(std::string_view cell) {
  int value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // from_chars stops at the first character it cannot use: "12a" gives 12 with `end` before the
  // last cell character, so the cell is refused.
  if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
  return value;
}

std::string RowName(const Table& table, size_t index) {
  return table.name + " row " + std::to_string(index + 1);
}

}  // namespace zantho::content
